#include "ads/AD_Interstitial.h"

namespace game {

// The level-fail screen calls this in place of the banner: it asks for nothing, so that screen
// shows neither a banner nor an interstitial.
void AD_Interstitial::LoadInterstitialAd() {}

void AD_Interstitial::HandleAdClosed(const void* /*sender*/, const AdEventArgs& /*args*/) {}

}  // namespace game
