// Prints a ride on the test course (development aid, disabled by default).
#include <gtest/gtest.h>

#include "tests/bike/BikeCourse.h"

using namespace bike_test;

TEST(FeelProbe, DISABLED_PrintRide) {
  BikeCourse c;
  c.throttle(true);
  for (int i = 0; i < 60 * 12; ++i) {
    c.driver.step();
    if (i % 15 == 0) {
      const glm::vec3 p = c.framePos();
      const float pitch = glm::degrees(glm::eulerAngles(c.frame().rotation()).z);
      std::printf("t=%.2f x=%.2f y=%.2f vx=%.2f pitch=%.1f air=%d crash=%d ctrl=%d\n", i / 60.0,
                  p.x, p.y, c.speedX(), pitch, c.controller().inAir, MotorcycleController::crash,
                  MotorcycleController::isControllable);
    }
  }
}
