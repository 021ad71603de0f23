// The pause: the pause screen's interstitial covers the whole screen, so Escape closes it and
// leaves the ride paused under it; and a ride pauses when the player leaves the window.
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "engine/ads/AdService.h"
#include "engine/app/DebugValues.h"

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

// A restart asks for an interstitial over the fresh ride: the ride waits under it. The throttle
// held while the ad is up neither moves the bike nor runs the clock; once the ad is closed the
// ride goes on as it would have.
TEST(AdOverRide, TheRideUnderARestartsInterstitialWaitsUntilItIsClosed) {
  LiveGame game;  // with the live advertising service
  game::TouchZone& tz = game.touchZone();
  game.riding(3);
  ASSERT_EQ(tz.menuState, game::MenuState::InGame);
  AdService& ads = *AdService::instance();
  auto& values = game.world->system<DebugValues>();
  tz.ResetLevel();
  ASSERT_TRUE(game.driver->stepUntil(
      [&] { return ads.interstitialShown() && tz.menuState == game::MenuState::InGame; }, 300));
  game.driver->step(30);
  const std::string x = values.read("bikeX").value_or("");
  game.world->input().queueKey(Key::Up, true);
  game.driver->step(120);
  EXPECT_EQ(values.read("bikeX").value_or(""), x) << "the bike waits under the ad";
  EXPECT_EQ(values.read("timerText").value_or(""), "\"00:00.00\"") << "and so does the clock";
  ads.closeInterstitial();
  game.driver->step(120);
  EXPECT_NE(values.read("bikeX").value_or(""), x) << "the held throttle rides on once it is closed";
  game.world->input().queueKey(Key::Up, false);
}
