// Every level can be won, and won with three stars: the winning runs stored for it in
// content/runs/ (found by run-search: level-NN.tyrun, and level-NN-3star.tyrun that collects
// every star) still reach the finish with the default rider, in the time and with the stars
// they recorded.
// After a change to the bike or a level, regenerate them (docs/replays.md). Riding them
// synthesizes no sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "content/replay/RunVerifier.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/core/Log.h"
#include "replay/RunArchive.h"

namespace {

std::filesystem::path storedRun(int level, bool threeStars) {
  char name[40];
  std::snprintf(name, sizeof name, threeStars ? "level-%02d-3star.tyrun" : "level-%02d.tyrun",
                level);
  return std::filesystem::path(TY_SOURCE_DIR) / "content" / "runs" / name;
}

struct Stored {
  int level;
  bool threeStars;
};
void PrintTo(const Stored& s, std::ostream* os) {
  *os << "level " << s.level << (s.threeStars ? ", three stars" : "");
}

class StoredRun : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredRun, ReachesTheFinishAsRecorded) {
  const int level = GetParam().level;
  std::string error;
  const std::filesystem::path file = storedRun(level, GetParam().threeStars);
  const auto run = replay::RunArchive::load(file, error);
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
  if (GetParam().threeStars) {
    EXPECT_EQ(run->stars, 3) << "level " << level;
  }
  // A ride that nobody hears times its sounds without synthesizing them.
  for (const auto& e : content::sounds::soundLibrary().entries())
    EXPECT_FALSE(e.clip->made()) << e.clip->name() << " was synthesized for a headless ride";
}

std::vector<Stored> everyStoredRun() {
  std::vector<Stored> all;
  for (bool threeStars : {false, true})
    for (int level = 1; level <= 20; ++level) all.push_back({level, threeStars});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StoredRun, ::testing::ValuesIn(everyStoredRun()),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) +
                                  (info.param.threeStars ? "ThreeStars" : "");
                         });

}  // namespace
