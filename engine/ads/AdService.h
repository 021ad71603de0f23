#pragma once
// The advertising service: the game's own house ads, shown inside the game. One instance lives
// for the whole program on a root object kept across scene loads; a second one (a reloaded
// scene bringing its own) removes itself. AdService::instance() is nullptr while none exists,
// and callers drop their request then, so a scene without the service simply shows no ads.
//
//   showBanner / hideBanner      a full-width banner at the top (or bottom), shown until hidden
//   showInterstitial(d)          a full-screen panel with a close button, d seconds of real time
//                                later (also at time scale 0); one pending at most: a newer
//                                request replaces the due time (and the closed-callback)
//   showRewardedVideo(cb)        a full-screen panel counting down, with a close button:
//                                watched to the end cb(true), closed early cb(false); when no
//                                video is ready the bubble says "The video is not ready!" and cb
//                                is never called
//   showMessageBubble(text)      a short text that rises and fades out by itself
//   openRatingPage / openOtherGames   print the configured address on stdout
//
// The words on the panels are the settings' copy. Settings with enabled = false turn the service
// off entirely. Callbacks run on the main thread,
// in the update phase. The service owns its panels (children of its object); its settings are
// its configuration.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Label;
class MessageBubble;
class ProgressBar;
class SceneObject;
class World;

enum class BannerPosition { Top, Bottom };

class AdService : public Behaviour {
 public:
  static constexpr const char* kNotReadyMessage = "The video is not ready!";
  // The video's countdown; "{1}" is the seconds left.
  static constexpr const char* kCountdown = "Reward in {1}";
  // Puts an English text (the copy, the countdown, a message) into the player's language.
  using Translate = std::function<std::string(std::string_view english)>;

  AdService() = default;
  explicit AdService(AdSettings settings) : settings_(std::move(settings)) {}
  AdService(const AdService& other)
      : Behaviour(other), settings_(other.settings_), translate_(other.translate_) {}
  ENGINE_CLONEABLE(AdService)

  // The live service, or nullptr.
  static AdService* instance();
  // The live service, or a new one on a root object "AdService" kept across scene loads.
  static AdService& create(World& world, AdSettings settings = {});

  void showBanner(BannerPosition position = BannerPosition::Top);
  void hideBanner();
  void showInterstitial(float delaySeconds, std::function<void()> onClosed = {});
  void showRewardedVideo(std::function<void(bool watched)> onFinished);
  void showMessageBubble(std::string text);
  void openRatingPage();
  void openOtherGames();
  // Every text is shown through it from now on (each panel takes it up when it is next shown;
  // none: English).
  void setTranslator(Translate translate);

  // The close buttons' actions, for scripts and tests as much as for the buttons.
  void closeInterstitial();
  void closeRewardedVideo();

  // --- state, for diagnostics and tests ---
  const AdSettings& settings() const { return settings_; }
  // Turning the service off hides what it shows, drops the pending interstitial and ends a
  // running video as not watched.
  void setSettings(AdSettings settings);
  bool bannerShown() const;
  bool interstitialPending() const { return interstitialPending_; }
  // Real-clock time (Time::realtime) at which the pending interstitial shows.
  double interstitialDueAt() const { return interstitialDue_; }
  bool interstitialShown() const;
  bool rewardedVideoShown() const;
  bool videoReady() const;
  float videoSecondsLeft() const { return videoLeft_; }
  // The last address opened, "" before any.
  const std::string& lastOpenedPage() const { return lastOpened_; }
  SceneObject* bannerPanel() const { return banner_; }
  SceneObject* interstitialPanel() const { return interstitial_; }
  SceneObject* videoPanel() const { return video_; }
  SceneObject* interstitialCloseButton() const { return interstitialClose_; }
  SceneObject* videoCloseButton() const { return videoClose_; }
  MessageBubble* messageBubble() const { return bubble_; }

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  bool active() const;
  void buildPanels();
  void showCopy();
  std::string tr(std::string_view english) const;
  void showDueInterstitial();
  void finishVideo(bool watched);
  void openPage(const char* what, const std::string& address);

  AdSettings settings_;
  Translate translate_;
  bool duplicate_ = false;
  SceneObject* canvas_ = nullptr;
  SceneObject* banner_ = nullptr;
  SceneObject* interstitial_ = nullptr;
  SceneObject* interstitialClose_ = nullptr;
  SceneObject* video_ = nullptr;
  SceneObject* videoClose_ = nullptr;
  Label* bannerText_ = nullptr;
  Label* interstitialHeadline_ = nullptr;
  Label* interstitialTagline_ = nullptr;
  Label* interstitialPitch_ = nullptr;
  Label* videoHeadline_ = nullptr;
  Label* videoTagline_ = nullptr;
  Label* videoCountdown_ = nullptr;
  ProgressBar* videoProgress_ = nullptr;
  MessageBubble* bubble_ = nullptr;

  bool interstitialPending_ = false;
  double interstitialDue_ = 0;
  std::function<void()> pendingClosed_;
  std::vector<std::function<void()>> shownClosed_;
  std::function<void(bool)> videoCallback_;
  float videoLeft_ = 0;
  int64_t videoShownFrame_ = 0;
  double nextVideoReady_ = 0;
  std::string lastOpened_;
};

}  // namespace engine
