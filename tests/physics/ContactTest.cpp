// Contact events: trigger enter and exit, collision enter, the layer matrix, compounds, and
// handlers that change the scene while events are being delivered.
#include <gtest/gtest.h>

#include "engine/physics/Layers.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

namespace {

SceneObject& makeTriggerVolume(World& world, const std::string& name, glm::vec3 position,
                               glm::vec3 size = glm::vec3(2.0f)) {
  SceneObject& v = world.createObject(name);
  v.transform().setPosition(position);
  v.addComponent<BoxCollider>(size).setTrigger(true);
  return v;
}

}  // namespace

namespace {

// Notes where its object was when it entered a trigger.
class EnterSpot : public Behaviour {
 public:
  ENGINE_CLONEABLE(EnterSpot)
  glm::vec3 at{0.0f};
  void onTriggerEnter(Collider&) override { at = transform().position(); }
};

}  // namespace

TEST(Contacts, BodyPassingThroughATriggerEntersAndLeavesExactlyOnce) {
  World world;
  SceneObject& volume = makeTriggerVolume(world, "Volume", {5, 0, 0});
  volume.transform().setEulerAngles({0, 0, 45});  // a diamond: its box is not its shape
  auto& volumeLog = volume.addComponent<ContactLog>();
  SceneObject& ball = makeBall(world, "Ball", {0, 1.2f, 0}, weightless());
  auto& ballLog = ball.addComponent<ContactLog>();
  auto& spot = ball.addComponent<EnterSpot>();
  runFrames(world, 1);
  ball.getComponent<RigidBody>()->setVelocity({4, 0, 0});
  runFrames(world, 150);  // 12 m: through and well past

  EXPECT_EQ(volumeLog.events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballLog.events, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
  // The ball touches the diamond's sloping edge near x = 4.08; the diamond's bounding box it
  // would have met at x = 3.09.
  EXPECT_GT(spot.at.x, 3.95f);
  EXPECT_LT(spot.at.x, 4.2f);
  // It passed through: triggers do not push.
  EXPECT_NEAR(ball.getComponent<RigidBody>()->velocity().x, 4.0f, 1e-4f);
  EXPECT_EQ(world.system<PhysicsWorld>().contactCount(), 0u);
}

TEST(Contacts, KinematicTriggerLimbSeesTheStaticGround) {
  World world;
  makeGround(world);
  SceneObject& limb = world.createObject("Hips");
  limb.transform().setPosition({0, 2, 0});
  limb.addComponent<SphereCollider>(0.3f).setTrigger(true);
  RigidBody::Settings k;
  k.isKinematic = true;
  limb.addComponent<RigidBody>(k);
  auto& log = limb.addComponent<ContactLog>();
  runFrames(world, 3);
  EXPECT_TRUE(log.events.empty());
  limb.transform().setPosition({0, 0.2f, 0});
  runFrames(world, 2);
  EXPECT_EQ(log.events, std::vector<std::string>{"enter:Ground"});
}

TEST(Contacts, DisablingOrDeactivatingAColliderEndsItsContactsWithAnExit) {
  for (int way = 0; way < 3; ++way) {
    World world;
    SceneObject& volume = makeTriggerVolume(world, "Volume", {0, 0, 0});
    auto& volumeLog = volume.addComponent<ContactLog>();
    SceneObject& ball = makeBall(world, "Ball", {0, 0, 0}, weightless());
    runFrames(world, 3);
    ASSERT_EQ(volumeLog.events, std::vector<std::string>{"enter:Ball"});
    if (way == 0) ball.getComponent<SphereCollider>()->setEnabled(false);
    if (way == 1) ball.setActive(false);
    if (way == 2) world.destroy(*ball.getComponent<SphereCollider>());
    EXPECT_EQ(volumeLog.events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}))
        << "way " << way;
    runFrames(world, 3);
    EXPECT_EQ(volumeLog.events.size(), 2u);
    if (way == 1) {
      // Back inside: a fresh enter.
      ball.setActive(true);
      runFrames(world, 2);
      EXPECT_EQ(volumeLog.events.back(), "enter:Ball");
    }
  }
}

