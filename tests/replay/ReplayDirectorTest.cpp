// Watching a replay as the window does it: the director gives each frame its time, holds the
// game still while paused, plays faster or slower, seeks by riding the run again, and always
// shows the run that was ridden.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "ads/AdRequests.h"
#include "content/GameSetup.h"
#include "content/replay/ReplayDirector.h"
#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/SaveKeys.h"
#include "replay/LiveGame.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/MenuState.h"
#include "shared/Tags.h"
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

// The game as the window runs it: its director waits for the game to ask for a replay, and each
// pass of the loop gives the frame its time. On a data folder of its own (or one set by the test).
struct GameWatching {
  TempFolder data;
  replay::RunRecord run;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<content::ReplayDirector> director;

  explicit GameWatching(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                        bool ads = false) {
    engine::setDataDirectoryOverride(dataFolder.value_or(data.path()));
    std::string error;
    auto stored = replay::RunArchive::load(
        std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-02.tyrun", error);
    EXPECT_TRUE(stored.has_value()) << error;
    if (stored) run = *stored;
    game::ClassWideState::resetToStartValues();
    world = std::make_unique<engine::World>();
    world->screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = ads;
    content::registerGame(*world, settings);
    director = std::make_unique<content::ReplayDirector>();
    world->loadScene(0);
    for (int i = 0; i < 200 && (world->activeSceneName() != "Game" || !zone().doorOpened); ++i)
      tick();
  }
  ~GameWatching() {
    director.reset();
    world.reset();
    engine::setDataDirectoryOverride({});
  }
  void tick(float measured = kRealFrame) {
    if (const std::optional<float> dt = director->clock(*world, measured)) world->runFrame(*dt);
  }
  // Escape held for that many passes of the loop (a player's press lasts several frames).
  void escape(int heldPasses = 1) {
    world->input().queueKey(engine::Key::Escape, true);
    for (int i = 0; i < heldPasses; ++i) tick();
    world->input().queueKey(engine::Key::Escape, false);
  }
  void watchToTheEnd() {
    for (int i = 0; i < 60 * 40 && !director->finishedPlaying(); ++i) tick();
  }
  engine::KeyValueStore& store() { return world->system<engine::KeyValueStore>(); }
  game::TouchZone& zone() {
    return *world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
  }
  replay::RunRecorder& recorder() {
    return *world->findWithTag(game::Tags::cake)->getComponent<replay::RunRecorder>();
  }
  std::string text(std::string_view path) { return replay_test::labelText(*world, path); }
  bool shown(std::string_view path) {
    engine::SceneObject* o = world->find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  // Rides the stored run's inputs as a player would, from a level button to its end screen.
  void rideToTheLevelCompleteScreen() {
    game::TouchZone::bInstructionsDisplayed = true;
    world->atNextFrame(engine::World::FramePoint::Input, [this] {
      game::CakeFactory::iCurrentLevel = run.level;
      world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->LoadLevel();
      zone().ClickLevel();
    });
    const int starts = recorder().runStarts();
    for (int i = 0; i < 300 && recorder().runStarts() == starts; ++i) tick();
    for (size_t i = 1; i < run.frames.size(); ++i) {
      const replay::RunInput& in = run.frames[i].input;
      zone().bAccelerate = in.has(replay::RunInput::kAccelerate);
      zone().bBrake = in.has(replay::RunInput::kBrake);
      zone().bFlipBack = in.has(replay::RunInput::kFlipBack);
      zone().bFlipFront = in.has(replay::RunInput::kFlipFront);
      tick(run.frames[i].deltaTime);
    }
    zone().bAccelerate = zone().bBrake = zone().bFlipBack = zone().bFlipFront = false;
    for (int i = 0; i < 600 && !shown("Canvas/LevelComplete"); ++i) tick();
  }
};

// From the game: "Watch" shows a run in a fresh game scene that pays and saves nothing, and
// Back returns to the game with the progress as it was.
TEST(WatchingFromTheGame, AReplayPaysNothingAndBackReturnsToTheGame) {
  GameWatching g;
  g.store().setInt(game::SaveKeys::iTotalMoney, 100);
  g.store().flush();

  ASSERT_TRUE(content::replaysAvailable());
  content::requestReplay(g.run);
  g.watchToTheEnd();
  EXPECT_TRUE(g.director->finishedPlaying()) << "the run was shown to its end";
  EXPECT_FALSE(g.store().savingEnabled()) << "nothing is saved while watching";

  g.escape();
  for (int i = 0; i < 5; ++i) g.tick();
  EXPECT_EQ(g.world->activeSceneName(), "Game");
  EXPECT_TRUE(g.store().savingEnabled());
  EXPECT_EQ(g.store().getInt(game::SaveKeys::iTotalMoney), 100) << "watching paid nothing";
  EXPECT_EQ(g.world->find("Canvas/Replay"), nullptr) << "the replay's controls are gone";
}

// Progress that could not be saved yet (a full disk, a folder that cannot be made) is still the
// game's after a replay: the end of the replay never reads the store back from disk.
TEST(WatchingFromTheGame, ProgressNotYetSavedSurvivesAReplay) {
  TempFolder data;
  std::ofstream(data / "file") << "x";
  GameWatching g(data / "file");  // nothing can be saved under a file
  engine::setLogQuiet(true);
  g.store().setInt(game::SaveKeys::iTotalMoney, 4321);
  ASSERT_FALSE(g.store().flush());

  content::requestReplay(g.run);
  g.watchToTheEnd();
  ASSERT_TRUE(g.director->finishedPlaying());
  g.escape();
  for (int i = 0; i < 5; ++i) g.tick();
  engine::setLogQuiet(false);
  EXPECT_EQ(g.world->activeSceneName(), "Game");
  EXPECT_EQ(g.store().getInt(game::SaveKeys::iTotalMoney), 4321);
  EXPECT_TRUE(g.store().saveFailing()) << "still unsaved, and still to be retried";
}

// WATCH on the level-complete screen, then Back: the player is on that screen again, reading what
// it read before (this run's time and money), and it can be watched again; nothing was paid twice.
// Escape ends the replay both part way and at its end, and its release does not act again.
TEST(WatchingFromTheGame, BackFromWatchingReturnsToTheLevelCompleteScreenAsItWas) {
  GameWatching g;
  g.rideToTheLevelCompleteScreen();
  ASSERT_EQ(g.zone().menuState, game::MenuState::LevelComplete) << "the ride finished the level";
  const int32_t money = g.store().getInt(game::SaveKeys::iTotalMoney);
  const std::string total = g.text("Canvas/LevelComplete/Panel/Total/Amount");
  const std::string time = g.text("Canvas/LevelComplete/Panel/Time/Value");
  const bool newBest = g.shown("Canvas/LevelComplete/Panel/NewBest");
  ASSERT_GT(money, 0);

  for (const bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "watched to its end" : "left part way");
    engine::SceneObject* watch = g.world->find("Canvas/LevelComplete/Panel/WatchReplay");
    ASSERT_NE(watch, nullptr);
    watch->getComponent<engine::Button>()->onClick();
    if (toTheEnd) {
      g.watchToTheEnd();
      ASSERT_TRUE(g.director->finishedPlaying());
    } else {
      for (int i = 0; i < 120; ++i) g.tick();
      ASSERT_FALSE(g.director->finishedPlaying());
    }
    g.escape();
    for (int i = 0; i < 120; ++i) g.tick();

    EXPECT_EQ(g.world->activeSceneName(), "Game");
    EXPECT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
    EXPECT_TRUE(g.shown("Canvas/LevelComplete"));
    EXPECT_FALSE(g.shown("Canvas/MainMenu"));
    EXPECT_EQ(g.text("Canvas/LevelComplete/Panel/Total/Amount"), total);
    EXPECT_EQ(g.text("Canvas/LevelComplete/Panel/Time/Value"), time);
    EXPECT_EQ(g.shown("Canvas/LevelComplete/Panel/NewBest"), newBest);
    EXPECT_EQ(g.store().getInt(game::SaveKeys::iTotalMoney), money) << "nothing paid twice";
    EXPECT_EQ(game::CakeFactory::iCurrentLevel, g.run.level) << "NEXT LEVEL goes on from here";
    ASSERT_TRUE(g.recorder().lastRun().has_value()) << "WATCH still has the run to show";
  }
}

// Escape as a player presses it, held for a tenth of a second: the replay ends on the press and
// the level-complete screen comes back; the release is not taken by that screen as its own Back.
TEST(WatchingFromTheGame, AnEscapeHeldLikeAPlayersPressComesBackToTheLevelCompleteScreen) {
  GameWatching g;
  g.rideToTheLevelCompleteScreen();
  ASSERT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
  for (const bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "watched to its end" : "left part way");
    g.world->find("Canvas/LevelComplete/Panel/WatchReplay")
        ->getComponent<engine::Button>()
        ->onClick();
    if (toTheEnd) {
      g.watchToTheEnd();
      ASSERT_TRUE(g.director->finishedPlaying());
    } else {
      for (int i = 0; i < 120; ++i) g.tick();
    }
    g.escape(6);
    for (int i = 0; i < 120; ++i) g.tick();
    EXPECT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
    EXPECT_TRUE(g.shown("Canvas/LevelComplete"));
    EXPECT_FALSE(g.shown("Canvas/MainMenu"));
  }
}

