// The menu flow as a player drives it: the door wipe frame by frame, a newer wipe against an
// older one, the delayed switch to the fail and complete screens and its cancellation, the
// respawn rule, and the Escape and R keys on every screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/input/Keys.h"
#include "menus/MenuFixture.h"
#include "shared/RunEvents.h"

namespace menus_test {
namespace {

using game::CakeFactory;
using game::MenuState;
using game::TouchZone;

struct FrameLook {
  float x;
  bool out;
  MenuState state;
  bool opened;
};

class ScreenFlow : public MenuFixture {
 protected:
  // Steps one frame and notes what the doors and the flow look like at its end.
  FrameLook frame() {
    driver->step();
    return {doorX(), doorsOut(), state(), tz->doorOpened};
  }
  // On the riding screen, time running, as after a level start.
  void riding(int level = 1) {
    CakeFactory::iCurrentLevel = level;
    tz->Resume();
    driver->step();
    ASSERT_EQ(state(), MenuState::InGame);
  }
};

TEST_F(ScreenFlow, AWipeClosesSwitchesHoldsAndOpensOnItsFrames) {
  inNextFrame([&] { tz->ClickInstructions(); });  // frame F
  EXPECT_FALSE(tz->doorOpened);
  EXPECT_FALSE(doorsOut());
  EXPECT_EQ(state(), MenuState::MainMenu);

  std::vector<FrameLook> looks(38);  // looks[k]: the end of frame F+k
  for (int k = 1; k <= 37; ++k) {
    looks[static_cast<std::size_t>(k)] = frame();
    if (k == 1) {
      EXPECT_FALSE(tz->doorWipe.tranSound->isPlaying()) << "the door sound waits a frame";
    }
    if (k == 2) {
      EXPECT_TRUE(tz->doorWipe.tranSound->isPlaying()) << "the door sound starts in F+2";
    }
  }
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(looks[static_cast<std::size_t>(k)].out);
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k)].x, -650.0f + 50.0f * static_cast<float>(k));
    EXPECT_EQ(looks[static_cast<std::size_t>(k)].state, MenuState::MainMenu);
  }
  for (int k = 14; k <= 23; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k)].x, 0.0f) << "closed and holding";
    EXPECT_EQ(looks[static_cast<std::size_t>(k)].state, MenuState::Instructions);
  }
  for (int k = 24; k <= 36; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k)].x, -50.0f * static_cast<float>(k - 23));
    EXPECT_TRUE(looks[static_cast<std::size_t>(k)].out);
    EXPECT_FALSE(looks[static_cast<std::size_t>(k)].opened);
  }
  EXPECT_FALSE(looks[37].out);
  EXPECT_TRUE(looks[37].opened);
  EXPECT_FLOAT_EQ(looks[37].x, -650.0f);
  EXPECT_TRUE(shown("Canvas/Instructions"));
  EXPECT_FALSE(shown("Canvas/MainMenu"));
}

TEST_F(ScreenFlow, AWipeAlsoRunsWhilePaused) {
  riding();
  tz->Pause();
  inNextFrame([&] { tz->ClickSettingsFromPause(); });
  for (int k = 1; k <= 37; ++k) driver->step();
  EXPECT_TRUE(tz->doorOpened);
  EXPECT_EQ(state(), MenuState::Settings);
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
}

TEST_F(ScreenFlow, ANewerWipeStopsAnOlderOneThatIsStillClosing) {
  inNextFrame([&] { tz->ClickInstructions(); });  // F
  for (int k = 1; k <= 4; ++k) driver->step();
  // F+5: the pause screen opens over it (doors count as open) and asks for the settings.
  inNextFrame([&] {
    tz->Pause();
    tz->ClickSettingsFromPause();
  });
  bool instructionsSeen = false;
  std::vector<FrameLook> looks;
  for (int k = 1; k <= 37; ++k) {
    looks.push_back(frame());
    instructionsSeen = instructionsSeen || state() == MenuState::Instructions;
  }
  EXPECT_FALSE(instructionsSeen) << "the older wipe's change never happens";
  for (int k = 1; k <= 13; ++k)
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k - 1)].x, -650.0f + 50.0f * k) << k;
  EXPECT_TRUE(looks[36].opened);
  EXPECT_FALSE(looks[36].out);
  EXPECT_FALSE(looks[35].opened);
  EXPECT_EQ(state(), MenuState::Settings);
}