TEST(Contacts, IgnoredLayerPairPassesThroughWhileOtherPairsCollide) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  physics.layers().setLayerName(8, "Motorcycle");
  physics.layers().setLayerName(9, "Ragdoll");
  makeGround(world);
  SceneObject& bike = makeBox(world, "Bike", {-2, 2, 0});
  SceneObject& rider = makeBox(world, "Rider", {2, 2, 0});
  bike.setLayer(8);
  rider.setLayer(9);
  // The rider's trigger on the bike's layer must not see the rider either.
  SceneObject& volume = makeTriggerVolume(world, "Volume", {2, 2, 0});
  volume.setLayer(8);
  auto& volumeLog = volume.addComponent<ContactLog>();
  physics.ignoreLayerCollision(8, 0);
  physics.ignoreLayerCollision(8, 9);
  runFrames(world, 100);
  EXPECT_LT(bike.transform().position().y, -5.0f);           // fell through the ground
  EXPECT_NEAR(rider.transform().position().y, 0.5f, 0.02f);  // rests on it
  EXPECT_TRUE(volumeLog.events.empty());

  // Changed at run time: pairs that already touch let go at the next step.
  physics.ignoreLayerCollision(9, 0);
  runFrames(world, 50);
  EXPECT_LT(rider.transform().position().y, -1.0f);
  // And back: a new box on layer 9 lands on the ground again.
  physics.ignoreLayerCollision(9, 0, false);
  SceneObject& late = makeBox(world, "Late", {6, 2, 0});
  late.setLayer(9);
  runFrames(world, 100);
  EXPECT_NEAR(late.transform().position().y, 0.5f, 0.02f);
}

TEST(Contacts, UnignoringALayerPairCatchesBodiesAlreadyOverlapping) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  SceneObject& volume = makeTriggerVolume(world, "Volume", {0, 0, 0});
  volume.setLayer(10);
  auto& log = volume.addComponent<ContactLog>();
  SceneObject& ball = makeBall(world, "Ball", {0, 0, 0}, weightless());
  ball.setLayer(11);
  physics.ignoreLayerCollision(10, 11);
  runFrames(world, 3);
  EXPECT_TRUE(log.events.empty());
  physics.ignoreLayerCollision(10, 11, false);
  runFrames(world, 2);
  EXPECT_EQ(log.events, std::vector<std::string>{"enter:Ball"});
}

