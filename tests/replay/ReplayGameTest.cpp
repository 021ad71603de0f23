// A run ridden in the game is ridden again exactly by a fresh game that replays its record:
// the same bike poses frame for frame, whatever the game went through before the run.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "replay/LiveGame.h"
#include "replay/RunArchive.h"
#include "replay/RunPlayer.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

using Game = replay_test::LiveGame;

// Frame times as a real display gives them, and a rider who brakes and leans now and then.
void ride(Game& game, int frames, std::vector<glm::vec3>* trace) {
  for (int i = 0; i < frames; ++i) {
    game::TouchZone& tz = *game.touchZone;
    tz.bAccelerate = i % 90 < 70;
    tz.bBrake = i % 90 >= 80;
    tz.bFlipBack = i % 150 > 135;
    tz.bFlipFront = i % 200 > 192;
    game.frame(i % 7 == 3 ? 1.0f / 45.0f : 1.0f / 60.0f);
    if (trace) trace->push_back(game.bikePosition());
  }
}

}  // namespace

TEST(ReplayGame, ARiddenRunReplaysFrameForFrameInAFreshGame) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  std::vector<glm::vec3> ridden;
  replay::RunRecord record;
  {
    Game live;
    // Some history first: another level ridden a little, then the level of the run.
    live.startLevel(3);
    ride(live, 120, nullptr);
    live.startLevel(1);
    ridden.push_back(live.bikePosition());  // the level's first frame
    ride(live, 600, &ridden);
    const auto& run =
        live.recorder->current() ? live.recorder->current() : live.recorder->lastRun();
    ASSERT_TRUE(run.has_value());
    record = *run;
  }
  // The run may finish before the ride does: the record stops there.
  ASSERT_LE(record.frames.size(), ridden.size());
  ASSERT_GT(record.frames.size(), 120u);
  ridden.resize(record.frames.size());
  EXPECT_GT(ridden.back().x, ridden.front().x + 2.0f) << "the bike went somewhere";

  Game fresh;
  replay::RunPlayer player(*fresh.world);
  std::string error;
  ASSERT_TRUE(player.begin(record, error)) << error;
  ASSERT_EQ(player.frame(), 1u) << "the level's first frame is played by begin()";
  for (size_t i = 0; i < ridden.size(); ++i) {
    if (i > 0) {
      ASSERT_TRUE(player.step());
    }
    const glm::vec3 p = fresh.bikePosition();
    ASSERT_EQ(std::memcmp(&p, &ridden[i], sizeof p), 0)
        << "frame " << i << ": replayed (" << p.x << ", " << p.y << ") ridden (" << ridden[i].x
        << ", " << ridden[i].y << ")";
  }
  engine::setDataDirectoryOverride({});
}

// A run ridden to the finish is kept as the level's last and best run, unless the game must
// not save (then nothing is written, as for the progress).
TEST(ReplayGame, AFinishedRunIsKeptOnlyWhenTheGameSaves) {
  std::string error;
  const auto stored = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-01.tyrun", error);
  ASSERT_TRUE(stored.has_value()) << error;
  for (bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "saving" : "not saving");
    TempFolder data;
    engine::setDataDirectoryOverride(data.path());
    {
      Game live;
      live.world->system<engine::KeyValueStore>().setSavingEnabled(saving);
      game::TouchZone::bInstructionsDisplayed = true;
      live.startLevel(0);
      // Ridden as a player would ride it: the stored run's inputs, frame by frame.
      for (size_t i = 1; i < stored->frames.size(); ++i) {
        const replay::RunInput& in = stored->frames[i].input;
        live.touchZone->bAccelerate = in.has(replay::RunInput::kAccelerate);
        live.touchZone->bBrake = in.has(replay::RunInput::kBrake);
        live.touchZone->bFlipBack = in.has(replay::RunInput::kFlipBack);
        live.touchZone->bFlipFront = in.has(replay::RunInput::kFlipFront);
        live.frame(stored->frames[i].deltaTime);
      }
      ASSERT_TRUE(live.recorder->lastRun().has_value()) << "the run reached the finish";
      EXPECT_EQ(live.recorder->lastRun()->outcome, replay::RunOutcome::Finished);
    }
    const replay::RunArchive archive = replay::RunArchive::inDataFolder();
    EXPECT_EQ(std::filesystem::exists(archive.bestRunPath(0)), saving);
    EXPECT_EQ(std::filesystem::exists(archive.lastRunPath(0)), saving);
    engine::setDataDirectoryOverride({});
  }
}

// A replay of the first level is watched, not covered by the how-to-ride page a player's own
// first ride of it opens with; that first ride still gets the page afterwards.
TEST(ReplayGame, TheHowToRidePageNeverCoversAReplay) {
  std::string error;
  const auto stored = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-01.tyrun", error);
  ASSERT_TRUE(stored.has_value()) << error;
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    Game game;
    ASSERT_FALSE(game::TouchZone::bInstructionsDisplayed) << "a new player has not seen it";
    {
      replay::RunPlayer player(*game.world);
      ASSERT_TRUE(player.begin(*stored, error)) << error;
      for (int i = 0; i < 120 && player.step(); ++i) {
      }
      EXPECT_NE(game.touchZone->menuState, game::MenuState::Instructions);
      EXPECT_FALSE(game.touchZone->instructionsMenu->gameObject().activeInHierarchy());
    }
    EXPECT_FALSE(game::TouchZone::bInstructionsDisplayed)
        << "the player's own first ride still opens with the page";
  }
  engine::setDataDirectoryOverride({});
}
