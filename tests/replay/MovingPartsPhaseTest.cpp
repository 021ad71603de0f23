// The moving parts of the obstacles in the real game scene: the lifts and crates follow the
// game's clock and the turning bars keep their angle through a restart and a respawn; a run
// keeps the phase they had when it started, so its replay moves them (and the bike) exactly as
// they moved when it was ridden, whatever the clock of the game that watches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/DataPaths.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "replay/LiveGame.h"
#include "replay/RunArchive.h"
#include "replay/RunFormat.h"
#include "replay/RunPlayer.h"
#include "shared/SceneNames.h"
#include "store/TempFolder.h"

namespace {

using replay_test::LiveGame;

constexpr int kLevel15 = 14;  // two hanging crates, a turning bar, a checkpoint
constexpr int kLevel16 = 15;  // a turning bar, then a sliding deck

engine::SceneObject& holder(LiveGame& game) {
  engine::SceneObject* h = game.world->find(game::SceneNames::obstacleHolder);
  EXPECT_NE(h, nullptr);
  return *h;
}

// Where the crate stands against its rest position, along its axis.
float offsetOf(const game::PingPongAxis& p) {
  return p.transform().localPosition()[p.iAxis] - p.defaultPos[p.iAxis];
}

float clockOffset(const LiveGame& game, const game::PingPongAxis& p) {
  const float t = static_cast<float>(game.world->time().time()) * p.speed;
  return static_cast<float>(p.direction) * game::PingPongAxis::PingPong(t, p.pingPongLength);
}

TEST(MovingPartsPhase, CratesFollowTheClockAndBarsKeepTurningThroughARestartAndARespawn) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    LiveGame game;
    game.startLevel(kLevel15);
    const auto crates = holder(game).getComponentsInChildren<game::PingPongAxis>();
    const auto bars = holder(game).getComponentsInChildren<game::RotateSpeed>();
    ASSERT_EQ(crates.size(), 2u);
    ASSERT_EQ(bars.size(), 1u);
    float lastAngle = bars[0]->angle;
    // Every frame: each crate where the clock has it, the bar on by one frame's turn.
    auto frames = [&](int count, const char* when) {
      for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i) {
        game.frame();
        for (const game::PingPongAxis* crate : crates)
          ASSERT_NEAR(offsetOf(*crate), clockOffset(game, *crate), 1e-4f)
              << when << ", frame " << i << ", clock " << game.world->time().time();
        const float turned = std::fmod(bars[0]->angle - lastAngle + 360.0f, 360.0f);
        ASSERT_NEAR(turned, bars[0]->speed * game.world->time().deltaTime(), 1e-3f)
            << when << ", frame " << i;
        lastAngle = bars[0]->angle;
      }
    };
    frames(250, "riding");
    for (int i = 0; i < 300 && !game.touchZone->doorOpened; ++i) frames(1, "riding");
    // Restarted from the pause screen's button: the doors close, the level is placed again.
    game.touchZone->ResetLevel();
    const int starts = game.recorder->runStarts();
    frames(120, "restarting");
    ASSERT_NE(game.recorder->runStarts(), starts) << "the level was placed again";
    frames(60, "after the restart");
    game.touchZone->Respawn();  // as R does on the level-failed screen
    frames(120, "after the respawn");
  }
  engine::setDataDirectoryOverride({});
}

// The poses of the bike and of every moving part placed, in one frame.
struct Poses {
  glm::vec3 bike{};
  std::vector<glm::mat4> parts;
};

Poses posesOf(LiveGame& game) {
  Poses p;
  p.bike = game.bikePosition();
  for (const auto* crate : holder(game).getComponentsInChildren<game::PingPongAxis>())
    p.parts.push_back(crate->transform().localMatrix());
  for (const auto* bar : holder(game).getComponentsInChildren<game::RotateSpeed>())
    p.parts.push_back(bar->transform().localMatrix());
  return p;
}

void expectSame(const Poses& replayed, const Poses& ridden, size_t frame) {
  ASSERT_EQ(std::memcmp(&replayed.bike, &ridden.bike, sizeof ridden.bike), 0)
      << "frame " << frame << ": bike replayed at (" << replayed.bike.x << ", " << replayed.bike.y
      << "), ridden at (" << ridden.bike.x << ", " << ridden.bike.y << ")";
  ASSERT_EQ(replayed.parts.size(), ridden.parts.size()) << "frame " << frame;
  for (size_t i = 0; i < ridden.parts.size(); ++i)
    ASSERT_EQ(std::memcmp(&replayed.parts[i], &ridden.parts[i], sizeof(glm::mat4)), 0)
        << "frame " << frame << ", moving part " << i;
}

std::optional<replay::RunRecord> storedRun(const char* name) {
  std::string error;
  auto run =
      replay::RunArchive::load(std::filesystem::path(TY_SOURCE_DIR) / "content/runs" / name, error);
  EXPECT_TRUE(run.has_value()) << error;
  return run;
}

