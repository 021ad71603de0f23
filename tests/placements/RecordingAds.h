#pragma once
// A recording fake of the advertising service: every request the game makes, in order, with
// its delay or text; the last rewarded-video callback is kept so a test can answer it.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdPort.h"

namespace placementstest {

// Records every request the game makes of the advertising service.
class RecordingAds : public game::AdPort {
 public:
  enum class Kind { ShowBanner, HideBanner, Interstitial, Video, Bubble, Rating, OtherGames };
  struct Request {
    Kind kind;
    float delay = 0;
    std::string text;
    bool operator==(const Request&) const = default;
  };
  void showBanner() override { log.push_back({Kind::ShowBanner}); }
  void hideBanner() override { log.push_back({Kind::HideBanner}); }
  void showInterstitial(float d) override { log.push_back({Kind::Interstitial, d}); }
  void showRewardedVideo(std::function<void(bool)> cb) override {
    log.push_back({Kind::Video});
    video = std::move(cb);
  }
  void showMessageBubble(std::string t) override { log.push_back({Kind::Bubble, 0, t}); }
  void openRatingPage() override { log.push_back({Kind::Rating}); }
  void openOtherGames() override { log.push_back({Kind::OtherGames}); }

  std::vector<Request> log;
  std::function<void(bool)> video;
};

}  // namespace placementstest
