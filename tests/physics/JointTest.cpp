// Joints: a sprung wheel joint holds a wheel under its frame, and removing it lets go at once;
// hinges turn about their axis only.
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/HingeJoint.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

namespace {

ConfigurableJoint::Settings wheelJoint() {
  return suspensionJoint(0.15f, 3000.0f, 50.0f);
}

}  // namespace

TEST(Joints, RemovingAWheelJointLetsTheWheelFallFree) {
  World world;
  RigidBody::Settings k;
  k.isKinematic = true;
  SceneObject& frame = makeBox(world, "Body", {0, 5, 0}, k, glm::vec3(1.5f, 0.3f, 0.3f));
  SceneObject& wheel = world.createObject("RearWheel");
  wheel.transform().setPosition({-0.7f, 4.4f, 0});
  wheel.addComponent<CylinderCollider>(0.35f, 0.2f);
  auto& wheelBody = wheel.addComponent<RigidBody>();
  auto& joint = wheel.addComponent<ConfigurableJoint>(wheelJoint());
  joint.setConnectedBody(frame.getComponent<RigidBody>());
  runFrames(world, 100);
  ASSERT_TRUE(joint.isConnected());
  // Hanging on its spring: a little below the anchor, within the limit, and still free to spin.
  const float sag = 4.4f - wheel.transform().position().y;
  EXPECT_GT(sag, 0.0f);
  EXPECT_LE(sag, 0.15f + 0.01f);
  EXPECT_NEAR(wheel.transform().position().x, -0.7f, 1e-3f);
  wheelBody.addTorque({0, 0, -1}, ForceMode::Impulse);
  runFrames(world, 1);
  EXPECT_LT(wheelBody.angularVelocity().z, -1.0f);

  world.destroy(joint);
  EXPECT_FALSE(joint.isConnected());  // at once, not at the end of the frame
  runFrames(world, 50);
  EXPECT_LT(wheel.transform().position().y, 0.0f);
}

TEST(Joints, HingeTurnsAboutItsAxisOnlyAndKeepsItsAnchor) {
  World world;
  RigidBody::Settings s;
  s.angularDrag = 0;
  SceneObject& door = makeBox(world, "Door", {1, 0, 0}, s, glm::vec3(2, 0.2f, 0.2f));
  HingeJoint::Settings hs;
  hs.useLimits = true;
  hs.minAngle = -45;
  hs.maxAngle = 45;
  auto& hinge = door.addComponent<HingeJoint>(hs);
  hinge.setAnchor({-1, 0, 0});
  hinge.setAxis({0, 0, 1});
  runFrames(world, 200);
  // Swung down about z under gravity, stopped by the limit, its end still at the anchor.
  const glm::vec3 end = door.transform().transformPoint({-1, 0, 0});
  EXPECT_NEAR(end.x, 0.0f, 0.02f);
  EXPECT_NEAR(end.y, 0.0f, 0.02f);
  EXPECT_NEAR(door.transform().position().z, 0.0f, 1e-3f);
  EXPECT_NEAR(std::abs(hinge.angle()), 45.0f, 2.0f);
  const glm::vec3 along = door.transform().right();
  EXPECT_NEAR(along.z, 0.0f, 1e-3f);
  EXPECT_NEAR(along.y, -std::sqrt(0.5f), 0.03f);
}

