// Starting levels from the menus: the interstitial spacing and its saved counter, the level
// selection's pages, locks and stars, the next-level step to the end of the game, and the
// driving buttons held together on the riding screen.
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "menus/MenuFixture.h"
#include "progress/SaveKeys.h"

namespace menus_test {
namespace {

using game::CakeFactory;
using game::MenuState;
using game::SaveKeys;
using game::TouchZone;

// Drives level starts through the TouchZone's own click and reads back the saved counter, so the
// tests below see both the screen reached and what the store holds.
class LevelStarts : public MenuFixture {
 protected:
  // Reads the counter from the running world's store. The default of -1 tells a counter never
  // written apart from one holding 0.
  int32_t levelTimes() {
    return world->system<engine::KeyValueStore>().getInt(TouchZone::kLevelTimesKey, -1);
  }
  // ClickLevel takes no argument, so the level has to be in iCurrentLevel before the call. Waiting
  // for the doors matters when starts follow each other: a click during a screen change is ignored
  // and not counted.
  void startLevel(int level) {
    CakeFactory::iCurrentLevel = level;
    tz->ClickLevel();
    waitForDoors();
  }
};

TEST_F(LevelStarts, TheFirstThreeLevelStartsShowNoInterstitial) {
  // Level 1 is used because level 0 would stop at the instructions instead of reaching InGame.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    startLevel(1);
    EXPECT_EQ(state(), MenuState::InGame);
    EXPECT_EQ(levelTimes(), n);
    // The list is never cleared, so its size is a running total: starts 1 to 3 leave it at 0,
    // start 4 makes it 1 and start 5 makes it 2.
    EXPECT_EQ(ads.interstitials.size(), static_cast<std::size_t>(n <= 3 ? 0 : n - 3));
  }
  EXPECT_FLOAT_EQ(ads.interstitials.back(), 0.2f);
}

// Seeds the counter one below its ceiling, so a single start reaches 99 and the next one shows
// that it stays there. The value is written under SaveKeys::levelTimes and read through
// TouchZone::kLevelTimesKey; both must name the same entry.
class CountedLevelStarts : public LevelStarts {
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) { s.setInt(SaveKeys::levelTimes, 98); });
  }
};

TEST_F(CountedLevelStarts, TheCountStopsAtNinetyNineAndEveryStartAsks) {
  startLevel(1);
  EXPECT_EQ(levelTimes(), 99);
  EXPECT_EQ(ads.interstitials.size(), 1u);
  startLevel(1);
  EXPECT_EQ(levelTimes(), 99);
  // The second start leaves the counter at 99 yet still adds an interstitial, so reaching the
  // ceiling must not end the requests.
  EXPECT_EQ(ads.interstitials.size(), 2u);
}

TEST_F(LevelStarts, AClickDuringAScreenChangeStartsNothing) {
  tz->ClickInstructions();
  // One step, without waiting for the doors, leaves the change to the instructions under way when
  // ClickLevel arrives.
  driver->step();
  CakeFactory::iCurrentLevel = 2;
  tz->ClickLevel();
  EXPECT_EQ(levelTimes(), -1) << "not counted";
  waitForDoors();
  EXPECT_EQ(state(), MenuState::Instructions);
}

TEST_F(LevelStarts, TheFirstLevelShowsTheInstructionsOnceAndPausesForThem) {
  startLevel(0);
  EXPECT_EQ(state(), MenuState::Instructions);
  EXPECT_TRUE(shown("Canvas/Instructions/Panel/Play"));
  EXPECT_FALSE(shown("Canvas/Instructions/Panel/Home"));
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  // No wait for the doors follows this click: the ride and the time scale must be back as soon as
  // it returns.
  ASSERT_TRUE(driver->click("Canvas/Instructions/Panel/Play"));
  EXPECT_EQ(state(), MenuState::InGame);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  tz->ClickHome();
  waitForDoors();
  startLevel(0);
  EXPECT_EQ(state(), MenuState::InGame) << "once per run of the program";
}

