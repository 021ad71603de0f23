// The bike driven headless on the test course: how a run starts, what throttle, brake and lean
// do, the ground test, a long ride, and replays.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Glow.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "shared/Tags.h"
#include "tests/bike/BikeFeel.h"

using namespace bike_test;

namespace {

// The course must hold an object with this tag and component, and the returned reference is good
// only while c lives. The same goes for cake().
game::TouchZone& touchZone(BikeCourse& c) {
  return *c.world.findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
}
game::CakeFactory& cake(BikeCourse& c) {
  return *c.world.findWithTag(game::Tags::cake)->getComponent<game::CakeFactory>();
}

}  // namespace

TEST(BikeStart, WaitsForThrottleAndTheTimerStandsStillUntilThen) {
  struct Case {
    const char* input;
    bool starts;
  };
  const Case cases[] = {{"brake", false},
                        {"lean back", false},
                        {"lean forward", false},
                        {"brake button", false},
                        {"throttle", true},
                        {"throttle button", true},
                        {"joystick button 2", true},
                        {"joystick button 1", false}};
  // Each case builds its own course, because isControllable and isReady are static and a started
  // run must not carry over. The check after half a second without input would catch that: the
  // last case, which must not start, follows three that do.
  for (const Case& k : cases) {
    BikeCourse c;
    const std::string in = k.input;
    c.seconds(0.5);
    EXPECT_FALSE(MotorcycleController::isControllable) << in;
    if (in == "brake") c.vertical(-1);
    if (in == "lean back") c.horizontal(-1);
    if (in == "lean forward") c.horizontal(1);
    if (in == "brake button") touchZone(c).PressBrake();
    if (in == "throttle") c.vertical(1);
    if (in == "throttle button") touchZone(c).PressAccelerate();
    if (in == "joystick button 2") c.driver.joystickButton(2, true);
    if (in == "joystick button 1") c.driver.joystickButton(1, true);
    c.seconds(1.0);
    EXPECT_EQ(MotorcycleController::isControllable, k.starts) << in;
    // Waiting and riding are opposites here: a case that starts must clear isReady, and one that
    // does not must leave it set.
    EXPECT_EQ(MotorcycleController::isReady, !k.starts) << in;
    if (k.starts) {
      EXPECT_GT(c.framePos().x, 0.5f) << in;
      // The two timer fields are added unscaled, so both count as seconds. After one second of
      // input the sum must pass 0.8, which leaves 0.2 s for the start to take effect.
      EXPECT_GT(cake(c).fMilliSec + cake(c).fSec, 0.8f) << in;
    } else {
      EXPECT_NEAR(c.framePos().x, 0.0f, 0.05f) << in;
      EXPECT_EQ(cake(c).fMilliSec + cake(c).fSec, 0.0f) << in;
      // Nothing read before the start: the lean and brake intents stay off.
      EXPECT_FALSE(c.controller().left || c.controller().right || c.controller().brake) << in;
    }
  }
}

// The finish is set before the throttle is opened, so the start itself is refused; this does not
// test stopping a run already under way.
TEST(BikeStart, DoesNotStartOnceThePassedFinishIsSet) {
  BikeCourse c;
  cake(c).SetFinishStatus(true);
  c.throttle(true);
  c.seconds(0.5);
  EXPECT_FALSE(MotorcycleController::isControllable);
}

TEST(BikeDrive, ThrottleRollsTheBikeTowardsPlusXAndTheBrakeStopsIt) {
  BikeCourse c;
  c.throttle(true);
  c.seconds(2.0);
  EXPECT_GT(c.framePos().x, 8.0f);
  EXPECT_GT(c.speedX(), 8.0f);
  EXPECT_NEAR(c.framePos().z, 0.0f, 1e-4f);  // held in the riding plane
  c.vertical(-1);
  c.seconds(3.0);
  // The absolute value makes rolling backwards fail as well, so the brake must hold the bike and
  // not reverse it.
  EXPECT_LT(std::fabs(c.speedX()), 0.3f);
  EXPECT_FALSE(MotorcycleController::crash);
}

// The touch buttons are used because the vertical axis carries one value, 1 for throttle or -1 for
// brake, and cannot ask for both at once.
TEST(BikeDrive, ThrottleAndBrakeTogetherDriveAgainstDrag10AndLightTheTailLamp) {
  // The reference ride lasts 1.5 s, the same as the 1.0 s plus 0.5 s below, so the two speeds can
  // be compared. It is finished before the second course is built, since the run flags are static
  // and shared.
  BikeCourse throttleOnly;
  touchZone(throttleOnly).PressAccelerate();
  throttleOnly.seconds(1.5);
  BikeCourse c;
  touchZone(c).PressAccelerate();
  c.seconds(1.0);
  touchZone(c).PressBrake();
  c.seconds(0.5);
  auto& m = c.controller();
  ASSERT_TRUE(m.accelerate && m.brake);
  EXPECT_FALSE(m.inAir);
  EXPECT_EQ(m.rearWheel->drag(), MotorcycleController::kBrakeDrag);
  EXPECT_EQ(m.frontWheel->drag(), MotorcycleController::kBrakeDrag);
  // The drive still spins the wheels forward hard while the drag holds the bike back.
  EXPECT_LT(m.rearWheel->angularVelocity().z, -0.5f * m.speed);
  EXPECT_LT(c.speedX(), 0.75f * throttleOnly.speedX());
  EXPECT_TRUE(m.tailLight->getComponent<engine::Glow>()->isOn());
  touchZone(c).ReleaseBrake();
  c.seconds(0.1);
  EXPECT_EQ(m.rearWheel->drag(), 0.0f);
  EXPECT_FALSE(m.tailLight->getComponent<engine::Glow>()->isOn());
}

