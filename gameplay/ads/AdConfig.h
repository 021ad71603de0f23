#pragma once
// The game's advertising settings: the store pages (printed when opened, never run), the words
// on the house ads and how they behave. Constants only.
#include "engine/ads/AdSettings.h"

namespace game {

struct AdConfig {
  static constexpr const char* kRatingPageAddress = "https://throttleyard.example/rate";
  static constexpr const char* kOtherGamesAddress = "https://throttleyard.example/more-games";

  static constexpr const char* kBanner =
      "THROTTLE YARD  -  20 yards of ramps, barrels and trains. Ride them all!";
  static constexpr const char* kHeadline = "THROTTLE YARD";
  static constexpr const char* kInterstitialTagline = "Twenty yards. Three riders. One throttle.";
  static constexpr const char* kInterstitialPitch =
      "Collect every star, unlock the garage, beat the trains.";

  // The service's settings for this game; with ads off no video is ever ready.
  static engine::AdSettings Settings(bool adsEnabled);
};

}  // namespace game
