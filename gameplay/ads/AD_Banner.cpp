/*
 * Passes the banner calls on to AdRequests, which ignores them once ads are off.
 */
#include "ads/AD_Banner.h"

#include "ads/AdRequests.h"

namespace game {

void AD_Banner::ShowAd() {
  AdRequests::ShowBanner();
}

void AD_Banner::HideAd() {
  AdRequests::HideBanner();
}

void AD_Banner::HandleAdLoaded(const void* /*sender*/, const AdEventArgs& /*args*/) {}

}  // namespace game