// A wipe that starts while an older one holds its doors shut (the pause screen opened the way)
// wins: the older one ends without moving the doors again, and only the newer one opens them.
TEST_F(ScreenFlow, ANewerWipeWinsOverAnOlderOneThatIsHolding) {
  inNextFrame([&] { tz->ClickInstructions(); });  // F
  for (int k = 1; k <= 15; ++k) driver->step();   // F+15: holding
  ASSERT_FLOAT_EQ(doorX(), 0.0f);
  inNextFrame([&] {  // G = F+16
    tz->Pause();
    tz->ClickSettingsFromPause();
  });
  std::vector<FrameLook> looks;  // looks[k-1]: the end of G+k
  for (int k = 1; k <= 40; ++k) looks.push_back(frame());
  for (int k = 1; k <= 13; ++k)
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k - 1)].x, -650.0f + 50.0f * k) << k;
  for (int k = 14; k <= 23; ++k)
    EXPECT_FLOAT_EQ(looks[static_cast<std::size_t>(k - 1)].x, 0.0f) << k;
  for (int k = 1; k <= 36; ++k)
    EXPECT_FALSE(looks[static_cast<std::size_t>(k - 1)].opened)
        << "only the newer wipe opens, " << k;
  EXPECT_TRUE(looks[36].opened);
  EXPECT_FALSE(looks[36].out);
  EXPECT_EQ(state(), MenuState::Settings);
}

TEST_F(ScreenFlow, AFailurePlaysOnInSlowMotionBeforeTheFailScreen) {
  riding();
  inNextFrame([&] { tz->DisplayLevelFailed(); });
  EXPECT_EQ(state(), MenuState::LevelFail);
  EXPECT_TRUE(CakeFactory::bLevelFail);
  EXPECT_TRUE(shown("Canvas/Crashed"));
  // Lowered within the request's frame by its delta time, to 0.6 or just below.
  EXPECT_LE(timeScale(), 0.6f);
  EXPECT_GT(timeScale(), 0.6f - kFrame - 1e-4f);
  // One second of game time at 0.6 is 100 frames; then raised to 1 within a frame.
  driver->step(95);
  EXPECT_LE(timeScale(), 0.6f);
  driver->step(10);
  EXPECT_GE(timeScale(), 1.0f);
  EXPECT_LT(timeScale(), 1.0f + kFrame + 1e-4f);
  EXPECT_TRUE(shown("Canvas/InGame"));
  // 1.5 s more, then the doors; the screen changes behind them.
  ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelFail"); }, 120));
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(shown("Canvas/InGame"));
  EXPECT_FALSE(shown("Canvas/Crashed"));
  EXPECT_TRUE(doorsOut());
  EXPECT_TRUE(tz->doorOpened) << "the delayed switch leaves the guard alone";
  EXPECT_EQ(state(), MenuState::LevelFail);
}

