// Levels must be ridden: from level 4 on, holding the throttle and nothing else never reaches the
// finish. Each level is ridden in the headless game, as a stored run is ridden again, with the
// throttle held from the first frame for a minute and a half.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/replay/RunVerifier.h"
#include "engine/core/Log.h"
#include "replay/RunRecord.h"

namespace {

replay::RunRecord throttleHeld(int level) {
  replay::RunRecord run;
  run.level = level - 1;
  run.rider = 0;
  run.seed = 1;
  replay::RunFrame frame;
  frame.deltaTime = 1.0f / 60.0f;
  frame.input.buttons = replay::RunInput::kAccelerate;
  run.frames.assign(60 * 90, frame);
  return run;
}

class ThrottleOnly : public ::testing::TestWithParam<int> {};

TEST_P(ThrottleOnly, NeverFinishesTheLevel) {
  const int level = GetParam();
  engine::setLogQuiet(true);
  replay::RunResult result;
  std::string error;
  ASSERT_TRUE(content::resimulateRun(throttleHeld(level), result, error)) << error;
  engine::setLogQuiet(false);
  EXPECT_FALSE(result.finished) << "level " << level << " is won by holding the throttle, in "
                                << result.time << " s";
}

INSTANTIATE_TEST_SUITE_P(FromLevelFour, ThrottleOnly, ::testing::Range(4, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
