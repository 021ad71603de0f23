#pragma once
// Every request the game makes of the advertising service goes through here: the menus (home,
// garage, restart, level start, next level, pause, the menu screens), the two placement
// behaviours and the garage's video button. Requests made while no service exists are dropped.
//
// Ads can be turned off for good (--no-ads): from then on banners and interstitials are never
// asked for, and a rewarded video is answered "The video is not ready!" without a reward.
// The state (the installed port and the off switch) is class-wide, for the whole program.
#include <functional>
#include <string>

namespace engine {
class AdService;
class World;
}  // namespace engine

namespace game {

class AdPort;

class AdRequests {
 public:
  // Delays of the placements, seconds of real time.
  static constexpr float kMenuInterstitialDelay = 0.2f;
  static constexpr float kPauseInterstitialDelay = 0.1f;
  static constexpr const char* kNotReadyMessage = "The video is not ready!";

  // Creates the one advertising service of the program with the game's settings (store
  // addresses from AdConfig) and puts the two placement behaviours on the main camera (tag
  // "MainCamera"; on the service's own object when the scene has no main camera). adsEnabled
  // false turns ads off for good. Call it after the main camera is built. Returns the service.
  static engine::AdService& SetUp(engine::World& world, bool adsEnabled);

  static void ShowBanner();
  static void HideBanner();
  static void ShowInterstitial(float delaySeconds);
  static void ShowRewardedVideo(std::function<void(bool watched)> onFinished);
  static void ShowMessage(std::string text);
  static void OpenRatingPage();
  static void OpenOtherGames();
  // An interstitial or video over the whole screen, and closing it (Escape does).
  static bool FullScreenShown();
  static void CloseFullScreen();

  // --no-ads: no banner or interstitial is asked for again in this run of the program.
  static void TurnOffForGood();
  static bool IsOff();

  // Tests: install a fake (nullptr restores the live service) and turn ads back on.
  static void SetPort(AdPort* port);
  static void ResetForTests();
};

}  // namespace game
