// The bike's crash as the game will run it, all in one frame: the rider's kinematic limbs become
// loose bodies, the hips collider turns into a trigger and the others solid, constraints are
// cleared, the rider leaves the frame and both wheel joints go. Everything must come apart and
// come to rest on the ground without anything falling through or reaching freed memory.
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

TEST(CrashSequence, RiderBecomesARagDollAndTheWheelsComeOff) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  physics.layers().setLayerName(8, "Motorcycle");
  physics.layers().setLayerName(9, "Ragdoll");
  physics.ignoreLayerCollision(8, 9);
  physics.ignoreLayerCollision(8, 8);
  makeGround(world, 200.0f);

  RigidBody::Settings plane;
  plane.constraints = RigidBodyConstraints::FreezePositionZ |
                      RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationY;
  SceneObject& bike = world.createObject("TheBike(Clone)");
  SceneObject& frame = world.createObject("Body", &bike);
  frame.setLayer(8);
  frame.transform().setPosition({0, 1.0f, 0});
  frame.addComponent<BoxCollider>(glm::vec3(1.4f, 0.3f, 0.3f));
  RigidBody::Settings heavy = plane;
  heavy.mass = 5;
  auto& frameBody = frame.addComponent<RigidBody>(heavy);
  std::vector<ConfigurableJoint*> joints;
  std::vector<SceneObject*> wheels;
  for (float x : {-0.7f, 0.7f}) {
    SceneObject& w = world.createObject(x < 0 ? "RearWheel" : "FrontWheel", &bike);
    w.setLayer(8);
    w.transform().setPosition({x, 0.4f, 0});
    w.addComponent<CylinderCollider>(0.35f, 0.2f);
    RigidBody::Settings ws;
    ws.constraints = RigidBodyConstraints::FreezePositionZ;
    ws.maxAngularVelocity = 25;
    w.addComponent<RigidBody>(ws);
    const ConfigurableJoint::Settings js = suspensionJoint(0.1f, 2000, 40);
    auto& j = w.addComponent<ConfigurableJoint>(js);
    j.setConnectedBody(&frameBody);
    joints.push_back(&j);
    wheels.push_back(&w);
  }
  SceneObject& rider = world.createObject("Rider", &frame);
  rider.transform().setLocalPosition({0, 0.6f, 0});
  std::vector<RigidBody*> limbs;
  SceneObject* hips = nullptr;
  RigidBody::Settings kinematic;
  kinematic.isKinematic = true;
  for (int i = 0; i < 15; ++i) {
    SceneObject& limb = world.createObject("Limb" + std::to_string(i), &rider);
    limb.setLayer(9);
    limb.transform().setLocalPosition(
        {-0.3f + 0.04f * static_cast<float>(i), 0.06f * static_cast<float>(i % 5), 0});
    limb.addComponent<BoxCollider>(glm::vec3(0.15f)).setTrigger(i != 0);
    limbs.push_back(&limb.addComponent<RigidBody>(kinematic));
    if (i == 0) hips = &limb;
  }
  auto& hipsLog = hips->addComponent<ContactLog>();

  // Ride a little.
  for (int i = 0; i < 60; ++i) {
    for (SceneObject* w : wheels)
      w->getComponent<RigidBody>()->addTorque({0, 0, -1}, ForceMode::Impulse);
    world.runFrame(kStep);
  }
  ASSERT_GT(frame.transform().position().x, 0.5f);
  // Riding: the rider touches nothing but himself (his limbs overlap each other).
  for (const std::string& e : hipsLog.events) EXPECT_EQ(e.rfind("enter:Limb", 0), 0u) << e;
  hipsLog.events.clear();

  // The crash, in one frame's update.
  for (RigidBody* limb : limbs) limb->setKinematic(false);
  hips->getComponent<BoxCollider>()->setTrigger(true);
  for (RigidBody* limb : limbs)
    if (&limb->gameObject() != hips)
      limb->gameObject().getComponent<BoxCollider>()->setTrigger(false);
  auto& hipsBody = *hips->getComponent<RigidBody>();
  hipsBody.setVelocity(frameBody.velocity() * 5.0f);
  hipsBody.setAngularVelocity(frameBody.angularVelocity() * 5.0f);
  hipsBody.setConstraints(RigidBodyConstraints::None);
  frameBody.setConstraints(RigidBodyConstraints::None);
  for (SceneObject* w : wheels)
    w->getComponent<RigidBody>()->setConstraints(RigidBodyConstraints::None);
  rider.transform().setParent(&bike.transform());
  for (ConfigurableJoint* j : joints) world.destroy(*j);
  runFrames(world, 250);

  EXPECT_FALSE(world.find("TheBike(Clone)/RearWheel")->getComponent<ConfigurableJoint>());
  // Everything lies on the ground, nothing below it.
  for (RigidBody* limb : limbs) {
    const float y = limb->gameObject().transform().position().y;
    if (&limb->gameObject() == hips) {
      EXPECT_LT(y, -1.0f);  // a trigger with no solid collider falls through, as it should
      continue;
    }
    EXPECT_GT(y, 0.0f) << limb->gameObject().name();
    EXPECT_LT(y, 0.6f) << limb->gameObject().name();
  }
  for (SceneObject* w : wheels) EXPECT_NEAR(w->transform().position().y, 0.35f, 0.1f);
  EXPECT_GT(frame.transform().position().y, 0.0f);
  // The hips trigger felt the ground on its way down.
  EXPECT_GE(hipsLog.count("enter:Ground"), 1);
}
