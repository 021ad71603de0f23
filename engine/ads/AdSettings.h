#pragma once
// Configuration of the advertising service (see AdService). The game's own house ads: no
// network, no third-party identifiers.
#include <string>

namespace engine {

// The words on the house ads. The game supplies its own; the engine writes none of them.
struct AdCopy {
  std::string banner;  // the banner's one line
  std::string interstitialHeadline;
  std::string interstitialTagline;
  std::string interstitialPitch;  // a line under the stripe
  std::string videoHeadline;
  std::string videoTagline = "Watch to the end for your reward.";
};

struct AdSettings {
  // False turns the service off entirely: every request is ignored and nothing is shown.
  bool enabled = true;
  // Store pages; opening one prints its address (never runs anything). The game supplies its
  // own addresses; none is built in.
  std::string ratingPageAddress;
  std::string otherGamesAddress;
  // False: every rewarded-video request is answered with "The video is not ready!".
  bool videosAvailable = true;
  // Real seconds a rewarded video plays before it counts as watched.
  float videoSeconds = 5.0f;
  // Real seconds after a video before the next one is ready.
  float videoReloadSeconds = 0.0f;
  // Banner height in UI units (the canvas is 720 high).
  float bannerHeight = 84.0f;
  AdCopy copy;
};

}  // namespace engine
