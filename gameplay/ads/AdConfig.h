#pragma once
// The game's advertising settings: the store pages (printed when opened, never run) and how
// the house ads behave. Constants only.
#include "engine/ads/AdSettings.h"

namespace game {

struct AdConfig {
  static constexpr const char* kRatingPageAddress = "https://throttleyard.example/rate";
  static constexpr const char* kOtherGamesAddress = "https://throttleyard.example/more-games";

  // The service's settings for this game; with ads off no video is ever ready.
  static engine::AdSettings Settings(bool adsEnabled);
};

}  // namespace game
