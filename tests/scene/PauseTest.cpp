// The pause: the pause screen's interstitial covers the whole screen, so Escape closes it and
// leaves the ride paused under it; and a ride pauses when the player leaves the window.
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

using namespace engine;

TEST(AdOverPause, EscapeClosesThePausesInterstitialAndTheRideStaysPaused) {
  game::ClassWideState::resetToStartValues();
  TempFolder data;
  setDataDirectoryOverride(data.path());
  {
    World world;
    world.screen() = {1280, 720};
    content::registerGame(world);  // with the live advertising service
    HeadlessDriver driver(world);
    driver.setControlLocator(
        [&](const SceneObject& o) { return world.system<UiSystem>().screenCenterOf(o); });
    world.loadScene(0);
    ASSERT_TRUE(driver.stepUntil([&] { return world.activeSceneName() == "Game"; }, 10));
    driver.step(60);
    auto& tz = *world.findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    game::CakeFactory::iCurrentLevel = 2;
    tz.Resume();
    driver.step(2);
    ASSERT_EQ(tz.menuState, game::MenuState::InGame);
    tz.Pause();
    AdService& ads = *AdService::instance();
    ASSERT_TRUE(driver.stepUntil([&] { return ads.interstitialShown(); }, 60));
    driver.tapKey(Key::Escape);
    driver.step(2);
    EXPECT_FALSE(ads.interstitialShown()) << "Escape closes the ad";
    EXPECT_EQ(tz.menuState, game::MenuState::Pause) << "and the ride stays paused under it";
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    driver.tapKey(Key::Escape);
    driver.step(2);
    EXPECT_EQ(tz.menuState, game::MenuState::InGame) << "the next Escape resumes as ever";
  }
  setDataDirectoryOverride({});
}

// Losing the window (focus elsewhere, minimised, a hidden browser tab) pauses a ride; the menus
// are left as they are.
TEST(WindowLeft, PausesARideAndNothingElse) {
  game::ClassWideState::resetToStartValues();
  TempFolder data;
  setDataDirectoryOverride(data.path());
  {
    World world;
    world.screen() = {1280, 720};
    content::registerGame(world);
    HeadlessDriver driver(world);
    world.loadScene(0);
    ASSERT_TRUE(driver.stepUntil([&] { return world.activeSceneName() == "Game"; }, 10));
    driver.step(60);
    auto& tz = *world.findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    world.input().queueWindowLeft();
    driver.step(2);
    EXPECT_EQ(tz.menuState, game::MenuState::MainMenu) << "a menu stays as it is";
    game::CakeFactory::iCurrentLevel = 2;
    tz.Resume();
    driver.step(2);
    ASSERT_EQ(tz.menuState, game::MenuState::InGame);
    world.input().queueWindowLeft();
    driver.step(1);
    EXPECT_EQ(tz.menuState, game::MenuState::Pause);
    EXPECT_EQ(world.time().timeScale(), 0.0f) << "the clock stops with the ride";
  }
  setDataDirectoryOverride({});
}