// The level selection as the player reaches it: main menu, garage, then its play button.
class Selection : public MenuFixture {
 protected:
  // An ASSERT in a helper leaves only the helper, so after a failure here the calling test still
  // runs on.
  void openSelection() {
    tz->ClickPlayFromMenu();
    waitForDoors();
    ASSERT_EQ(state(), MenuState::PlayerSelection);
    tz->ClickPlayFromPlayerSelection();
    waitForDoors();
    ASSERT_EQ(state(), MenuState::LevelSelection);
  }
  // Checks both pages and both arrows, so a page change that leaves the old page or the wrong
  // arrow showing does not count.
  bool onSecondPage() {
    return shown("Canvas/LevelSelection/LevelSet2") && !shown("Canvas/LevelSelection/LevelSet1") &&
           shown("Canvas/LevelSelection/LeftArrow") && !shown("Canvas/LevelSelection/RightArrow");
  }
  // Levels count from 0 but the tiles from 1, and the numbering runs on across the pages: level 10
  // is LevelSet2/Level11.
  bool locked(int level) {
    const std::string page = level < 10 ? "LevelSet1" : "LevelSet2";
    return shown("Canvas/LevelSelection/" + page + "/Level" + std::to_string(level + 1) + "/Lock");
  }
  // The level counts from 0 and the star from 1: (0, 3) looks at Level1/Stars/Star3/Earned. What
  // is tested is whether the sprite is enabled, not whether its object is active.
  bool starShown(int level, int star) {
    const std::string page = level < 10 ? "LevelSet1" : "LevelSet2";
    engine::SceneObject& earned =
        object("Canvas/LevelSelection/" + page + "/Level" + std::to_string(level + 1) +
               "/Stars/Star" + std::to_string(star) + "/Earned");
    return earned.getComponent<engine::Sprite>()->enabled();
  }
  // The highest open level, counted from 0: with 0 only level 0 is open, with 10 level 10 is open
  // and 11 locked. A derived fixture must set it before calling Selection::prepareStore, which
  // copies it into the store.
  int unlockedLevels = 0;
  void prepareStore() override {
    const int unlocked = unlockedLevels;
    writeStore([unlocked](engine::KeyValueStore& s) {
      s.setInt(SaveKeys::iUnlockedLevels, unlocked);
      s.setInt(std::string(SaveKeys::iLevelStarCount) + "0", 3);
      s.setInt(std::string(SaveKeys::iLevelStarCount) + "1", 1);
    });
  }
};

TEST_F(Selection, AFreshGameOpensOnTheFirstPageWithOnlyLevelOneOpen) {
  openSelection();
  EXPECT_FALSE(onSecondPage());
  EXPECT_FALSE(locked(0));
  EXPECT_TRUE(locked(1));
  // Stars as saved: three on level 1, one on level 2.
  EXPECT_TRUE(starShown(0, 3));
  EXPECT_TRUE(starShown(1, 1));
  EXPECT_FALSE(starShown(1, 2));
  // A locked level starts nothing.
  const int before = CakeFactory::iCurrentLevel;
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/LevelSet1/Level2"));
  EXPECT_TRUE(tz->doorOpened);
  EXPECT_EQ(CakeFactory::iCurrentLevel, before);
  // The right arrow pages on, the left one back.
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/RightArrow"));
  EXPECT_TRUE(onSecondPage());
  EXPECT_TRUE(locked(10));
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/LeftArrow"));
  EXPECT_FALSE(onSecondPage());
}

TEST_F(Selection, EveryShowingPopsTheButtonsInAgain) {
  openSelection();
  // The reference is held across both page changes, so the test relies on the tile being hidden
  // and shown again rather than rebuilt.
  engine::SceneObject& tile = object("Canvas/LevelSelection/LevelSet1/Level1");
  driver->step(60);
  EXPECT_NEAR(tile.transform().localScale().x, 1.0f, 1e-3f);
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/RightArrow"));
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/LeftArrow"));
  // Read before any further steps, while the pop-in is at its start; the 60 steps below let it
  // finish.
  EXPECT_FLOAT_EQ(tile.transform().localScale().x, 0.0f);
  driver->step(60);
  EXPECT_NEAR(tile.transform().localScale().x, 1.0f, 1e-3f);
}

// The largest count that still opens on the first page: level 9 is that page's last tile.
class SelectionNine : public Selection {
  void prepareStore() override {
    unlockedLevels = 9;
    Selection::prepareStore();
  }
};

TEST_F(SelectionNine, NineOpenLevelsKeepThePageLastShown) {
  openSelection();
  EXPECT_FALSE(onSecondPage());
  EXPECT_FALSE(locked(9));
  loader->RightPressed();
  tz->ClickPlayFromMenu();  // back to the garage and in again
  waitForDoors();
  tz->ClickPlayFromPlayerSelection();
  waitForDoors();
  // With nine levels open a first visit shows page one, so page two here can only come from the
  // page remembered after RightPressed.
  EXPECT_TRUE(onSecondPage());
}

// One more than SelectionNine: the newest open level, 10, is the first tile of page two, so the
// selection opens there.
class SelectionTen : public Selection {
  void prepareStore() override {
    unlockedLevels = 10;
    Selection::prepareStore();
  }
};

TEST_F(SelectionTen, TenOpenLevelsOpenOnTheSecondPageAndStartTheirLevel) {
  openSelection();
  EXPECT_TRUE(onSecondPage());
  EXPECT_FALSE(locked(10));
  EXPECT_TRUE(locked(11));
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/LevelSet2/Level11"));
  // The tile sets the level at once, before the doors have finished.
  EXPECT_EQ(CakeFactory::iCurrentLevel, 10);
  waitForDoors();
  EXPECT_EQ(state(), MenuState::InGame);
}

