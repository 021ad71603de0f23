// Watching a replay as the window does it: the director gives each frame its time, holds the
// game still while paused, plays faster or slower, seeks by riding the run again, and always
// shows the run that was ridden.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "content/GameSetup.h"
#include "content/replay/ReplayDirector.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "game/CakeFactory.h"
#include "progress/SaveKeys.h"
#include "replay/RunArchive.h"
#include "shared/ClassWideState.h"
#include "store/TempFolder.h"

namespace {

constexpr float kRealFrame = 1.0f / 60.0f;

struct Watching : ::testing::Test {
  engine::World world;
  replay::RunRecord run;
  std::unique_ptr<content::ReplayDirector> director;

  void SetUp() override {
    std::string error;
    auto stored = replay::RunArchive::load(
        std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-02.tyrun", error);
    ASSERT_TRUE(stored.has_value()) << error;
    run = *stored;
    game::ClassWideState::resetToStartValues();
    world.screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(world, settings);
    world.system<engine::KeyValueStore>().setSavingEnabled(false);
    director = std::make_unique<content::ReplayDirector>(run, false);
    world.loadScene(0);
  }
  // One pass of the window's loop: the director's time for the frame, then the frame.
  bool tick(float measured = kRealFrame) {
    const std::optional<float> dt = director->clock(world, measured);
    if (dt) world.runFrame(*dt);
    return dt.has_value();
  }
  // A key pressed for one frame; the director acts on it in the pass after that frame.
  void press(engine::Key key) {
    world.input().queueKey(key, true);
    tick();
    world.input().queueKey(key, false);
    tick();
  }
  // A seek key: pressed, then the passes it takes the seek to get there.
  void seek(engine::Key key) {
    press(key);
    for (int i = 0; i < 1000 && director->seeking(); ++i) EXPECT_FALSE(tick());
    EXPECT_FALSE(director->seeking());
  }
  double bikeX() {
    engine::SceneObject* body = world.find("TheBike(Clone)/Body");
    return body ? body->transform().position().x : -1e9;
  }
};

TEST_F(Watching, PausePlaysNoFramesAndSpeedChangesHowManyAreDue) {
  for (int i = 0; i < 240; ++i) tick();
  EXPECT_GT(bikeX(), 5.0) << "four seconds in, the bike is under way";

  press(engine::Key::Space);
  const int64_t paused = world.time().frameCount();
  const double x = bikeX();
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(tick()) << "a paused replay runs no frame";
  EXPECT_EQ(world.time().frameCount(), paused);
  EXPECT_EQ(bikeX(), x) << "and the bike stands still";

  press(engine::Key::Space);  // play on, then twice as fast: twice the game time a tick
  const double before = world.time().time();
  for (int i = 0; i < 60; ++i) tick();
  const double normal = world.time().time() - before;
  press(engine::Key::Up);
  const double fast = world.time().time();
  for (int i = 0; i < 60; ++i) tick();
  EXPECT_NEAR((world.time().time() - fast) / normal, 2.0, 0.15);
}

TEST_F(Watching, ASeekBackRidesTheRunAgainToTheSameMoment) {
  for (int i = 0; i < 600; ++i) tick();
  const double at10s = bikeX();
  seek(engine::Key::Right);  // five seconds on
  EXPECT_GT(bikeX(), at10s + 10.0);
  seek(engine::Key::Home);  // back to the start: a fresh game rides from the first frame
  EXPECT_LT(bikeX(), 2.0);
  seek(engine::Key::Right);
  seek(engine::Key::Right);  // ten seconds in again, reached by riding the run from its start
  EXPECT_NEAR(bikeX(), at10s, 3.0);
}

// Every tap reaches the replay's controls once, however many game frames a window frame runs.
TEST_F(Watching, EveryKeyPressCountsOnceAtEverySpeed) {
  for (int i = 0; i < 60; ++i) tick();
  press(engine::Key::Up);
  press(engine::Key::Up);  // four times as fast: several game frames a window frame
  const double before = world.time().time();
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_NEAR((world.time().time() - before) / (30 * kRealFrame), 4.0, 0.3) << "both taps held";
  // Two taps within one window frame are two taps: pause, then play on.
  world.input().queueKey(engine::Key::Space, true);
  world.input().queueKey(engine::Key::Space, false);
  world.input().queueKey(engine::Key::Space, true);
  world.input().queueKey(engine::Key::Space, false);
  tick();
  tick();
  EXPECT_TRUE(tick()) << "paused and played on again";
  press(engine::Key::Escape);
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_TRUE(world.quitRequested()) << "one Escape tap at four times ends the replay";
}

// Seeking to the far end of a run rides in slices: every window frame comes back soon, and a
// tap of Escape in the middle of it is heard.
TEST_F(Watching, ASeekRidesInSlicesAndEscapeStillEndsIt) {
  for (int i = 0; i < 30; ++i) tick();
  for (int i = 0; i < 4; ++i) {  // twenty seconds on, tapped within one window frame
    world.input().queueKey(engine::Key::Right, true);
    world.input().queueKey(engine::Key::Right, false);
  }
  int64_t frames = world.time().frameCount();
  int passes = 0;
  for (int i = 0; i < 1000 && (i < 2 || director->seeking()); ++i) {
    tick();
    EXPECT_LE(world.time().frameCount() - frames, 241) << "one slice a window frame";
    frames = world.time().frameCount();
    if (director->seeking()) ++passes;
  }
  EXPECT_GT(passes, 1);
  press(engine::Key::Right);
  ASSERT_TRUE(director->seeking());
  press(engine::Key::Escape);
  tick();
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(Watching, TheWholeRunEndsAtTheFinishAsRidden) {
  for (int i = 0; i < 60 * 90 && !director->finishedPlaying(); ++i) tick();
  EXPECT_TRUE(director->finishedPlaying());
  EXPECT_TRUE(game::CakeFactory::bLevelComplete);
}

}  // namespace

namespace {

// From the game: "Watch" shows a run in a fresh game scene that pays and saves nothing, and
// Back returns to the game with the progress as it was.
TEST(WatchingFromTheGame, AReplayPaysNothingAndBackReturnsToTheGame) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  std::string error;
  auto run = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-02.tyrun", error);
  ASSERT_TRUE(run.has_value()) << error;
  {
    game::ClassWideState::resetToStartValues();
    engine::World world;
    world.screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(world, settings);
    content::ReplayDirector director;  // the window's, waiting for the game to ask
    auto tick = [&] {
      if (const std::optional<float> dt = director.clock(world, kRealFrame)) world.runFrame(*dt);
    };
    world.loadScene(0);
    for (int i = 0; i < 120; ++i) tick();
    auto& store = world.system<engine::KeyValueStore>();
    store.setInt(game::SaveKeys::iTotalMoney, 100);
    store.flush();

    ASSERT_TRUE(content::replaysAvailable());
    content::requestReplay(*run);
    for (int i = 0; i < 60 * 40 && !director.finishedPlaying(); ++i) tick();
    EXPECT_TRUE(director.finishedPlaying()) << "the run was shown to its end";
    EXPECT_FALSE(store.savingEnabled()) << "nothing is saved while watching";

    world.input().queueKey(engine::Key::Escape, true);
    tick();
    world.input().queueKey(engine::Key::Escape, false);
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_TRUE(store.savingEnabled());
    EXPECT_EQ(store.getInt(game::SaveKeys::iTotalMoney), 100) << "watching paid nothing";
    EXPECT_EQ(world.find("Canvas/Replay"), nullptr) << "the replay's controls are gone";
  }
  engine::setDataDirectoryOverride({});
}

}  // namespace

namespace {

// Progress that could not be saved yet (a full disk, a folder that cannot be made) is still the
// game's after a replay: the end of the replay never reads the store back from disk.
TEST(WatchingFromTheGame, ProgressNotYetSavedSurvivesAReplay) {
  TempFolder data;
  std::ofstream(data / "file") << "x";
  engine::setDataDirectoryOverride(data / "file");  // nothing can be saved under a file
  std::string error;
  auto run = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-02.tyrun", error);
  ASSERT_TRUE(run.has_value()) << error;
  {
    game::ClassWideState::resetToStartValues();
    engine::World world;
    world.screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(world, settings);
    content::ReplayDirector director;
    auto tick = [&] {
      if (const std::optional<float> dt = director.clock(world, kRealFrame)) world.runFrame(*dt);
    };
    world.loadScene(0);
    for (int i = 0; i < 120; ++i) tick();
    auto& store = world.system<engine::KeyValueStore>();
    store.setInt(game::SaveKeys::iTotalMoney, 4321);
    engine::setLogQuiet(true);
    ASSERT_FALSE(store.flush());

    content::requestReplay(*run);
    for (int i = 0; i < 60 * 40 && !director.finishedPlaying(); ++i) tick();
    ASSERT_TRUE(director.finishedPlaying());
    world.input().queueKey(engine::Key::Escape, true);
    tick();
    world.input().queueKey(engine::Key::Escape, false);
    for (int i = 0; i < 5; ++i) tick();
    engine::setLogQuiet(false);
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_EQ(store.getInt(game::SaveKeys::iTotalMoney), 4321);
    EXPECT_TRUE(store.saveFailing()) << "still unsaved, and still to be retried";
  }
  engine::setDataDirectoryOverride({});
}

}  // namespace
