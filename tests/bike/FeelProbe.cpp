// Prints the bike's figures for each rider, the table of docs/bike.md. Disabled: run it with
// --gtest_also_run_disabled_tests --gtest_filter=FeelProbe.DISABLED_PrintFigures.
#include <gtest/gtest.h>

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
