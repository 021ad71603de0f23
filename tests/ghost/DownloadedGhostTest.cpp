// A run downloaded from the boards becomes the ghost by being ridden again in a second copy of
// the game (GhostMaker starting `throttle-yard --headless --verify RUN --write-ghost GHOST`):
// the ghost it makes follows the run's own ride sample for sample, and a run that is damaged,
// does not finish, or spins the copy past its limits makes no ghost and says why in one line.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "ghost/GhostGame.h"
#include "online/GhostMaker.h"
#include "replay/GhostFile.h"
#include "replay/RunArchive.h"
#include "replay/RunFormat.h"
#include "replay/RunPlayer.h"
#include "store/TempFolder.h"

namespace {

using online::GhostMaker;

std::filesystem::path storedRun(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level-%02d.tyrun", level);
  return std::filesystem::path(TY_SOURCE_DIR) / "content" / "runs" / name;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// Polls the maker as the board does once a frame, until it is done (three minutes at most: a
// sanitizer build on a busy machine is slow to load the game).
GhostMaker::State waitForMaker(GhostMaker& maker) {
  for (int i = 0; i < 18000 && maker.poll() == GhostMaker::State::Riding; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return maker.state();
}

class DownloadedGhost : public ::testing::Test {
 protected:
  void SetUp() override { GhostMaker::setExecutable(TY_GAME_EXECUTABLE); }
  void TearDown() override { GhostMaker::setExecutable({}); }
  TempFolder folder;
};

TEST_F(DownloadedGhost, TheGhostMadeFollowsTheRunsOwnRide) {
  constexpr int kLevel = 4;
  std::string error;
  std::optional<replay::RunRecord> run = replay::RunArchive::load(storedRun(kLevel), error);
  ASSERT_TRUE(run) << error;

  // The run ridden in this process: where the frame was at each reading of the level clock.
  std::map<float, glm::vec3> rode;
  {
    ghosttest::Game g;
    replay::RunPlayer player(*g.world);
    ASSERT_TRUE(player.begin(*run, error)) << error;
    while (player.step())
      if (!game::CakeFactory::bLevelComplete || !rode.count(g.clock()))
        rode.emplace(g.clock(), g.bikePosition());
    ASSERT_TRUE(player.result().finished);
  }

  GhostMaker maker;
  const auto ghostFile = folder / "made.ghost";
  ASSERT_TRUE(maker.start(storedRun(kLevel), ghostFile, folder / "scratch", error)) << error;
  ASSERT_EQ(waitForMaker(maker), GhostMaker::State::Made) << maker.problem();
  std::optional<replay::GhostTrack> track = replay::GhostFile::load(ghostFile, error);
  ASSERT_TRUE(track) << error;

  EXPECT_TRUE(track->belongsTo(*run)) << "the ghost is marked as the run's";
  EXPECT_EQ(track->parts.size(), 18u);
  EXPECT_EQ(track->clocks.front(), 0.0f);
  EXPECT_EQ(track->endClock(), run->finishTime) << "the last sample is the finish";
  EXPECT_NEAR(static_cast<double>(track->sampleCount()), run->finishTime * 30.0,
              run->finishTime * 3.0);
  // Every sample is where the frame was at that clock in this process's ride: the same ride,
  // bit for bit.
  int compared = 0;
  for (size_t s = 1; s < track->sampleCount(); ++s) {
    auto it = rode.find(track->clocks[s]);
    if (it == rode.end()) continue;
    ++compared;
    ASSERT_EQ(track->sample(s)[0].position, it->second) << "sample " << s;
  }
  EXPECT_GT(compared, static_cast<int>(track->sampleCount()) * 9 / 10);
  EXPECT_FALSE(std::filesystem::exists(folder / "scratch" / "data" / "runs"))
      << "the copy saves nothing";
}

TEST_F(DownloadedGhost, ARunThatCannotBeRiddenMakesNoGhostAndSaysWhy) {
  std::string error;
  std::optional<replay::RunRecord> stored = replay::RunArchive::load(storedRun(1), error);
  ASSERT_TRUE(stored) << error;
  const std::string text = replay::RunFormat::write(*stored);

  // Its inputs cut to a second: it claims the finish but never gets there.
  replay::RunRecord stopsShort = *stored;
  stopsShort.frames.resize(60);
  // An hour of game time: riding it costs far more processor time than the limit below.
  replay::RunRecord hourLong = *stored;
  replay::RunFrame throttle{1.0f / 60.0f, 1.0f, {}};
  throttle.input.buttons = replay::RunInput::kAccelerate;
  hourLong.frames.assign(60 * 60 * 60 - 10, throttle);

  struct Case {
    const char* name;
    std::string run;
    GhostMaker::Limits limits;
    std::string problem;  // what the maker says begins with this
  };
  GhostMaker::Limits quick;
  quick.cpuSeconds = 1;
  GhostMaker::Limits shortWall;
  shortWall.wall = std::chrono::seconds(0);
  const Case cases[] = {
      {"cut short", text.substr(0, text.size() / 2), {}, "not a usable run"},
      {"never finishes",
       replay::RunFormat::write(stopsShort),
       {},
       "ridden again, the run does not reach the finish"},
      {"spins", replay::RunFormat::write(hourLong), quick,
       "riding the run again needed more than 1 s of processor time"},
      {"out of time", text, shortWall, "riding the run again took longer than 0 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto runFile = folder / "run.tyrun";
    const auto ghostFile = folder / "run.ghost";
    writeFile(runFile, c.run);
    GhostMaker maker(c.limits);
    ASSERT_TRUE(maker.start(runFile, ghostFile, folder / "scratch", error)) << error;
    EXPECT_EQ(waitForMaker(maker), GhostMaker::State::Failed);
    EXPECT_TRUE(maker.problem().starts_with(c.problem)) << maker.problem();
    EXPECT_EQ(maker.problem().find('\n'), std::string::npos);
    EXPECT_EQ(maker.problem().find(folder.path().string()), std::string::npos)
        << "no scratch path in what the player reads: " << maker.problem();
    EXPECT_FALSE(std::filesystem::exists(ghostFile));
  }
}

TEST_F(DownloadedGhost, AGameThatCannotStartItsCopySaysSo) {
  GhostMaker::setExecutable((folder / "no-such-game").string());
  writeFile(folder / "run.tyrun", "tyrun 2\n");
  GhostMaker maker;
  std::string error;
  EXPECT_FALSE(maker.start(folder / "run.tyrun", folder / "g.ghost", folder / "s", error));
  EXPECT_EQ(error, "the game could not start a second copy to ride the run");
  EXPECT_EQ(maker.state(), GhostMaker::State::Failed);
}

}  // namespace
