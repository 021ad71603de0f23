// Two runs of the same scene with the same input give bit-identical poses: a small bike of a
// frame and two sprung wheels driven over a ramp into loose boxes, for 2,000 steps.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};

std::vector<Pose> ride(int steps) {
  World world;
  makeGround(world, 200.0f);
  SceneObject& ramp = world.createObject("Ramp");
  ramp.transform().setPosition({8, 0.75f, 0});
  ramp.addComponent<ConvexHullCollider>(ConvexHullCollider::wedgePoints({4, 1.5f, 3}));
  for (int i = 0; i < 5; ++i)
    makeBox(world, "Crate" + std::to_string(i), {16.0f + 0.6f * static_cast<float>(i), 0.5f, 0}, {},
            glm::vec3(0.5f));

  RigidBody::Settings plane;
  plane.constraints = RigidBodyConstraints::FreezePositionZ |
                      RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationY;
  SceneObject& bike = world.createObject("TheBike(Clone)");
  SceneObject& frame = world.createObject("Body", &bike);
  frame.transform().setPosition({0, 1.0f, 0});
  frame.addComponent<BoxCollider>(glm::vec3(1.4f, 0.3f, 0.3f));
  RigidBody::Settings heavy = plane;
  heavy.mass = 5;
  auto& frameBody = frame.addComponent<RigidBody>(heavy);
  std::vector<RigidBody*> wheels;
  for (float x : {-0.7f, 0.7f}) {
    SceneObject& w = world.createObject(x < 0 ? "RearWheel" : "FrontWheel", &bike);
    w.transform().setPosition({x, 0.4f, 0});
    w.addComponent<CylinderCollider>(0.35f, 0.2f);
    RigidBody::Settings ws = plane;
    ws.constraints = RigidBodyConstraints::FreezePositionZ;
    ws.maxAngularVelocity = 25;
    wheels.push_back(&w.addComponent<RigidBody>(ws));
    const ConfigurableJoint::Settings js = suspensionJoint(0.1f, 2000, 40);
    w.addComponent<ConfigurableJoint>(js).setConnectedBody(&frameBody);
  }
  for (int i = 0; i < steps; ++i) {
    for (RigidBody* w : wheels) w->addTorque({0, 0, -2}, ForceMode::Impulse);
    if (i % 100 < 30) frameBody.addTorque({0, 0, 40}, ForceMode::Force);
    world.runFrame(kStep);
  }
  std::vector<Pose> poses;
  for (SceneObject* o : world.findAllWithTag("Untagged"))
    poses.push_back({o->transform().position(), o->transform().rotation()});
  return poses;
}

}  // namespace

TEST(Determinism, SameSceneAndInputGiveBitIdenticalPosesOver2000Steps) {
  const std::vector<Pose> first = ride(2000);
  const std::vector<Pose> second = ride(2000);
  ASSERT_EQ(first.size(), second.size());
  ASSERT_GT(first.size(), 8u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(std::memcmp(&first[i].position, &second[i].position, sizeof(glm::vec3)), 0) << i;
    EXPECT_EQ(std::memcmp(&first[i].rotation, &second[i].rotation, sizeof(glm::quat)), 0) << i;
  }
  // The ride went somewhere: the bike left the start.
  bool moved = false;
  for (const Pose& p : first) moved = moved || p.position.x > 5.0f;
  EXPECT_TRUE(moved);
}