TEST(Contacts, ChildCollidersCompoundIntoTheParentBodyAndBothObjectsHear) {
  World world;
  makeGround(world);
  SceneObject& frame = world.createObject("Frame");
  frame.transform().setPosition({0, 3, 0});
  auto& body = frame.addComponent<RigidBody>();
  auto& frameLog = frame.addComponent<ContactLog>();
  SceneObject& part = world.createObject("Part", &frame);
  part.transform().setLocalPosition({0, -1, 0});
  auto& partCollider = part.addComponent<BoxCollider>(glm::vec3(0.5f));
  auto& partLog = part.addComponent<ContactLog>();
  // A trigger on the same body rides along without pushing.
  SceneObject& sensor = world.createObject("Sensor", &frame);
  sensor.addComponent<SphereCollider>(0.4f).setTrigger(true);
  auto& sensorLog = sensor.addComponent<ContactLog>();
  SceneObject& star = makeTriggerVolume(world, "Star", {0, 1.5f, 0}, glm::vec3(0.5f));
  (void)star;

  EXPECT_EQ(partCollider.attachedRigidbody(), &body);
  runFrames(world, 150);
  // The part's bottom (1 below the frame, half 0.25) rests on the ground.
  EXPECT_NEAR(part.transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(partLog.count("hit:Ground"), 1);
  EXPECT_EQ(frameLog.count("hit:Ground"), 1);
  ASSERT_FALSE(partLog.collisions.empty());
  EXPECT_EQ(partLog.collisions[0].contacts[0].thisCollider, &partCollider);
  // The star meets two colliders of the body, the part and the sensor: each hears it once and
  // the body's object hears both.
  EXPECT_EQ(sensorLog.count("enter:Star"), 1);
  EXPECT_EQ(partLog.count("enter:Star"), 1);
  EXPECT_EQ(frameLog.count("enter:Star"), 2);
}

namespace {

// Deactivates the other object of every trigger it hears about.
class Deactivator : public Behaviour {
 public:
  ENGINE_CLONEABLE(Deactivator)
  void onTriggerEnter(Collider& other) override {
    other.gameObject().setActive(false);
    ++calls;
  }
  int calls = 0;
};

// Destroys its own object on any contact.
class SelfDestroyer : public Behaviour {
 public:
  ENGINE_CLONEABLE(SelfDestroyer)
  void onTriggerEnter(Collider&) override { world().destroy(gameObject()); }
  void onCollisionEnter(const Collision&) override { world().destroy(gameObject()); }
};

}  // namespace

TEST(Contacts, HandlersThatDeactivateOrDestroyDoNotReachStaleTargets) {
  World world;
  SceneObject& volume = makeTriggerVolume(world, "Volume", {0, 0, 0}, glm::vec3(4.0f));
  auto& deactivator = volume.addComponent<Deactivator>();
  // Three balls enter in the same step; each one is switched off by the volume's handler before
  // its own behaviours run, so they hear an exit at most and never the enter.
  std::vector<ContactLog*> logs;
  for (int i = 0; i < 3; ++i) {
    SceneObject& ball = makeBall(world, "Ball" + std::to_string(i),
                                 {static_cast<float>(i) - 1.0f, 0, 0}, weightless(), 0.3f);
    logs.push_back(&ball.addComponent<ContactLog>());
  }
  SceneObject& bomb = makeBall(world, "Bomb", {10, 3, 0}, {}, 0.3f);
  bomb.addComponent<SelfDestroyer>();
  makeTriggerVolume(world, "Mine", {10, 1, 0}, glm::vec3(1.0f));
  makeGround(world);
  SceneObject& crate = makeBox(world, "Crate", {5, 3, 0});
  crate.addComponent<SelfDestroyer>();
  runFrames(world, 120);
  EXPECT_EQ(deactivator.calls, 3);
  for (ContactLog* log : logs) EXPECT_EQ(log->count("enter:Volume"), 0);
  EXPECT_EQ(world.find("Bomb"), nullptr);
  EXPECT_EQ(world.find("Crate"), nullptr);
}

TEST(Contacts, ColliderReparentedBetweenBodiesAndTheSceneFollows) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  SceneObject& cart = makeBox(world, "Cart", {0, 0, 0}, weightless());
  SceneObject& loose = world.createObject("Plate");
  loose.transform().setPosition({10, 0, 0});
  auto& plate = loose.addComponent<BoxCollider>(glm::vec3(1.0f));
  runFrames(world, 1);
  EXPECT_EQ(plate.attachedRigidbody(), nullptr);

  // Put on the cart: it rides with it.
  loose.transform().setParent(&cart.transform());
  loose.transform().setLocalPosition({0, 2, 0});
  runFrames(world, 1);
  EXPECT_EQ(plate.attachedRigidbody(), cart.getComponent<RigidBody>());
  cart.getComponent<RigidBody>()->setVelocity({5, 0, 0});
  runFrames(world, 10);
  auto hit = physics.raycast({1, 5, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &plate);
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);

  // Taken off again: a static collider where it was put down.
  loose.transform().setParent(nullptr);
  loose.transform().setPosition({-10, 0, 0});
  runFrames(world, 1);
  EXPECT_EQ(plate.attachedRigidbody(), nullptr);
  hit = physics.raycast({-10, 5, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &plate);
}

namespace {

// Switches another collider off when its own object leaves a trigger.
class DisableOnExit : public Behaviour {
 public:
  ENGINE_CLONEABLE(DisableOnExit)
  Collider* target = nullptr;
  void onTriggerExit(Collider&) override {
    if (target) target->setEnabled(false);
  }
};

}  // namespace

TEST(Contacts, AnExitDueInTheSameStepIsNotLostWhenAHandlerDisablesItsCollider) {
  World world;
  SceneObject& volume = makeTriggerVolume(world, "Volume", {0, 0, 0}, glm::vec3(4.0f));
  auto& volumeLog = volume.addComponent<ContactLog>();
  SceneObject& first = makeBall(world, "First", {-0.5f, 0, 0}, weightless(), 0.3f);
  SceneObject& second = makeBall(world, "Second", {0.5f, 0, 0}, weightless(), 0.3f);
  auto& secondLog = second.addComponent<ContactLog>();
  first.addComponent<DisableOnExit>().target = second.getComponent<Collider>();
  runFrames(world, 2);
  ASSERT_EQ(volumeLog.count("enter:Second"), 1);

  // Both leave in one step; the first one's exit handler switches the second ball's collider
  // off. The second ball did leave, so its exit is still owed to both sides, once.
  first.transform().setPosition({-10, 0, 0});
  second.transform().setPosition({10, 0, 0});
  runFrames(world, 3);
  EXPECT_EQ(volumeLog.count("exit:First"), 1);
  EXPECT_EQ(volumeLog.count("exit:Second"), 1);
  EXPECT_EQ(secondLog.events, (std::vector<std::string>{"enter:Volume", "exit:Volume"}));
}