// After watching, the keyboard rides again: the replay's inputs no longer stand in for the keys.
TEST(WatchingFromTheGame, TheKeysRideTheBikeAgainAfterWatching) {
  GameWatching g;
  g.rideToTheLevelCompleteScreen();
  ASSERT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
  g.world->find("Canvas/LevelComplete/Panel/WatchReplay")
      ->getComponent<engine::Button>()
      ->onClick();
  for (int i = 0; i < 240; ++i) g.tick();  // part way, the throttle held in the run
  g.escape();
  for (int i = 0; i < 120; ++i) g.tick();
  ASSERT_EQ(g.zone().menuState, game::MenuState::LevelComplete);

  g.world->find("Canvas/LevelComplete/Panel/Restart")->getComponent<engine::Button>()->onClick();
  for (int i = 0; i < 300 && !(g.zone().menuState == game::MenuState::InGame &&
                               game::shared::MotorcycleController::isReady);
       ++i)
    g.tick();
  ASSERT_EQ(g.zone().menuState, game::MenuState::InGame);
  for (int i = 0; i < 10; ++i) g.tick();
  EXPECT_EQ(g.world->input().axisRaw("Vertical"), 0.0f) << "no key held: no throttle";
  g.world->input().queueKey(engine::Key::Up, true);
  for (int i = 0; i < 60; ++i) g.tick();
  EXPECT_EQ(g.world->input().axisRaw("Vertical"), 1.0f) << "the throttle key reads";
  EXPECT_TRUE(game::shared::MotorcycleController::isControllable) << "and starts the ride";
  g.world->input().queueKey(engine::Key::Up, false);
}

// A replay is watched, not played: the interstitial that a level start asks for (every start from
// the fourth) is not shown over it, with the run going on underneath. Ads come back afterwards.
TEST(WatchingFromTheGame, NoInterstitialCoversAReplay) {
  game::AdRequests::ResetForTests();
  {
    GameWatching g(std::nullopt, true);
    g.rideToTheLevelCompleteScreen();
    ASSERT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
    engine::AdService* ads = engine::AdService::instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_FALSE(ads->interstitialShown());
    g.store().setInt(game::TouchZone::kLevelTimesKey, 50);  // the replay's start asks for one

    g.world->find("Canvas/LevelComplete/Panel/WatchReplay")
        ->getComponent<engine::Button>()
        ->onClick();
    for (int i = 0; i < 120; ++i) {
      g.tick();
      ASSERT_FALSE(ads->interstitialShown()) << "pass " << i;
    }
    ASSERT_FALSE(g.director->finishedPlaying());
    g.escape();
    for (int i = 0; i < 120; ++i) g.tick();
    EXPECT_EQ(g.zone().menuState, game::MenuState::LevelComplete);
    EXPECT_TRUE(ads->settings().enabled) << "the game's ads are on again";
  }
  game::AdRequests::ResetForTests();
}

}  // namespace
