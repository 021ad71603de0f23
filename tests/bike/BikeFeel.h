#pragma once
// Measurements of how the bike rides, on the test course: the figures of docs/bike.md and the
// ranges the feel tests hold them to.
#include <algorithm>
#include <cmath>

#include "tests/bike/BikeCourse.h"

namespace bike_test {

inline float pitchDegrees(BikeCourse& c) {
  const glm::vec3 right = c.frame().rotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(right.y, right.x));
}

struct Feel {
  float timeTo10 = -1;         // s from standing, full throttle; -1 if never
  float topSpeed = 0;          // m/s on the flat
  float jumpDistance = 0;      // m from the ramp's lip to the first touch down
  float airRotation = 0;       // turn rate (deg/s) gained in 0.5 s of lean back in the air
  float stoppingDistance = 0;  // m from top speed with the brake held
  bool landedJump = false;     // the jump ended on the wheels
};

// Full throttle from standing on the flat.
inline void measureSpeed(int rider, Feel& f) {
  content::BikeTestCourse course = BikeCourse::withoutPictures();
  course.withRamp = false;
  BikeCourse c(rider, course);
  c.throttle(true);
  for (int i = 1; i <= 60 * 8; ++i) {
    c.driver.step();
    if (f.timeTo10 < 0 && c.speedX() >= 10.0f) f.timeTo10 = static_cast<float>(i) / 60.0f;
    if (i > 60 * 6) f.topSpeed = std::max(f.topSpeed, c.speedX());
  }
  c.vertical(-1.0f);  // brake only
  const float from = c.framePos().x;
  for (int i = 0; i < 60 * 8 && c.speedX() > 0.1f; ++i) c.driver.step();
  f.stoppingDistance = c.framePos().x - from;
}

// Full throttle over the standard ramp; after the lip, hold lean back for the air rotation.
inline void measureJump(int rider, Feel& f, bool leanInAir) {
  BikeCourse c(rider);
  c.throttle(true);
  const float lip = content::BikeTestCourse::kRampFootX + content::BikeTestCourse::kRampLength;
  bool airborne = false;
  float leanStart = 0;
  int leanSteps = 0;
  for (int i = 0; i < 60 * 12 && !MotorcycleController::crash; ++i) {
    c.driver.step();
    const float x = c.controller().rearWheel->position().x;
    if (!airborne && x > lip && c.controller().inAir) {
      airborne = true;
      if (leanInAir) c.horizontal(-1.0f);
    }
    if (airborne && leanInAir && leanSteps < 30) {
      ++leanSteps;
      if (leanSteps == 1) leanStart = c.frame().angularVelocity().z;
      if (leanSteps == 30) f.airRotation = glm::degrees(c.frame().angularVelocity().z - leanStart);
    }
    if (airborne && !c.controller().inAir && x > lip + 0.5f) {
      f.jumpDistance = c.controller().frontWheel->position().x - lip;
      break;
    }
  }
  if (!leanInAir) {
    for (int i = 0; i < 90; ++i) c.driver.step();
    f.landedJump = !MotorcycleController::crash;
  }
}

inline Feel measureFeel(int rider) {
  Feel f;
  measureSpeed(rider, f);
  measureJump(rider, f, false);
  measureJump(rider, f, true);
  return f;
}

}  // namespace bike_test
