// Every level can be won: the winning run stored for it in content/runs/ (found by run-search)
// still reaches the finish with the default rider, in the time and with the stars it recorded.
// After a change to the bike or a level, regenerate them (docs/replays.md). Riding them
// synthesizes no sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/replay/RunVerifier.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/core/Log.h"
#include "replay/RunArchive.h"

namespace {

std::filesystem::path storedRun(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level-%02d.tyrun", level);
  return std::filesystem::path(TY_SOURCE_DIR) / "content" / "runs" / name;
}

class StoredRun : public ::testing::TestWithParam<int> {};

TEST_P(StoredRun, ReachesTheFinishAsRecorded) {
  const int level = GetParam();
  std::string error;
  const auto run = replay::RunArchive::load(storedRun(level), error);
  ASSERT_TRUE(run.has_value()) << error;
  EXPECT_EQ(run->level, level - 1);
  EXPECT_EQ(run->rider, 0) << "stored runs are ridden by the default rider";
  ASSERT_EQ(run->outcome, replay::RunOutcome::Finished);
  engine::setLogQuiet(true);
  replay::RunResult result;
  ASSERT_TRUE(content::resimulateRun(*run, result, error)) << error;
  engine::setLogQuiet(false);
  EXPECT_TRUE(result.finished) << "level " << level << " no longer reaches the finish";
  EXPECT_FALSE(result.crashed);
  EXPECT_EQ(result.time, run->finishTime);
  EXPECT_EQ(result.stars, run->stars);
  EXPECT_EQ(result.money, run->money);
  // A ride that nobody hears times its sounds without synthesizing them.
  for (const auto& e : content::sounds::soundLibrary().entries())
    EXPECT_FALSE(e.clip->made()) << e.clip->name() << " was synthesized for a headless ride";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StoredRun, ::testing::Range(1, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
