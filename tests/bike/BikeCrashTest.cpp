// The crash, the finish and the level end on the real bike: the rag-doll, the wheels coming off,
// the fail and complete screens asked for once, and what a crashed rider can no longer collect.
#include <gtest/gtest.h>

#include "bike/RiderTrigger.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/CakeFactory.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "tests/bike/BikeFeel.h"

using namespace bike_test;

namespace {

game::CakeFactory& cake(BikeCourse& c) {
  return *c.world.findWithTag(game::Tags::cake)->getComponent<game::CakeFactory>();
}

// The joints that still hold a wheel to the frame (the crash removes both).
int wheelJoints(BikeCourse& c) {
  int n = 0;
  for (const char* w : {"Bike_RearWheel", "Bike_FrontWheel"})
    if (c.bike->find(w)->getComponent<engine::ConfigurableJoint>()) ++n;
  return n;
}

engine::SceneObject& volume(BikeCourse& c, const char* name, const char* tag, glm::vec3 at,
                            glm::vec3 size) {
  engine::SceneObject& o = c.world.createObject(name);
  o.setTag(tag);
  o.transform().setPosition(at);
  o.addComponent<engine::BoxCollider>(size).setTrigger(true);
  return o;
}

}  // namespace

TEST(BikeCrash, TurnsTheRiderIntoARagDollAndTakesBothWheelsOffOnce) {
  BikeCourse c;
  c.throttle(true);
  c.seconds(1.5);
  auto& m = c.controller();
  for (engine::RigidBody* limb : m.limbs()) ASSERT_TRUE(limb->isKinematic());
  ASSERT_EQ(wheelJoints(c), 2);
  const glm::vec3 frameVelocity = m.body->velocity();

  MotorcycleController::crash = true;
  c.driver.step();
  EXPECT_TRUE(MotorcycleController::crashed);
  EXPECT_FALSE(MotorcycleController::isControllable);
  for (engine::RigidBody* limb : m.limbs()) EXPECT_FALSE(limb->isKinematic());
  EXPECT_TRUE(m.hips->gameObject().getComponent<engine::Collider>()->isTrigger());
  for (engine::RigidBody* limb :
       {m.spine, m.head, m.leftArm, m.rightForeArm, m.leftUpLeg, m.rightLeg})
    EXPECT_FALSE(limb->gameObject().getComponent<engine::Collider>()->isTrigger());
  EXPECT_EQ(m.hips->constraints(), engine::RigidBodyConstraints::None);
  EXPECT_EQ(m.body->constraints(), engine::RigidBodyConstraints::None);
  EXPECT_EQ(m.tGrimRider->parent(), &c.bike->transform());
  EXPECT_FALSE(m.exhaust->activeSelf());
  EXPECT_FALSE(m.riderAnimation()->isPlaying());
  EXPECT_TRUE(game::CakeFactory::bLevelFail);  // the fail screen was asked for
  // The rider is thrown on: hips at five times the frame's speed (within one physics step).
  EXPECT_GT(m.hips->velocity().x, 3.0f * frameVelocity.x);

  c.driver.step(2);
  EXPECT_EQ(wheelJoints(c), 0);
  // A second request afterwards changes nothing.
  game::CakeFactory::bLevelFail = false;
  MotorcycleController::crash = true;
  c.seconds(3.0);
  EXPECT_FALSE(game::CakeFactory::bLevelFail);
  // The rag-doll comes to rest on the ground, not through it.
  for (engine::RigidBody* limb : m.limbs()) {
    EXPECT_GT(limb->position().y, -0.05f) << limb->gameObject().name();
    EXPECT_LT(limb->position().y, 1.5f) << limb->gameObject().name();
  }
}

TEST(BikeCrash, ACrashAfterTheLevelWasCompletedOrIntoTheFinishBarrelsFailsNothing) {
  for (int which = 0; which < 2; ++which) {
    BikeCourse c;
    c.throttle(true);
    c.seconds(1.0);
    if (which == 0) game::CakeFactory::bLevelComplete = true;
    if (which == 1) game::RiderTrigger::bFinishBarrel = true;
    MotorcycleController::crash = true;
    c.driver.step(3);
    EXPECT_TRUE(MotorcycleController::crashed) << which;
    EXPECT_FALSE(game::CakeFactory::bLevelFail) << which;
  }
}

TEST(BikeFinish, TheLevelEndWaitsUntilTheBikeSlowsBelow06AndRunsOnce) {
  BikeCourse c;
  c.throttle(true);
  c.seconds(2.0);
  // The rider passes a finish line.
  volume(c, "FinishLine", "Finish", {c.framePos().x + 4.0f, 1.0f, 0.0f}, {0.4f, 4.0f, 4.0f});
  c.seconds(0.6);
  ASSERT_TRUE(cake(c).GetFinishStatus());
  EXPECT_TRUE(MotorcycleController::isControllable);  // still rolling fast: not yet
  c.vertical(-1);
  ASSERT_TRUE(c.driver.stepUntil([&] { return !MotorcycleController::isControllable; }, 600));
  EXPECT_LT(c.speedX(), MotorcycleController::kLevelEndSpeed + 0.3f);
  EXPECT_TRUE(game::CakeFactory::bLevelComplete);
  EXPECT_FALSE(c.controller().riderAnimation()->isPlaying());
  // The course has no saved progress to book into, so the finish status stays set: the level
  // end must still not run again (it would stop the rider's clip once more).
  c.controller().riderAnimation()->play("Idle");
  c.driver.step(3);
  EXPECT_TRUE(c.controller().riderAnimation()->isPlaying());
  // A crash now does not fail the completed level.
  MotorcycleController::crash = true;
  c.driver.step(2);
  EXPECT_FALSE(game::CakeFactory::bLevelFail);
}

TEST(BikeFinish, NoLevelEndWhileTheRunIsMarkedFailed) {
  BikeCourse c;
  c.throttle(true);
  c.driver.step(3);
  c.throttle(false);
  game::CakeFactory::bLevelFail = true;
  cake(c).SetFinishStatus(true);
  c.seconds(1.0);
  EXPECT_TRUE(cake(c).GetFinishStatus());
  EXPECT_FALSE(game::CakeFactory::bLevelComplete);
}

TEST(BikeStars, TheRiderOrTheBikeCollectsAStarUnlessCrashed) {
  for (bool crashFirst : {false, true}) {
    BikeCourse c;
    c.throttle(true);
    c.seconds(1.0);
    engine::SceneObject& star =
        volume(c, "Star", "Star", {c.framePos().x + 6.0f, 1.0f, 0.0f}, {0.6f, 0.6f, 0.6f});
    if (crashFirst) MotorcycleController::crash = true;
    c.seconds(2.0);
    EXPECT_EQ(star.activeSelf(), crashFirst) << crashFirst;
    EXPECT_EQ(cake(c).GetCurrentMoney(), crashFirst ? 0 : 10) << crashFirst;  // on level 1
  }
}