class LastLevels : public MenuFixture {};

TEST_F(LastLevels, NextGoesFromLevelNineteenToTwentyThenToTheEndThenHome) {
  // Counted from 0, so 18 is level nineteen and 19 is the last.
  CakeFactory::iCurrentLevel = 18;
  loader->LoadLevel_Next();
  EXPECT_EQ(CakeFactory::iCurrentLevel, 19);
  loader->LoadLevel_Next();  // within a second: ignored
  EXPECT_EQ(CakeFactory::iCurrentLevel, 19);
  waitForDoors();
  EXPECT_EQ(state(), MenuState::InGame);
  // Without these steps the next call could fall within the same second and be ignored, like the
  // repeated one above.
  driver->step(61);  // a second later

  loader->LoadLevel_Next();
  EXPECT_EQ(state(), MenuState::GameComplete);
  EXPECT_TRUE(shown("Canvas/GameComplete"));
  // This status decides what the next call from the last level does: the end screen the first
  // time, the main menu afterwards.
  EXPECT_TRUE(prefs->GetGameCompleteStatus());
  driver->step(61);

  // Set again so that the second finish starts from the last level, whatever the first one left
  // behind.
  CakeFactory::iCurrentLevel = 19;
  loader->LoadLevel_Next();  // the game was finished before: straight home
  waitForDoors();
  EXPECT_EQ(state(), MenuState::MainMenu);
  EXPECT_EQ(CakeFactory::iCurrentLevel, 0);
}

class RidingButtons : public MenuFixture {};

TEST_F(RidingButtons, TheDrivingButtonsAreHeldTogetherAndLetGoOneByOne) {
  CakeFactory::iCurrentLevel = 1;
  // Brings up the riding screen directly, with no level start, so its buttons can be pressed.
  tz->Resume();
  driver->step();
  ASSERT_TRUE(driver->press("Canvas/InGame/Throttle"));
  ASSERT_TRUE(driver->press("Canvas/InGame/Brake"));
  ASSERT_TRUE(driver->press("Canvas/InGame/LeanBack"));
  driver->step();
  EXPECT_TRUE(tz->bAccelerate);
  EXPECT_TRUE(tz->bBrake);
  EXPECT_TRUE(tz->bFlipBack);
  EXPECT_FALSE(tz->bFlipFront);
  ASSERT_TRUE(driver->release("Canvas/InGame/Brake"));
  driver->step();
  EXPECT_TRUE(tz->bAccelerate);
  EXPECT_FALSE(tz->bBrake);
  EXPECT_TRUE(tz->bFlipBack);
  // A release without a press changes nothing else.
  tz->ReleaseFlipFront();
  EXPECT_TRUE(tz->bAccelerate);
  // A level load lets go of everything until the next press.
  tz->bReset = true;
  // Set by hand, like bReset, so that ResetAll has something to clear. This one is static and
  // shared beyond this fixture's TouchZone object.
  TouchZone::bLevelCompleted = true;
  tz->ResetAll();
  EXPECT_FALSE(tz->bAccelerate || tz->bBrake || tz->bFlipBack || tz->bFlipFront || tz->bReset);
  EXPECT_FALSE(TouchZone::bLevelCompleted);
  ASSERT_TRUE(driver->press("Canvas/InGame/LeanFront"));
  driver->step();
  EXPECT_TRUE(tz->bFlipFront);
  EXPECT_FALSE(tz->bAccelerate) << "still held, but not pressed again";
}

}  // namespace
}  // namespace menus_test

#include "engine/ui/UiSystem.h"
#include "scene/LiveGame.h"

namespace {

// The title sits between Back and TOP 10 at every shape, so that a long one ("LEVEL WÄHLEN") is
// drawn smaller rather than into the TOP 10 button, as it was at 4:3.
TEST(SelectionTitle, ClearsBackAndTopTenAtEveryShape) {
  for (const engine::ScreenSize shape : kScreenShapes) {
    SCOPED_TRACE(shapeName(shape));
    // A new game is built for each shape, so no layout carries over from the one before.
    LiveGame live(shape);
    engine::World& world = *live.world;
    world.find("Canvas/LevelSelection")->setActive(true);
    live.driver->step(2);
    const auto title = live.rect("Canvas/LevelSelection/Title");
    const auto back = live.rect("Canvas/LevelSelection/Back");
    const auto top10 = live.rect("Canvas/LevelSelection/Top10");
    // The rectangles may be missing and are dereferenced below, so a missing one ends the test
    // here, along with the shapes still to come.
    ASSERT_TRUE(title && back && top10);
    // Edges that just touch pass: a title starting exactly where Back ends is clear of it.
    EXPECT_GE(title->min.x, back->max.x) << "clear of Back";
    EXPECT_LE(title->max.x, top10->min.x) << "clear of TOP 10";
  }
}

}  // namespace
