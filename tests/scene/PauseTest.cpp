// The pause: the pause screen's interstitial covers the whole screen, so Escape closes it and
// leaves the ride paused under it; and a ride pauses when the player leaves the window.
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "engine/ads/AdService.h"

using namespace engine;

TEST(AdOverPause, EscapeClosesThePausesInterstitialAndTheRideStaysPaused) {
  LiveGame game;  // with the live advertising service
  game::TouchZone& tz = game.touchZone();
  game.riding(3);
  ASSERT_EQ(tz.menuState, game::MenuState::InGame);
  tz.Pause();
  AdService& ads = *AdService::instance();
  ASSERT_TRUE(game.driver->stepUntil([&] { return ads.interstitialShown(); }, 60));
  game.driver->tapKey(Key::Escape);
  game.driver->step(2);
  EXPECT_FALSE(ads.interstitialShown()) << "Escape closes the ad";
  EXPECT_EQ(tz.menuState, game::MenuState::Pause) << "and the ride stays paused under it";
  EXPECT_EQ(game.world->time().timeScale(), 0.0f);
  game.driver->tapKey(Key::Escape);
  game.driver->step(2);
  EXPECT_EQ(tz.menuState, game::MenuState::InGame) << "the next Escape resumes as ever";
}

// Losing the window (focus elsewhere, minimised, a hidden browser tab) pauses a ride; the menus
// are left as they are.
TEST(WindowLeft, PausesARideAndNothingElse) {
  LiveGame game;
  game::TouchZone& tz = game.touchZone();
  game.world->input().queueWindowLeft();
  game.driver->step(2);
  EXPECT_EQ(tz.menuState, game::MenuState::MainMenu) << "a menu stays as it is";
  game.riding(3);
  ASSERT_EQ(tz.menuState, game::MenuState::InGame);
  game.world->input().queueWindowLeft();
  game.driver->step(1);
  EXPECT_EQ(tz.menuState, game::MenuState::Pause);
  EXPECT_EQ(game.world->time().timeScale(), 0.0f) << "the clock stops with the ride";
}
