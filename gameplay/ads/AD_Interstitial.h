#pragma once
// The interstitial placement on the main camera. The level-fail screen calls LoadInterstitialAd
// in place of showing the banner, and it deliberately does nothing: the interstitials the game
// does show are asked for directly (AdRequests). Keeps no state besides its ad unit name.
#include <string>

#include "ads/AdEventArgs.h"
#include "engine/core/Behaviour.h"

namespace game {

class AD_Interstitial : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(AD_Interstitial)

  static constexpr const char* kAdUnit = "throttle-yard-interstitial";

  void LoadInterstitialAd();
  void HandleAdClosed(const void* sender, const AdEventArgs& args);

  // The configured ad unit; no operation uses it.
  std::string adID = kAdUnit;
};

}  // namespace game
