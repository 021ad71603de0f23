#pragma once
// The banner placement on the main camera: the menus ask it to show or hide the banner at the
// top of the screen. Keeps no state; the banner's visibility is the advertising service's.
#include "ads/AdEventArgs.h"
#include "engine/core/Behaviour.h"

namespace game {

class AD_Banner : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(AD_Banner)

  void ShowAd();
  void HideAd();
  // The service's loaded event: nothing to do.
  void HandleAdLoaded(const void* sender, const AdEventArgs& args);
};

}  // namespace game
