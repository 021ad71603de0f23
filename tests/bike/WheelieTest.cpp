// The bike rewards skill on flat ground: the throttle from rest lifts the front a little, a
// wheelie is held by feathering the throttle and the lean, and only a lean held on purpose loops
// the bike over. Ridden on the axes the player uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "content/bike/BikeTuning.h"
#include "tests/bike/BikeFeel.h"

using namespace bike_test;

namespace {

BikeCourse flatCourse() {
  content::BikeTestCourse flat = BikeCourse::withoutPictures();
  flat.withRamp = false;
  return BikeCourse(0, flat);
}

// Height of the front tyre above the flat ground.
float frontWheelLift(BikeCourse& c) {
  return c.controller().frontWheel->position().y - content::BikeTuning::kWheelRadius;
}

// A rider balancing a wheelie from the bike's pitch and how fast it changes: lean back and throttle
// while the nose is (about to be) below the balance angle, nothing while it is just above, lean
// forward when it is well above.
struct WheelieRider {
  static constexpr float kTargetPitch = 42.0f;  // degrees
  static constexpr float kLookAhead = 0.1f;     // seconds of pitch rate added to the pitch
  static constexpr float kForwardBand = 10.0f;  // degrees above the target before leaning forward
  float lastPitch = 0.0f;

  void ride(BikeCourse& c) {
    const float pitch = pitchDegrees(c);
    const float rate = (pitch - lastPitch) * 60.0f;
    lastPitch = pitch;
    const float error = pitch - kTargetPitch + kLookAhead * rate;
    c.throttle(error < 0.0f);
    c.horizontal(error < 0.0f ? -1.0f : error > kForwardBand ? 1.0f : 0.0f);
  }
};

}  // namespace

TEST(Wheelie, ThrottleFromRestLiftsTheFrontAFewDegreesAndSetsItDown) {
  BikeCourse c = flatCourse();
  c.throttle(true);
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    c.driver.step();
    highest = std::max(highest, pitchDegrees(c));
  }
  EXPECT_GT(highest, 2.0f);
  EXPECT_LT(highest, 10.0f);
  c.seconds(4.0);
  EXPECT_LT(pitchDegrees(c), 2.0f) << "held throttle alone keeps the front down at speed";
  EXPECT_FALSE(MotorcycleController::crash);
}

TEST(Wheelie, IsHeldForThreeSecondsByFeatheringThrottleAndLean) {
  BikeCourse c = flatCourse();
  WheelieRider rider;
  float onTheRearWheel = 0, longest = 0;
  for (int i = 0; i < 60 * 8 && !MotorcycleController::crash; ++i) {
    rider.ride(c);
    c.driver.step();
    onTheRearWheel = frontWheelLift(c) > 0.05f ? onTheRearWheel + 1.0f / 60.0f : 0.0f;
    longest = std::max(longest, onTheRearWheel);
    ASSERT_LT(pitchDegrees(c), 80.0f) << "looped over at " << i / 60.0f << " s";
  }
  EXPECT_FALSE(MotorcycleController::crash);
  EXPECT_GE(longest, 3.0f);
}

TEST(Wheelie, OnlyALeanHeldOnPurposeLoopsTheBike) {
  struct Case {
    float leanSeconds;
    bool loops;
  };
  // Lean back with the throttle from rest, then lean forward to catch the bike. The old bike was
  // past 90 degrees after 0.83 s of this lean; now it has risen a few tens of degrees and is
  // caught. Held on for two seconds it still loops.
  for (const Case k : {Case{0.5f, false}, Case{0.83f, false}, Case{2.0f, true}}) {
    BikeCourse c = flatCourse();
    c.throttle(true);
    c.horizontal(-1);
    float highest = 0, atRelease = 0;
    for (int i = 0; i < 60 * 4; ++i) {
      if (i == static_cast<int>(k.leanSeconds * 60)) {
        atRelease = pitchDegrees(c);
        c.horizontal(1);
      }
      c.driver.step();
      highest = std::max(highest, pitchDegrees(c));
    }
    EXPECT_EQ(highest > 90.0f, k.loops) << k.leanSeconds << " s of lean, up to " << highest;
    if (!k.loops) {
      EXPECT_LT(atRelease, 30.0f) << k.leanSeconds << " s of lean";
      EXPECT_FALSE(MotorcycleController::crash) << k.leanSeconds << " s of lean";
    }
  }
}

// The figures of docs/bike.md's wheelie table (run with --gtest_also_run_disabled_tests).
TEST(Wheelie, DISABLED_PrintFigures) {
  {
    BikeCourse c = flatCourse();
    c.throttle(true);
    float highest = 0, at = 0;
    for (int i = 0; i < 60 * 4; ++i) {
      c.driver.step();
      if (pitchDegrees(c) > highest) {
        highest = pitchDegrees(c);
        at = static_cast<float>(i + 1) / 60.0f;
      }
    }
    std::printf("throttle from rest: highest pitch %.1f deg at %.2f s\n", highest, at);
  }
  {
    BikeCourse c = flatCourse();
    c.horizontal(-1);
    float highest = 0;
    for (int i = 0; i < 60 * 2; ++i) {
      c.driver.step();
      highest = std::max(highest, pitchDegrees(c));
    }
    std::printf("lean back alone, 2 s: highest pitch %.1f deg\n", highest);
  }
  for (float leanSeconds : {0.5f, 0.83f}) {
    BikeCourse c = flatCourse();
    c.throttle(true);
    c.horizontal(-1);
    float highest = 0;
    for (int i = 0; i < 60 * 4; ++i) {
      if (i == static_cast<int>(leanSeconds * 60)) c.horizontal(1);
      c.driver.step();
      highest = std::max(highest, pitchDegrees(c));
    }
    std::printf("lean back with throttle %.2f s, then lean forward: highest %.1f deg, crash %d\n",
                leanSeconds, highest, MotorcycleController::crash ? 1 : 0);
  }
  {
    BikeCourse c = flatCourse();
    c.throttle(true);
    c.horizontal(-1);
    float past90 = -1;
    for (int i = 0; i < 60 * 3 && past90 < 0; ++i) {
      c.driver.step();
      const float t = static_cast<float>(i + 1) / 60.0f;
      if (i + 1 == 48 || i + 1 == 60)
        std::printf("lean held: %.0f deg at %.2f s\n", pitchDegrees(c), t);
      if (pitchDegrees(c) > 90.0f) past90 = t;
    }
    std::printf("lean held: past 90 deg at %.2f s\n", past90);
  }
}
