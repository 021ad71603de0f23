#pragma once
// The few things the game asks of the advertising service, as one seam. The game's requests
// (AdRequests) go through the port installed there: by default one that forwards to the live
// engine::AdService, in tests a recording fake. No state of its own.
#include <functional>
#include <string>

namespace game {

class AdPort {
 public:
  virtual ~AdPort() = default;
  // A full-width banner at the top of the screen, shown until hidden.
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  // An interstitial delaySeconds of real time later; a newer request replaces the pending one.
  virtual void showInterstitial(float delaySeconds) = 0;
  // watched(true) only when the video ran to the end; never called when no video is ready.
  virtual void showRewardedVideo(std::function<void(bool watched)> onFinished) = 0;
  virtual void showMessageBubble(std::string text) = 0;
  virtual void openRatingPage() = 0;
  virtual void openOtherGames() = 0;
  // An interstitial or a video covers the whole screen now (none by default).
  virtual bool fullScreenShown() const { return false; }
  // Closes it, as its close button does.
  virtual void closeFullScreen() {}
};

}  // namespace game
