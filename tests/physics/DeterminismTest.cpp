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

// withHistory: obstacles are switched off and on again in another order before the ride, as
// the pools of a level are between levels. restart: the simulation forgets its past first.
std::vector<Pose> ride(int steps, bool withHistory = false, bool restart = false) {
  World world;
  makeGround(world, 200.0f);
  std::vector<SceneObject*> posts;
  for (int i = 0; i < 6; ++i) {
    SceneObject& post = world.createObject("Post" + std::to_string(i));
    post.transform().setPosition({24.0f + 2.0f * static_cast<float>(i), 0.5f, 0});
    post.addComponent<BoxCollider>(glm::vec3(0.4f, 1.0f, 2.0f));
    posts.push_back(&post);
  }
  if (withHistory) {
    for (int round = 0; round < 3; ++round) {
      for (SceneObject* post : posts) post->setActive(false);
      world.runFrame(kStep);
      for (auto it = posts.rbegin(); it != posts.rend(); ++it) (*it)->setActive(true);
      world.runFrame(kStep);
    }
  } else {
    for (int i = 0; i < 6; ++i) world.runFrame(kStep);
  }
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
  world.runFrame(0.0f);
  if (restart) world.system<PhysicsWorld>().restartSimulationHistory();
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

// A recorded run is replayed in a fresh game while it was ridden in one that had played other
// levels before: after a restart of the simulation's history both ride bit for bit alike, and
// the ride is still the same ride (the restart keeps every body, joint and setting; only the
// order of Bullet's internal lists may change the last bits).
TEST(Determinism, AfterARestartThePastOfTheSimulationNoLongerMatters) {
  const std::vector<Pose> played = ride(1500, true, true);
  const std::vector<Pose> fresh = ride(1500, false, true);
  const std::vector<Pose> unrestarted = ride(1500, false, false);
  ASSERT_EQ(played.size(), fresh.size());
  ASSERT_EQ(unrestarted.size(), fresh.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(std::memcmp(&played[i].position, &fresh[i].position, sizeof(glm::vec3)), 0) << i;
    EXPECT_EQ(std::memcmp(&played[i].rotation, &fresh[i].rotation, sizeof(glm::quat)), 0) << i;
    EXPECT_LT(glm::distance(fresh[i].position, unrestarted[i].position), 0.25f) << i;
  }
}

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
