/*
 * Routes the game's ad requests through one installed port, which by default looks up the live
 * service anew on each call. A program-wide off switch is checked before the port for banners,
 * interstitials and full-screen ads, while messages and store pages pass regardless. SetUp creates
 * the service and attaches the placements.
 */
#include "ads/AdRequests.h"

#include <utility>

#include "ads/AD_Banner.h"
#include "ads/AD_Interstitial.h"
#include "ads/AdConfig.h"
#include "ads/AdPort.h"
#include "engine/ads/AdService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "shared/Tags.h"

namespace game {
namespace {

// Forwards to the live service; drops the request when there is none.
class LiveService final : public AdPort {
 public:
  void showBanner() override {
    if (auto* s = engine::AdService::instance()) s->showBanner(engine::BannerPosition::Top);
  }
  void hideBanner() override {
    if (auto* s = engine::AdService::instance()) s->hideBanner();
  }
  void showInterstitial(float delaySeconds) override {
    if (auto* s = engine::AdService::instance()) s->showInterstitial(delaySeconds);
  }
  // Without a service the callback is dropped uncalled, so callers must not wait for an answer.
  void showRewardedVideo(std::function<void(bool)> onFinished) override {
    if (auto* s = engine::AdService::instance()) s->showRewardedVideo(std::move(onFinished));
  }
  void showMessageBubble(std::string text) override {
    if (auto* s = engine::AdService::instance()) s->showMessageBubble(std::move(text));
  }
  void openRatingPage() override {
    if (auto* s = engine::AdService::instance()) s->openRatingPage();
  }
  void openOtherGames() override {
    if (auto* s = engine::AdService::instance()) s->openOtherGames();
  }
  bool fullScreenShown() const override {
    const auto* s = engine::AdService::instance();
    return s && (s->interstitialShown() || s->rewardedVideoShown());
  }
  // The two checks are independent, so both kinds are closed if both are showing.
  void closeFullScreen() override {
    auto* s = engine::AdService::instance();
    if (!s) return;
    if (s->interstitialShown()) s->closeInterstitial();
    if (s->rewardedVideoShown()) s->closeRewardedVideo();
  }
};

LiveService gLive;
// Never null: it starts at gLive, and SetPort turns null back into gLive, so the calls below need
// no check.
AdPort* gPort = &gLive;
bool gOff = false;

}  // namespace

engine::AdService& AdRequests::SetUp(engine::World& world, bool adsEnabled) {
  // Has to come before the settings are built, since they read IsOff(). Passing true later does
  // not bring ads back.
  if (!adsEnabled) TurnOffForGood();
  engine::AdService& service = engine::AdService::create(world, AdConfig::Settings(!IsOff()));
  // A service that outlived an earlier game scene keeps running with the game's settings.
  service.setSettings(AdConfig::Settings(!IsOff()));
  // The placements belong on the main camera; a scene without one keeps them on the service.
  engine::SceneObject* holder = world.findWithTag(Tags::mainCamera);
  if (!holder) holder = &service.gameObject();
  // The checks keep a repeated SetUp from adding a second placement to the same object.
  if (!holder->getComponent<AD_Banner>()) holder->addComponent<AD_Banner>();
  if (!holder->getComponent<AD_Interstitial>()) holder->addComponent<AD_Interstitial>();
  return service;
}

bool AdRequests::FullScreenShown() {
  return !gOff && gPort->fullScreenShown();
}

void AdRequests::CloseFullScreen() {
  if (!gOff) gPort->closeFullScreen();
}

void AdRequests::ShowBanner() {
  if (!gOff) gPort->showBanner();
}

void AdRequests::HideBanner() {
  if (!gOff) gPort->hideBanner();
}

void AdRequests::ShowInterstitial(float delaySeconds) {
  if (!gOff) gPort->showInterstitial(delaySeconds);
}

// With ads off the player still gets an answer through the port, so a fake sees a message and no
// video request.
void AdRequests::ShowRewardedVideo(std::function<void(bool)> onFinished) {
  if (gOff) {
    // No video is ever ready without ads; the callback is never called.
    gPort->showMessageBubble(kNotReadyMessage);
    return;
  }
  gPort->showRewardedVideo(std::move(onFinished));
}

void AdRequests::ShowMessage(std::string text) {
  gPort->showMessageBubble(std::move(text));
}

void AdRequests::OpenRatingPage() {
  gPort->openRatingPage();
}

void AdRequests::OpenOtherGames() {
  gPort->openOtherGames();
}

void AdRequests::TurnOffForGood() {
  gOff = true;
  // Goes straight to the service, not the port. If none exists yet, the flag alone is enough,
  // because SetUp reads it later.
  if (auto* s = engine::AdService::instance()) s->setSettings(AdConfig::Settings(false));
}

bool AdRequests::IsOff() {
  return gOff;
}

// Keeps the bare pointer without owning it, so the port must outlive its use here.
void AdRequests::SetPort(AdPort* port) {
  gPort = port ? port : &gLive;
}

void AdRequests::ResetForTests() {
  gPort = &gLive;
  gOff = false;
}

}  // namespace game