TEST(Joints, CopiesOfABikeTemplateHoldTheirOwnWheels) {
  World world;
  makeGround(world, 100.0f);
  SceneObject& tmpl = world.createTemplate("TheBike");
  SceneObject& frame = world.createTemplate("Body", &tmpl);
  frame.transform().setLocalPosition({0, 1.0f, 0});
  frame.addComponent<BoxCollider>(glm::vec3(1.4f, 0.3f, 0.3f));
  auto& frameBody = frame.addComponent<RigidBody>();
  SceneObject& wheel = world.createTemplate("RearWheel", &tmpl);
  wheel.transform().setLocalPosition({-0.7f, 0.4f, 0});
  wheel.addComponent<CylinderCollider>(0.35f, 0.2f);
  wheel.addComponent<RigidBody>();
  wheel.addComponent<ConfigurableJoint>(wheelJoint()).setConnectedBody(&frameBody);
  runFrames(world, 5);  // templates take no part

  SceneObject& first = world.instantiate(tmpl, glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
  SceneObject& second = world.instantiate(tmpl, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
  auto* firstJoint = first.find("RearWheel")->getComponent<ConfigurableJoint>();
  auto* secondJoint = second.find("RearWheel")->getComponent<ConfigurableJoint>();
  EXPECT_EQ(firstJoint->connectedBody(), first.find("Body")->getComponent<RigidBody>());
  EXPECT_EQ(secondJoint->connectedBody(), second.find("Body")->getComponent<RigidBody>());
  runFrames(world, 2);
  EXPECT_TRUE(firstJoint->isConnected());
  EXPECT_TRUE(secondJoint->isConnected());
  EXPECT_FALSE(frame.getComponent<RigidBody>()->isSimulated());

  // Destroying one copy (a respawn) leaves the other riding.
  world.destroy(first);
  runFrames(world, 100);
  EXPECT_EQ(world.find("TheBike(Clone)"), &second);
  EXPECT_TRUE(secondJoint->isConnected());
  // However the one-wheeled copy came to rest, its wheel is still where its joint holds it.
  const Transform& f = second.find("Body")->transform();
  const glm::vec3 w = f.inverseTransformPoint(second.find("RearWheel")->transform().position());
  EXPECT_NEAR(w.x, -0.7f, 0.01f);
  EXPECT_NEAR(w.y, -0.6f, 0.16f);
  EXPECT_NEAR(w.z, 0.0f, 0.01f);
  EXPECT_NEAR(f.position().x, 10.0f, 1.5f);
}

TEST(Joints, SpinningWheelKeepsItsSuspensionUprightInTheFrame) {
  World world;
  RigidBody::Settings k;
  k.isKinematic = true;
  SceneObject& frame = makeBox(world, "Body", {0, 5, 0}, k, glm::vec3(1.5f, 0.3f, 0.3f));
  SceneObject& wheel = world.createObject("RearWheel");
  wheel.transform().setPosition({-0.7f, 4.4f, 0});
  wheel.addComponent<CylinderCollider>(0.35f, 0.2f);
  RigidBody::Settings ws;
  ws.maxAngularVelocity = 25;
  ws.angularDrag = 0;
  auto& body = wheel.addComponent<RigidBody>(ws);
  // A soft spring, so that the wheel hangs 5 cm low and any turning of the sag would show.
  ConfigurableJoint::Settings soft = wheelJoint();
  soft.linearLimitSpring = 200.0f;
  soft.linearLimitDamper = 20.0f;
  wheel.addComponent<ConfigurableJoint>(soft).setConnectedBody(frame.getComponent<RigidBody>());
  runFrames(world, 100);
  EXPECT_NEAR(wheel.transform().position().y, 4.4f - 9.81f / 200.0f, 0.01f);
  body.addTorque({0, 0, -10}, ForceMode::Impulse);
  float lowest = 10, highest = -10;
  for (int i = 0; i < 200; ++i) {  // about 16 turns
    body.addTorque({0, 0, -0.2f}, ForceMode::Impulse);
    world.runFrame(kStep);
    const glm::vec3 p = wheel.transform().position();
    ASSERT_NEAR(p.x, -0.7f, 0.005f) << "step " << i;
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_LT(body.angularVelocity().z, -20.0f);
  EXPECT_LT(highest - lowest, 0.01f);  // the sag does not go round with the wheel
}

TEST(Joints, ConfigurableJointLimitsAndSprings) {
  // A bar hanging from the world at its left end, dropped from level: it swings down about z.
  struct Case {
    const char* name;
    ConfigurableJoint::Settings settings;
    float minDrop;  // how far the free end falls at least / at most
    float maxDrop;
  };
  ConfigurableJoint::Settings swing;
  swing.xMotion = swing.yMotion = swing.zMotion = JointMotion::Locked;
  swing.angularXMotion = swing.angularYMotion = JointMotion::Locked;
  swing.angularZMotion = JointMotion::Limited;
  swing.angularZLimit = 30;
  ConfigurableJoint::Settings locked = swing;
  locked.angularZMotion = JointMotion::Locked;
  ConfigurableJoint::Settings free = swing;
  free.angularZMotion = JointMotion::Free;
  // Sliding on y only, on a pure spring (limit 0): it settles m g / k below.
  ConfigurableJoint::Settings spring = locked;
  spring.yMotion = JointMotion::Limited;
  spring.linearLimit = 0;
  spring.linearLimitSpring = 100;
  spring.linearLimitDamper = 10;
  const float r = 1.8f;  // anchor to the free end
  for (const Case& c :
       {Case{"limited to 30 degrees", swing, r * 0.45f, r * 0.55f},
        Case{"locked", locked, -0.01f, 0.01f}, Case{"free", free, r * 0.95f, r * 1.05f},
        Case{"pure spring", spring, 0.0981f - 0.01f, 0.0981f + 0.01f}}) {
    World world;
    RigidBody::Settings s;
    s.mass = 1;
    s.angularDrag = 2;
    SceneObject& bar = makeBox(world, "Bar", {1, 0, 0}, s, glm::vec3(2, 0.2f, 0.2f));
    auto& joint = bar.addComponent<ConfigurableJoint>(c.settings);
    joint.setAnchor({-0.9f, 0, 0});
    runFrames(world, 300);
    const float drop = -bar.transform().transformPoint({0.9f, 0, 0}).y;
    EXPECT_GT(drop, c.minDrop) << c.name;
    EXPECT_LT(drop, c.maxDrop) << c.name;
  }
}

TEST(Joints, AJointWhoseConnectedBodyIsDestroyedHoldsToTheWorldWhereItStands) {
  // The joint's far side was measured in the connected body's frame; once that body is gone the
  // wheel must not be pulled towards that frame's numbers read as a world position.
  World world;
  SceneObject& frame =
      makeBox(world, "Body", {10.7f, 5.6f, 0}, weightless(), glm::vec3(1.5f, 0.3f, 0.3f));
  SceneObject& wheel = makeBall(world, "RearWheel", {10, 5, 0}, weightless(), 0.35f);
  auto& hinge = wheel.addComponent<HingeJoint>();
  hinge.setAxis({0, 0, 1});
  hinge.setConnectedBody(frame.getComponent<RigidBody>());
  runFrames(world, 5);
  ASSERT_TRUE(hinge.isConnected());

  world.destroy(frame);
  runFrames(world, 30);
  EXPECT_EQ(hinge.connectedBody(), nullptr);
  EXPECT_TRUE(hinge.isConnected());
  const glm::vec3 p = wheel.transform().position();
  EXPECT_NEAR(p.x, 10.0f, 0.01f);
  EXPECT_NEAR(p.y, 5.0f, 0.01f);
  EXPECT_NEAR(p.z, 0.0f, 0.01f);
}