// R rides again where a level is being played; it never leaves a ride running behind a panel,
// and opens nothing before a level has been chosen.
TEST_F(ScreenFlow, TheRKeyNeverRidesBehindAPanelNorIntoNoLevel) {
  ASSERT_EQ(state(), MenuState::MainMenu);
  ASSERT_LT(CakeFactory::iCurrentLevel, 0) << "no level chosen yet";
  driver->tapKey(engine::Key::R);
  driver->step(3);
  EXPECT_EQ(state(), MenuState::MainMenu);
  EXPECT_FALSE(shown("Canvas/InGame"));

  for (int level : {1, 11, 20}) {
    SCOPED_TRACE(level);
    riding(level);
    inNextFrame([&] { tz->DisplayLevelFailed(); });
    ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelFail"); }, 400));
    driver->tapKey(engine::Key::R);
    driver->step(3);
    EXPECT_EQ(state(), MenuState::InGame);
    EXPECT_FALSE(shown("Canvas/LevelFail")) << "the ride is not left running under the panel";
    EXPECT_TRUE(shown("Canvas/InGame"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  }
}

// The pause button pressed while a crash plays out in slow motion: the run has ended, so there
// is nothing to pause; the fail screen comes as it would, and the menus stay in step with it.
TEST_F(ScreenFlow, APauseDuringTheCrashSlowMotionDoesNotUndoTheFailure) {
  riding(3);
  inNextFrame([&] { tz->DisplayLevelFailed(); });
  driver->step(10);
  ASSERT_TRUE(driver->click("Canvas/InGame/Pause"));
  EXPECT_EQ(state(), MenuState::LevelFail);
  EXPECT_GT(timeScale(), 0.0f);
  EXPECT_FALSE(shown("Canvas/Pause"));
  ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelFail"); }, 400));
  EXPECT_EQ(state(), MenuState::LevelFail);
  EXPECT_FALSE(shown("Canvas/Pause"));
  driver->tapKey(engine::Key::Escape);
  driver->step(2);
  EXPECT_FALSE(shown("Canvas/Pause")) << "Escape never stacks the pause screen on the fail one";
}

TEST_F(ScreenFlow, ACompletionPlaysOnForTwoSecondsAtItsOwnPace) {
  riding();
  inNextFrame([&] { tz->DisplayLevelComplete(); });
  EXPECT_EQ(state(), MenuState::LevelComplete);
  EXPECT_TRUE(TouchZone::bLevelCompleted);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  driver->step(118);
  EXPECT_TRUE(shown("Canvas/InGame"));
  EXPECT_FALSE(doorsOut());
  ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelComplete"); }, 20));
  // A crash reported after the finish changes nothing.
  tz->DisplayLevelFailed();
  EXPECT_EQ(state(), MenuState::LevelComplete);
}

// A failure reported in a frame that began paused has no delta time to step the slow motion
// with: the frame must still end, with the slow motion in place.
TEST_F(ScreenFlow, AFailureInAFrameThatBeganPausedDoesNotHang) {
  riding();
  tz->Pause();
  driver->step();
  inNextFrame([&] {
    tz->Resume();
    tz->DisplayLevelFailed();
  });
  EXPECT_FLOAT_EQ(timeScale(), 0.6f);
  ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelFail"); }, 400));
}

TEST_F(ScreenFlow, RestartingOrGoingHomeBeforeTheFailScreenCancelsIt) {
  for (const bool home : {false, true}) {
    SCOPED_TRACE(home ? "home" : "restart");
    riding();
    inNextFrame([&] { tz->DisplayLevelFailed(); });
    driver->step(5);
    if (home)
      tz->ClickHome();
    else
      tz->ResetLevel();
    waitForDoors();
    EXPECT_EQ(state(), home ? MenuState::MainMenu : MenuState::InGame);
    driver->step(400);  // long past the delayed switch's waits
    EXPECT_FALSE(shown("Canvas/LevelFail"));
    EXPECT_FALSE(TouchZone::bBreakCoroutine) << "the cancelled switch clears its flag";
    EXPECT_FALSE(doorsOut());
  }
}

// A trip home whose doors are still shut when the waiting completion cancels itself keeps its
// doors: the cancel puts them away only when no wipe is using them.
TEST_F(ScreenFlow, ACancelledSwitchLeavesTheDoorsOfARunningWipeAlone) {
  riding();
  inNextFrame([&] { tz->DisplayLevelComplete(); });  // the switch would come 120 frames on
  driver->step(99);
  tz->ClickHome();  // asked between frames: as in frame 100; shut from 114 to 123
  driver->step();
  for (int k = 2; k <= 36; ++k) {
    driver->step();
    EXPECT_TRUE(doorsOut()) << k;
  }
  waitForDoors();
  EXPECT_EQ(state(), MenuState::MainMenu);
  EXPECT_FALSE(shown("Canvas/LevelComplete"));
  EXPECT_FALSE(TouchZone::bBreakCoroutine);
}

TEST_F(ScreenFlow, TheRespawnRuleAtItsEdges) {
  struct Case {
    int level;
    int rider;
    bool respawns;
  };
  for (const Case c :
       {Case{9, 2, false}, Case{10, 0, false}, Case{10, 1, true}, Case{13, 1, true},
        Case{14, 1, false}, Case{14, 2, true}, Case{19, 2, true}, Case{13, -1, false}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " rider " << c.rider);
    EXPECT_EQ(TouchZone::respawnRule(c.level, c.rider), c.respawns);
  }
  // On the screens: level index 13 with rider 1 carries on riding; after ResetRider it fails.
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "after ResetRider" : "rider 1");
    CakeFactory::iSelectedRider = 1;
    if (reset) tz->ResetRider();
    riding(13);
    inNextFrame([&] { tz->DisplayLevelFailed(); });
    driver->step(240);
    waitForDoors();
    EXPECT_EQ(shown("Canvas/LevelFail"), reset);
    EXPECT_EQ(shown("Canvas/InGame"), !reset);
    EXPECT_EQ(state(), MenuState::LevelFail) << "a respawn keeps the failed state";
    EXPECT_FALSE(shown("Canvas/Crashed"));
  }
}