TEST(BikeDrive, LeanBackWinsOverLeanForwardAndEachLeanPlaysItsPoseOnce) {
  BikeCourse c;
  c.throttle(true);
  c.seconds(0.5);
  auto& m = c.controller();
  engine::Animation& anim = *m.riderAnimation();
  touchZone(c).PressFlipBack();
  touchZone(c).PressFlipFront();
  c.driver.step();
  EXPECT_TRUE(m.left && m.right);
  EXPECT_EQ(anim.playingClip(), "LeanFront_In");  // started after LeanBack_In in the same frame
  touchZone(c).ReleaseFlipFront();
  c.driver.step();
  EXPECT_EQ(anim.playingClip(), "LeanFront_Out");
  // The clip's time must keep growing over the next three steps. If the held lean back started its
  // pose again, the time would drop back.
  const float before = anim.time();
  c.driver.step(3);
  EXPECT_GT(anim.time(), before);  // holding lean back does not restart anything
  const float pitchBefore = pitchDegrees(c);
  c.seconds(0.4);
  EXPECT_GT(pitchDegrees(c), pitchBefore + 2.0f);  // the nose comes up
  touchZone(c).ReleaseFlipBack();
  c.driver.step();
  EXPECT_EQ(anim.playingClip(), "LeanBack_Out");
  EXPECT_FALSE(m.bLeftAnimated || m.bRightAnimated);
}

TEST(BikeGround, RearRayOnAStarCountsAsAirEvenWithTheFrontOnTheGround) {
  for (const char* tag : {"Star", "CameraChange", "Checkpoint", "Ladder", "PerfectLanding"}) {
    BikeCourse c;
    auto& m = c.controller();
    // A trigger volume lying on the ground right under the rear wheel.
    engine::SceneObject& volume = c.world.createObject("Volume");
    volume.setTag(tag);
    // The volume takes its x from the rear wheel, so it lies under that wheel and leaves the front
    // one on plain ground.
    volume.transform().setPosition({m.rearWheel->position().x, 0.05f, 0.0f});
    volume.addComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.1f, 1.0f)).setTrigger(true);
    c.throttle(true);
    // Four steps are about 0.07 s, short enough that the rear wheel is still over the volume when
    // the hit is read.
    c.driver.step(4);  // starts; the physics step runs the ground test
    c.throttle(false);
    ASSERT_TRUE(MotorcycleController::isControllable);
    // This has to be an ASSERT: the next line dereferences the hit, which is empty when the ray
    // found nothing.
    ASSERT_TRUE(m.hit.has_value()) << tag;
    EXPECT_EQ(m.hit->gameObject, &volume) << tag;
    // PerfectLanding is not one of the four pass-through tags: it reads as ground.
    EXPECT_EQ(m.inAir, std::string(tag) != "PerfectLanding") << tag;
  }
}

TEST(BikeGround, RaysNeverSeeTheBikeOrTheRider) {
  BikeCourse c;
  c.throttle(true);
  for (int i = 0; i < 300; ++i) {
    c.driver.step();
    const auto& hit = c.controller().hit;
    if (!hit) continue;
    // Comparing the topmost parents catches a hit on any part below the bike object, however deep,
    // and not just on the bike itself.
    ASSERT_NE(&hit->gameObject->transform().root(), &c.bike->transform())
        << hit->gameObject->name();
  }
}

TEST(BikeRide, ThirtySecondsOfThrottleOnTheFlatNeverCrashes) {
  content::BikeTestCourse course = BikeCourse::withoutPictures();
  course.withRamp = false;
  for (int rider = 0; rider < 3; ++rider) {
    BikeCourse c(rider, course);
    c.throttle(true);
    c.seconds(30.0);
    EXPECT_FALSE(MotorcycleController::crash) << rider;
    EXPECT_TRUE(MotorcycleController::isControllable) << rider;
    EXPECT_LT(std::fabs(pitchDegrees(c)), 15.0f) << rider;
    // 300 m in 30 s is an average of 10 m/s, so a bike that stays upright but bogs down fails too.
    EXPECT_GT(c.framePos().x, 300.0f) << rider;
  }
}

TEST(BikeRide, TheSameInputsGiveTheSameRunBitForBit) {
  auto ride = [] {
    // A new course for each call means that nothing from the first ride, such as the static crash
    // flag it sets below, may influence the second.
    BikeCourse c(1);
    c.throttle(true);
    c.seconds(4.2);
    c.horizontal(-1);
    c.seconds(0.6);
    c.horizontal(1);
    c.seconds(0.5);
    c.horizontal(0);
    c.seconds(2.0);
    MotorcycleController::crash = true;  // and the rag-doll too
    // The limbs need time to move after the crash, or their recorded positions would say little
    // about the rag-doll.
    c.seconds(2.0);
    std::vector<float> pose;
    for (engine::RigidBody* b :
         {c.controller().body, c.controller().rearWheel, c.controller().frontWheel})
      for (float v : {b->position().x, b->position().y, b->rotation().z, b->rotation().w})
        pose.push_back(v);
    for (engine::RigidBody* limb : c.controller().limbs())
      for (float v : {limb->position().x, limb->position().y, limb->position().z})
        pose.push_back(v);
    return pose;
  };
  const std::vector<float> a = ride();
  const std::vector<float> b = ride();
  // The sizes must match first, since memcmp reads a.size() floats from both vectors.
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 are equal as floats but would
  // fail here.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}
