// Prints the bike's figures for each rider (development aid for docs/bike.md; disabled).
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "tests/bike/BikeFeel.h"

using namespace bike_test;

TEST(FeelProbe, DISABLED_PrintFigures) {
  for (int rider = 0; rider < 3; ++rider) {
    const Feel f = measureFeel(rider);
    std::printf(
        "rider %d: to 10 m/s %.2f s, top %.1f m/s, jump %.1f m (landed %d), air turn %.0f deg/s, "
        "stop %.1f m\n",
        rider, f.timeTo10, f.topSpeed, f.jumpDistance, f.landedJump, f.airRotation,
        f.stoppingDistance);
  }
}

TEST(FeelProbe, DISABLED_Lean) {
  auto run = [](const char* what, float v, float h, int frames) {
    BikeCourse c;
    c.vertical(v);
    c.horizontal(h);
    float maxPitch = -999;
    for (int i = 0; i < frames; ++i) {
      c.driver.step();
      maxPitch = std::max(maxPitch, pitchDegrees(c));
      if (i % 12 == 11) std::printf(" %.0f", pitchDegrees(c));
    }
    std::printf("\n");
    std::printf("%s: max pitch %.1f, now %.1f, x %.1f crash %d\n", what, maxPitch, pitchDegrees(c),
                c.framePos().x, MotorcycleController::crash);
  };
  run("throttle 2s", 1, 0, 120);
  run("throttle+back 1s", 1, -1, 60);
  run("throttle+back 2s", 1, -1, 120);
  run("throttle+front 2s", 1, 1, 120);
  {
    BikeCourse c;
    c.throttle(true);
    c.seconds(3.0);
    c.horizontal(-1);
    float maxPitch = -999;
    for (int i = 0; i < 90; ++i) {
      c.driver.step();
      maxPitch = std::max(maxPitch, pitchDegrees(c));
      if (i % 10 == 0)
        std::printf("  rolling lean back t=%.2f pitch %.1f\n", i / 60.0, pitchDegrees(c));
    }
    c.horizontal(0);
    c.seconds(1.0);
    std::printf("rolling+back 1.5s: max pitch %.1f, crash %d\n", maxPitch,
                MotorcycleController::crash);
  }
}

namespace {
class CrashWitness : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CrashWitness)
  void onTriggerEnter(engine::Collider& other) override {
    std::printf("  body trigger entered %s at t=%.2f\n", other.gameObject().name().c_str(),
                world().time().time());
  }
};
}  // namespace

TEST(FeelProbe, DISABLED_JumpTrace) {
  for (int rider = 0; rider < 3; ++rider) {
    BikeCourse c(rider);
    c.bike->find("Body/GrimRider/Hips/Spine/BodyTrigger")->addComponent<CrashWitness>();
    c.throttle(true);
    std::printf("rider %d:", rider);
    for (int i = 0; i < 60 * 7 && !MotorcycleController::crashed; ++i) {
      c.driver.step();
      if (c.framePos().x > 38 && i % 6 == 0)
        std::printf(" [x%.0f y%.1f p%.0f %s]", c.framePos().x, c.framePos().y, pitchDegrees(c),
                    c.controller().inAir ? "A" : "G");
    }
    std::printf("\n");
  }
}

TEST(FeelProbe, DISABLED_WheelieDown) {
  BikeCourse c;
  c.bike->find("Body/GrimRider/Hips/Spine/BodyTrigger")->addComponent<CrashWitness>();
  c.throttle(true);
  c.seconds(3.0);
  c.horizontal(-1);
  for (int i = 0; i < 75; ++i) {
    c.driver.step();
    if (i % 6 == 0) std::printf(" %.0f", pitchDegrees(c));
  }
  std::printf(" | fwd:");
  c.horizontal(1);
  for (int i = 0; i < 72; ++i) {
    c.driver.step();
    if (i % 4 == 0)
      std::printf(" %.0f%s(w%.1f fy%.2f ry%.2f)", pitchDegrees(c), c.controller().inAir ? "A" : "",
                  c.frame().angularVelocity().z, c.controller().frontWheel->position().y,
                  c.controller().rearWheel->position().y);
  }
  std::printf("\n");
}