TEST_F(ScreenFlow, EscapeOnEveryScreen) {
  struct Case {
    MenuState from;
    bool wipes;       // a screen change starts
    MenuState after;  // where the flow ends up
    const char* shownAfter;
  };
  const Case cases[] = {
      {MenuState::PreMenu, false, MenuState::PreMenu, nullptr},
      {MenuState::MainMenu, false, MenuState::MainMenu, "Canvas/ExitMenu"},
      {MenuState::Instructions, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::PlayerSelection, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::LevelSelection, true, MenuState::PlayerSelection, "Canvas/PlayerSelection"},
      {MenuState::Pause, false, MenuState::InGame, "Canvas/InGame"},
      {MenuState::LevelFail, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::LevelComplete, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::GameComplete, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::InGame, false, MenuState::Pause, "Canvas/Pause"},
      {MenuState::Settings, true, MenuState::MainMenu, "Canvas/MainMenu"},
      {MenuState::ExitMenu, false, MenuState::ExitMenu, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    tz->DisableAllMenu();
    tz->menuState = c.from;
    tz->bSettingsHome = false;  // settings opened from the pause screen: Escape still goes home
    driver->keyDown(engine::Key::Escape);
    driver->step();
    driver->keyUp(engine::Key::Escape);
    driver->step();
    EXPECT_EQ(tz->doorOpened, !c.wipes);
    if (c.wipes) waitForDoors();
    EXPECT_EQ(state(), c.after);
    if (c.shownAfter) {
      EXPECT_TRUE(shown(c.shownAfter));
    }
    if (c.after == MenuState::Pause) tz->Resume();
  }
}

TEST_F(ScreenFlow, RRebuildsLevelsUpToTenAndRespawnsFromElevenOn) {
  // Level index 9 (level 10): a rebuild that resumes into the ride, from any screen.
  CakeFactory::iCurrentLevel = 9;
  tz->Pause();
  driver->keyDown(engine::Key::R);
  driver->step();
  driver->keyUp(engine::Key::R);
  driver->step();
  EXPECT_EQ(state(), MenuState::InGame);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(TouchZone::bBreakCoroutine);

  // Level index 10 (level 11): back to the checkpoint, the screen left as it is.
  CakeFactory::iCurrentLevel = 10;
  tz->Pause();
  tz->crashed->setActive(true);
  TouchZone::bBreakCoroutine = false;
  TouchZone::bLevelCompleted = true;
  driver->keyDown(engine::Key::R);
  driver->step();
  driver->keyUp(engine::Key::R);
  driver->step();
  EXPECT_EQ(state(), MenuState::Pause) << "no resume";
  EXPECT_TRUE(shown("Canvas/Pause"));
  EXPECT_TRUE(TouchZone::bBreakCoroutine);
  EXPECT_FALSE(TouchZone::bLevelCompleted);
  EXPECT_FALSE(tz->crashed->activeSelf());
}

// A player's walk through every screen change: what each asks of the banner when it is asked for
// (the old screen still shows) and once its doors are open again, and where it lands.
TEST_F(ScreenFlow, EveryScreenChangeDoesItsPartBeforeAndBehindTheDoors) {
  struct Step {
    const char* name;
    std::function<void()> request;
    int shownAtRequest;
    int hiddenAtRequest;
    std::optional<float> timeScaleAtRequest;
    int shownBehindDoors;
    int hiddenBehindDoors;
    MenuState after;
    const char* shownAfter;
    bool towardsARide;  // asks for the garage's and the ride's sounds at its request
  };
  const Step steps[] = {
      {"how to ride",
       [&] { tz->ClickInstructions(); },
       0,
       0,
       {},
       1,
       0,
       MenuState::Instructions,
       "Canvas/Instructions",
       true},
      {"home from the instructions", [&] { tz->CloseInstructions(); }, 0, 0, 1.0f, 1, 0,
       MenuState::MainMenu, "Canvas/MainMenu", false},
      {"settings from home",
       [&] { tz->ClickSettings(); },
       0,
       0,
       {},
       1,
       0,
       MenuState::Settings,
       "Canvas/Settings",
       false},
      {"home from the settings", [&] { tz->ExitSettings(); }, 1, 0, 1.0f, 1, 0, MenuState::MainMenu,
       "Canvas/MainMenu", false},
      {"garage",
       [&] { tz->ClickPlayFromMenu(); },
       0,
       1,
       {},
       0,
       0,
       MenuState::PlayerSelection,
       "Canvas/PlayerSelection",
       true},
      {"level selection",
       [&] { tz->ClickPlayFromPlayerSelection(); },
       0,
       0,
       {},
       1,
       0,
       MenuState::LevelSelection,
       "Canvas/LevelSelection",
       true},
      {"level",
       [&] {
         CakeFactory::iCurrentLevel = 1;
         tz->ClickLevel();
       },
       0,
       1,
       {},
       0,
       0,
       MenuState::InGame,
       "Canvas/InGame",
       true},
      {"settings from the pause screen",
       [&] {
         tz->Pause();
         tz->ClickSettingsFromPause();
       },
       1, 0, 0.0f, 1, 0, MenuState::Settings, "Canvas/Settings", false},
      {"back to the pause screen", [&] { tz->ExitSettings(); }, 0, 1, 0.0f, 0, 0, MenuState::Pause,
       "Canvas/Pause", false},
      {"restart", [&] { tz->ResetLevel(); }, 0, 0, 0.0f, 0, 1, MenuState::InGame, "Canvas/InGame",
       true},
      {"home from the pause screen",
       [&] {
         tz->Pause();
         tz->ClickHome();
       },
       2, 0, 1.0f, 1, 0, MenuState::MainMenu, "Canvas/MainMenu", false},
  };
  int ridesAhead = 0;
  game::RunEvents::of(*world).rideAhead.listen(game::Listener::Menus, [&] { ++ridesAhead; });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int shown0 = ads.bannersShown;
    const int hidden0 = ads.bannersHidden;
    const int ridesAhead0 = ridesAhead;
    inNextFrame(step.request);
    EXPECT_FALSE(tz->doorOpened);
    EXPECT_EQ(ridesAhead - ridesAhead0, step.towardsARide ? 1 : 0);
    EXPECT_EQ(ads.bannersShown - shown0, step.shownAtRequest);
    EXPECT_EQ(ads.bannersHidden - hidden0, step.hiddenAtRequest);
    if (step.timeScaleAtRequest) {
      EXPECT_FLOAT_EQ(timeScale(), *step.timeScaleAtRequest);
    }
    const int shown1 = ads.bannersShown;
    const int hidden1 = ads.bannersHidden;
    waitForDoors();
    EXPECT_EQ(ads.bannersShown - shown1, step.shownBehindDoors);
    EXPECT_EQ(ads.bannersHidden - hidden1, step.hiddenBehindDoors);
    EXPECT_EQ(state(), step.after);
    EXPECT_TRUE(shown(step.shownAfter));
  }
}

TEST_F(ScreenFlow, PauseDuringAWipeOpensTheGuardAtOnce) {
  inNextFrame([&] { tz->ClickInstructions(); });
  driver->step(3);
  EXPECT_FALSE(tz->doorOpened);
  tz->ClickSettings();
  EXPECT_FALSE(tz->doorOpened);  // ignored: no second wipe
  tz->Pause();
  EXPECT_TRUE(tz->doorOpened);
}

}  // namespace
}  // namespace menus_test
