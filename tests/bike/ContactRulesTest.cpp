// What the rider's trigger, the bike's obstacle trigger and the rag-doll's hit sounds make of a
// contact, case by case.
#include <gtest/gtest.h>

#include "bike/CollisionSound.h"
#include "bike/RevezeObstacleTrigger.h"
#include "bike/RiderTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/CakeFactory.h"
#include "tests/bike/BikeCourse.h"

using namespace bike_test;

namespace {

// The rules are called by hand with this collider. At a height of 30 it does not touch the bike,
// so the physics adds no contact of its own.
engine::Collider& thing(BikeCourse& c, const std::string& name, const std::string& tag) {
  engine::SceneObject& o = c.world.createObject(name);
  o.setTag(tag);
  o.transform().setPosition({0.0f, 30.0f, 0.0f});  // well away from the bike
  return o.addComponent<engine::BoxCollider>(glm::vec3(0.5f));
}

}  // namespace

// No step is run in this test, so the controller never acts on the crash flag and the results are
// those of the handler alone.
TEST(RiderTriggerRules, EachTagDecidesInOrder) {
  struct Case {
    const char* tag;
    bool crashedBefore;
    bool crashes;
    bool collects;
  };
  const Case cases[] = {
      {"Ground", false, true, false},
      {"Obstacle", false, true, false},
      {"Untagged", false, true, false},
      {"checkpoint", false, true, false},  // case matters
      {"CameraChange", false, false, false},
      {"Ladder", false, false, false},
      {"PerfectLanding", false, false, false},
      {"Finish", false, false, false},
      {"Star", false, false, true},
      {"Star", true, true, false},
  };
  for (const Case& k : cases) {
    BikeCourse c;
    auto* rider =
        c.bike->find("Body/GrimRider/Hips/Spine/BodyTrigger")->getComponent<game::RiderTrigger>();
    ASSERT_NE(rider, nullptr);
    // This is set after the course is built, as the constructor would reset it. In the last case
    // the flag is already up, so the star must stay active and pay nothing.
    MotorcycleController::crash = k.crashedBefore;
    engine::Collider& other = thing(c, "Thing", k.tag);
    rider->onTriggerEnter(other);
    EXPECT_EQ(MotorcycleController::crash, k.crashes) << k.tag;
    auto* cake = c.world.findWithTag("Cake")->getComponent<game::CakeFactory>();
    EXPECT_EQ(cake->GetCurrentMoney(), k.collects ? 10 : 0) << k.tag;
    // A collected star is switched off; with the other tags the object must stay active.
    EXPECT_EQ(other.gameObject().activeSelf(), !k.collects) << k.tag;
    EXPECT_EQ(cake->GetFinishStatus(), std::string(k.tag) == "Finish") << k.tag;
  }
}

TEST(RiderTriggerRules, FinishBarrelsCrashWithoutFailingAndStarsPayByLevel) {
  BikeCourse c;
  auto* rider =
      c.bike->find("Body/GrimRider/Hips/Spine/BodyTrigger")->getComponent<game::RiderTrigger>();
  // The handler only raises the crash flag. The steps below let the controller turn it into
  // crashed, and the barrel flag keeps the fail screen from being asked for.
  rider->onTriggerEnter(thing(c, "Stack", "FinishBarrel"));
  EXPECT_TRUE(game::RiderTrigger::bFinishBarrel);
  EXPECT_TRUE(MotorcycleController::crash);
  c.driver.step(2);
  EXPECT_TRUE(MotorcycleController::crashed);
  EXPECT_FALSE(game::CakeFactory::bLevelFail);

  // Building a second course resets the class-wide state, so the crash above does not stop this
  // rider from collecting.
  BikeCourse d;
  // This must come after the constructor, which sets the level to 0. Index 0 pays 10 and index 19
  // pays 200, both 10 times the index plus one.
  game::CakeFactory::iCurrentLevel = 19;
  auto* r =
      d.bike->find("Body/GrimRider/Hips/Spine/BodyTrigger")->getComponent<game::RiderTrigger>();
  r->onTriggerEnter(thing(d, "Star", "Star"));
  EXPECT_EQ(d.world.findWithTag("Cake")->getComponent<game::CakeFactory>()->GetCurrentMoney(), 200);
}

// "Mid" counts at the start, the end or inside the name, but "mid" does not, and an object with
// another tag does not crash the bike at all.
TEST(ObstacleTriggerRules, ObstaclesCrashTheBikeUnlessTheirNameSaysMid) {
  struct Case {
    const char* name;
    const char* tag;
    bool crashes;
  };
  const Case cases[] = {{"Train", "Obstacle", true},          {"MidSection", "Obstacle", false},
                        {"Container_Mid", "Obstacle", false}, {"Pipe_Mid_2", "Obstacle", false},
                        {"Pipe_mid", "Obstacle", true},       {"Train", "Ground", false}};
  for (const Case& k : cases) {
    BikeCourse c;
    auto* bikeRule = c.bike->find("Body")->getComponent<game::RevezeObstacleTrigger>();
    ASSERT_NE(bikeRule, nullptr);
    engine::Collider& other = thing(c, k.name, k.tag);
    // Only the collider and its object are filled in; the contact list stays empty, and the rule
    // must decide without it.
    engine::Collision hit;
    hit.collider = &other;
    hit.gameObject = &other.gameObject();
    bikeRule->onCollisionEnter(hit);
    EXPECT_EQ(MotorcycleController::crash, k.crashes) << k.name << " " << k.tag;
  }
}

TEST(CollisionSoundRules, OneBoneSoundPerCoolDownSharedByAllLimbsButAPuffForEveryHit) {
  BikeCourse c;
  auto limbs = c.bike->getComponentsInChildren<game::CollisionSound>();
  // The count matters twice: limbs are picked by index below, and the rate of the shared timer
  // depends on how many there are.
  ASSERT_EQ(limbs.size(), 15u);
  engine::Collider& ground = thing(c, "Ground", "Ground");
  engine::Collision hit;
  hit.collider = &ground;
  hit.gameObject = &ground.gameObject();
  hit.contacts.push_back(
      {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0, 1, 0), -0.01f, nullptr, &ground});
  // Both statics are set by hand, so the first hit finds sounds on and no cool-down running.
  game::CollisionSound::bPlaySound = true;
  game::CollisionSound::fTimer = 0.0f;
  // Counted after the ground object was made, so the two extra objects found later are the puffs.
  const std::size_t before = c.world.objectCount();
  limbs[0]->onCollisionEnter(hit);
  EXPECT_EQ(game::CollisionSound::fTimer, 1.0f);  // a bone sound, then the cool-down
  limbs[5]->onCollisionEnter(hit);
  EXPECT_EQ(game::CollisionSound::fTimer, 1.0f);  // no second sound: the timer was not reset
  EXPECT_EQ(c.world.objectCount(), before + 2);   // but a puff for each hit
  ASSERT_NE(limbs[5]->particles, nullptr);
  // Fifteen limbs run the shared timer down fifteen times as fast: 0.25 x 15 per second.
  c.seconds(0.3);
  EXPECT_LT(game::CollisionSound::fTimer, 0.0f);
  // Sounds off: the timer is left alone.
  game::CollisionSound::bPlaySound = false;
  // The cool-down has run out by now, so only the sound switch can keep this hit from setting the
  // timer to 1.0 again.
  const float t = game::CollisionSound::fTimer;
  limbs[3]->onCollisionEnter(hit);
  EXPECT_EQ(game::CollisionSound::fTimer, t);
}