// Level 15 ridden after a while in the game and a restart (from a level button, or from the
// pause screen behind the door wipe), so that its crates are far into their cycle and its bar
// has turned, with the inputs of its stored winning run; a fresh game that replays the kept
// file moves the bike and the parts bit for bit as they moved.
void rideLateAndReplay(bool restartFromThePauseScreen) {
  const auto inputs = storedRun("level-15.tyrun");
  ASSERT_TRUE(inputs.has_value());
  std::vector<Poses> ridden;
  std::string text;
  {
    LiveGame live;
    live.startLevel(kLevel15);
    for (int i = 0; i < 400; ++i) live.frame(i % 5 == 2 ? 1.0f / 45.0f : 1.0f / 60.0f);
    if (restartFromThePauseScreen) {
      const int starts = live.recorder->runStarts();
      live.touchZone->ResetLevel();
      for (int i = 0; i < 300 && live.recorder->runStarts() == starts; ++i) live.frame();
      ASSERT_NE(live.recorder->runStarts(), starts) << "the level was placed again";
    } else {
      live.startLevel(kLevel15);
    }
    ridden.push_back(posesOf(live));
    for (size_t i = 1; i < inputs->frames.size(); ++i) {
      const replay::RunInput& in = inputs->frames[i].input;
      live.touchZone->bAccelerate = in.has(replay::RunInput::kAccelerate);
      live.touchZone->bBrake = in.has(replay::RunInput::kBrake);
      live.touchZone->bFlipBack = in.has(replay::RunInput::kFlipBack);
      live.touchZone->bFlipFront = in.has(replay::RunInput::kFlipFront);
      live.frame(inputs->frames[i].deltaTime);
      ridden.push_back(posesOf(live));
    }
    const auto& run =
        live.recorder->current() ? live.recorder->current() : live.recorder->lastRun();
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->startPoint, restartFromThePauseScreen ? replay::RunStartPoint::Routines
                                                         : replay::RunStartPoint::Input);
    EXPECT_GT(run->propClock, 6.0) << "the clock ran on through the restart";
    ASSERT_EQ(run->propTurns.size(), 1u);
    EXPECT_GT(run->propTurns[0], 10.0f) << "the bar kept the angle it had turned to";
    text = replay::RunFormat::write(*run);
  }
  replay::RunRecord record;
  std::string error;
  ASSERT_TRUE(replay::RunFormat::read(text, record, error)) << error;
  ASSERT_LE(record.frames.size(), ridden.size());
  ridden.resize(record.frames.size());
  float furthest = 0.0f;
  for (const Poses& p : ridden) furthest = std::max(furthest, p.bike.x);
  EXPECT_GT(furthest, 145.0f) << "the bike rode past the first crate to the bar";

  LiveGame fresh;
  ASSERT_LT(fresh.world->time().time(), 1.0) << "a game whose clock is far behind the run's";
  replay::RunPlayer player(*fresh.world);
  ASSERT_TRUE(player.begin(record, error)) << error;
  ASSERT_EQ(player.frame(), 1u) << "the level's first frame is played by begin()";
  for (size_t i = 0; i < ridden.size(); ++i) {
    if (i > 0) {
      ASSERT_TRUE(player.step());
    }
    expectSame(posesOf(fresh), ridden[i], i);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(MovingPartsPhase, ARunStartedLateOnTheClockReplaysFrameForFrame) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  for (bool fromPause : {false, true}) {
    SCOPED_TRACE(fromPause ? "restarted from the pause screen" : "started by a level button");
    rideLateAndReplay(fromPause);
  }
  engine::setDataDirectoryOverride({});
}

// Replays watched one after another in a game that has been played (the broadphase's trees, the
// heap and the order things were switched on in all carry that history): each stored run still
// ends exactly as it was recorded, as it does in a fresh game.
TEST(MovingPartsPhase, StoredRunsReplayedOneAfterAnotherInOneGameEndAsRecorded) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    LiveGame game;
    game.startLevel(kLevel16);
    for (int i = 0; i < 300; ++i) game.frame(i % 3 == 0 ? 1.0f / 45.0f : 1.0f / 60.0f);
    for (const char* name : {"level-15-3star.tyrun", "level-16.tyrun", "level-13-3star.tyrun",
                             "level-15.tyrun", "level-19.tyrun"}) {
      SCOPED_TRACE(name);
      const auto stored = storedRun(name);
      ASSERT_TRUE(stored.has_value());
      const auto result = replay_test::playToEnd(*game.world, *stored);
      ASSERT_TRUE(result.has_value());
      EXPECT_TRUE(result->finished);
      EXPECT_EQ(result->time, stored->finishTime);
      EXPECT_EQ(result->stars, stored->stars);
      EXPECT_EQ(result->money, stored->money);
      // Played on for a while between the replays, as from a level button.
      game.startLevel(kLevel15);
      for (int i = 0; i < 240 || (!game.touchZone->doorOpened && i < 900); ++i) game.frame();
    }
  }
  engine::setDataDirectoryOverride({});
}

// A stored run of the first format version meant crates and bars starting their cycles with the
// run: it still wins in a game whose clock is late and whose bar has turned, and afterwards the
// parts follow the game's clock again.
TEST(MovingPartsPhase, ARunOfTheFirstVersionStillWinsLateInAGame) {
  const auto stored = storedRun("level-15.tyrun");
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->propClock, 0.0);
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    LiveGame game;
    game.startLevel(kLevel15);
    for (int i = 0; i < 500; ++i) game.frame();
    const auto crates = holder(game).getComponentsInChildren<game::PingPongAxis>();
    ASSERT_FALSE(crates.empty());
    {
      const auto result = replay_test::playToEnd(*game.world, *stored);
      ASSERT_TRUE(result.has_value());
      EXPECT_TRUE(result->finished);
      EXPECT_EQ(result->time, stored->finishTime);
      EXPECT_EQ(result->stars, stored->stars);
    }
    game.frame();
    EXPECT_NEAR(offsetOf(*crates[0]), clockOffset(game, *crates[0]), 1e-4f)
        << "back on the game's clock";
  }
  engine::setDataDirectoryOverride({});
}

}  // namespace
