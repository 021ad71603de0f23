#include "ads/AdConfig.h"

namespace game {

engine::AdSettings AdConfig::Settings(bool adsEnabled) {
  engine::AdSettings s;
  // The service stays on without ads so that the video button still gets its "not ready"
  // answer; the banner and interstitials are never asked for then (AdRequests).
  s.enabled = true;
  s.videosAvailable = adsEnabled;
  s.ratingPageAddress = kRatingPageAddress;
  s.otherGamesAddress = kOtherGamesAddress;
  s.copy.banner = kBanner;
  s.copy.interstitialHeadline = kHeadline;
  s.copy.interstitialTagline = kInterstitialTagline;
  s.copy.interstitialPitch = kInterstitialPitch;
  s.copy.videoHeadline = kHeadline;
  return s;
}

}  // namespace game
