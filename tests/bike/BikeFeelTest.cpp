// How the bike rides, held to ranges a trials bike should keep: brisk pull, faster bought
// riders, a brake that stops it, jumps off the standard ramp that land on the wheels, drops
// that are survivable on the wheels and not on the head.
#include <gtest/gtest.h>

#include "tests/bike/BikeFeel.h"

using namespace bike_test;

TEST(BikeFeel, EachRiderPullsBrisklyStopsShortAndLandsTheStandardJump) {
  Feel last;
  for (int rider = 0; rider < 3; ++rider) {
    const Feel f = measureFeel(rider);
    EXPECT_GT(f.timeTo10, 0.8f) << rider;
    EXPECT_LT(f.timeTo10, 2.0f) << rider;
    EXPECT_LT(f.stoppingDistance, 15.0f) << rider;
    EXPECT_GT(f.stoppingDistance, 3.0f) << rider;  // not a wall
    EXPECT_TRUE(f.landedJump) << rider;
    EXPECT_GT(f.jumpDistance, 6.0f) << rider;
    EXPECT_GT(f.airRotation, 25.0f) << rider;
    if (rider > 0) {
      // The bought riders are noticeably faster.
      EXPECT_GT(f.topSpeed, last.topSpeed + 1.0f) << rider;
    }
    last = f;
  }
}

TEST(BikeFeel, LeanBackWithThePullLiftsTheNoseAndLeanForwardBringsItDown) {
  content::BikeTestCourse flat = BikeCourse::withoutPictures();
  flat.withRamp = false;
  BikeCourse c(0, flat);
  c.throttle(true);
  c.horizontal(-1);
  float highest = 0;
  for (int i = 0; i < 54; ++i) {
    c.driver.step();
    highest = std::max(highest, pitchDegrees(c));
  }
  EXPECT_GT(highest, 12.0f);
  c.horizontal(1);
  c.seconds(1.2);
  EXPECT_LT(pitchDegrees(c), 5.0f);
  EXPECT_FALSE(MotorcycleController::crash);
}

TEST(BikeFeel, ADropOnTheWheelsIsSurvivableAndOneOnTheHeadIsNot) {
  for (bool upsideDown : {false, true}) {
    BikeCourse c;
    c.throttle(true);
    c.driver.step(2);  // the run starts
    c.throttle(false);
    const glm::quat turn =
        glm::angleAxis(glm::radians(upsideDown ? 180.0f : 0.0f), glm::vec3(0, 0, 1));
    c.bike->transform().setPositionAndRotation({5.0f, 3.2f, 0.0f}, turn);
    c.seconds(2.0);
    EXPECT_EQ(MotorcycleController::crash, upsideDown);
    EXPECT_EQ(MotorcycleController::crashed, upsideDown);
  }
}
