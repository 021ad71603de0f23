/*
 * Shows and times the game's own ad panels: a banner, an interstitial, a rewarded video and a
 * message bubble, on one canvas kept across scene loads. awake() decides which component is the
 * one live service and builds the panels hidden; the show methods then switch them on or note a
 * request, and update() opens a due interstitial and counts the video down. Requests to show
 * something return without effect unless active() holds. Closing a panel hides it and takes its
 * callbacks out of the members before running them, so a callback may call the service again.
 */
#include "engine/ads/AdService.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

// The slot for the one live service: filled in awake(), emptied in onDestroy().
Ref<AdService>& current() {
  static Ref<AdService> service;
  return service;
}

// The house style of our panels.
const glm::vec4 kNight{0.07f, 0.08f, 0.12f, 0.96f};
const glm::vec4 kRust{0.86f, 0.42f, 0.12f, 1.0f};
const glm::vec4 kSand{1.0f, 0.86f, 0.45f, 1.0f};
const glm::vec4 kWhite{1.0f};

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is out. Only the first
// {1} is replaced; a pattern without one comes back unchanged.
std::string countdownText(std::string pattern, float secondsLeft) {
  const float s = std::ceil(secondsLeft);
  // Capped before the cast, because converting a float beyond the range of int is undefined.
  const int whole = s > 0 ? static_cast<int>(std::min(s, 99999.0f)) : 0;  // NaN gives 0
  if (const auto at = pattern.find("{1}"); at != std::string::npos)
    pattern.replace(at, 3, std::to_string(whole));
  return pattern;
}

// Each widget gets its UiRect here, which is why buildPanels() can dereference
// getComponent<UiRect>() without a check.
SceneObject& widget(World& world, const char* name, SceneObject& parent, glm::vec2 size,
                    glm::vec2 position = {0, 0}) {
  SceneObject& o = world.createObject(name, &parent);
  UiRect& r = o.addComponent<UiRect>(size);
  r.setPosition(position);
  return o;
}

Label& text(SceneObject& o, std::string s, float size, glm::vec4 color, bool bold = false) {
  Label& l = o.addComponent<Label>(std::move(s), size);
  l.color = color;
  l.bold = bold;
  l.outline = bold ? 2.0f : 0.0f;
  return l;
}

}  // namespace

AdService* AdService::instance() {
  return current().get();
}

// With a service already live the settings passed in are ignored; setSettings() is the way to
// change them.
AdService& AdService::create(World& world, AdSettings settings) {
  if (AdService* live = instance()) return *live;
  SceneObject& o = world.createObject("AdService");
  return o.addComponent<AdService>(std::move(settings));
}

// The gate for the show methods and update(). The canvas exists only once buildPanels() has begun,
// so past this check they use the panel pointers without testing them.
bool AdService::active() const {
  return !duplicate_ && settings_.enabled && canvas_;
}

void AdService::awake() {
  AdService* live = instance();
  if (live && live != this) {
    // The first one stays; this copy goes with its object.
    duplicate_ = true;
    // Marked as a duplicate before this, so active() is false for as long as the copy still
    // exists. It never builds panels either.
    world().destroy(gameObject());
    return;
  }
  current() = this;
  // Made a root object before it is kept, so that its life does not hang on a parent in the scene.
  if (transform().parent()) transform().setParent(nullptr);
  world().keepOnLoad(gameObject());
  buildPanels();
}

void AdService::onDestroy() {
  // A duplicate being destroyed must not clear the slot of the service that stays.
  if (current().get() == this) current().reset();
}

// Runs once, from awake(). Every panel is created here and left inactive, so showing one later is
// only a matter of filling in its text and switching it on.
void AdService::buildPanels() {
  World& w = world();
  canvas_ = &w.createObject("AdCanvas", &gameObject());
  canvas_->addComponent<UiRoot>(1000);  // above every screen of the game

  // Banner: full width along the top edge.
  banner_ = &widget(w, "Banner", *canvas_, {0, settings_.bannerHeight});
  {
    UiRect& r = *banner_->getComponent<UiRect>();
    r.stretchWidth = true;
    r.anchor = {0.5f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.blocksPointer = true;
    banner_->addComponent<Sprite>(kRust);
    // A margin at each end; one line, drawn a little smaller where a narrow screen (4:3) has no
    // room for the copy at its size (wrapped, its second line sat flush with the left edge).
    SceneObject& line = widget(w, "Text", *banner_, {-48, 0});
    line.getComponent<UiRect>()->stretchWidth = true;
    line.getComponent<UiRect>()->stretchHeight = true;
    bannerText_ = &text(line, "", 28, kWhite, true);
    banner_->setActive(false);
  }

  // Full-screen panel with a close button: shared by the interstitial and the video.
  auto panel = [&](const char* name, Label*& headline, Label*& tagline,
                   SceneObject*& closeOut) -> SceneObject& {
    // The labels and the close button go back through the reference parameters, as the two panels
    // keep them in different members. The caller gives the button its action.
    SceneObject& p = widget(w, name, *canvas_, {0, 0});
    UiRect& r = *p.getComponent<UiRect>();
    r.stretchWidth = true;
    r.stretchHeight = true;
    r.blocksPointer = true;
    // Depths on this canvas: full-screen panels 1, their close buttons 2, the message bubble 3.
    r.depth = 1;
    p.addComponent<Sprite>(kNight);
    SceneObject& stripe = widget(w, "Stripe", p, {0, 220}, {0, 90});
    stripe.getComponent<UiRect>()->stretchWidth = true;
    stripe.addComponent<Sprite>(kRust);
    headline = &text(widget(w, "Headline", stripe, {1200, 120}, {0, 20}), "", 96, kWhite, true);
    tagline = &text(widget(w, "Tagline", stripe, {1200, 50}, {0, -70}), "", 34, kSand);
    SceneObject& close = widget(w, "Close", p, {84, 84}, {-30, -30});
    UiRect& cr = *close.getComponent<UiRect>();
    cr.anchor = {1, 1};
    cr.pivot = {1, 1};
    cr.depth = 2;
    close.addComponent<Sprite>(glm::vec4(0.92f, 0.92f, 0.95f, 1.0f));
    close.addComponent<Button>();
    text(widget(w, "X", close, {84, 84}), "X", 52, kNight, true);
    closeOut = &close;
    p.setActive(false);
    return p;
  };

  interstitial_ =
      &panel("Interstitial", interstitialHeadline_, interstitialTagline_, interstitialClose_);
  interstitialClose_->getComponent<Button>()->onClick = [this] { closeInterstitial(); };
  interstitialPitch_ =
      &text(widget(w, "Pitch", *interstitial_, {1100, 60}, {0, -120}), "", 32, kWhite);

  video_ = &panel("RewardedVideo", videoHeadline_, videoTagline_, videoClose_);
  videoClose_->getComponent<Button>()->onClick = [this] { closeRewardedVideo(); };
  {
    SceneObject& count = widget(w, "Countdown", *video_, {800, 70}, {0, -120});
    videoCountdown_ = &text(count, "", 44, kSand, true);
    SceneObject& bar = widget(w, "Progress", *video_, {800, 24}, {0, -200});
    videoProgress_ = &bar.addComponent<ProgressBar>();
    videoProgress_->fillColor = kRust;
  }

  // Message bubble, low in the middle of the screen.
  SceneObject& b = widget(w, "MessageBubble", *canvas_, {820, 76});
  b.getComponent<UiRect>()->depth = 3;
  b.addComponent<Sprite>(glm::vec4(0.05f, 0.05f, 0.08f, 0.85f));
  SceneObject& bt = widget(w, "Text", b, {800, 76});
  text(bt, "", 34, kWhite, true);
  bubble_ = &b.addComponent<MessageBubble>();
  b.setActive(false);
  showCopy();
}

// Fills in the fixed texts again from the settings and the translator. It runs before each panel
// is shown, so a change of language is picked up then. Without a canvas it does nothing, which
// lets settings and translator be set before awake().
void AdService::showCopy() {
  if (!canvas_) return;
  const AdCopy& copy = settings_.copy;
  bannerText_->text = tr(copy.banner);
  interstitialHeadline_->text = tr(copy.interstitialHeadline);
  interstitialTagline_->text = tr(copy.interstitialTagline);
  interstitialPitch_->text = tr(copy.interstitialPitch);
  videoHeadline_->text = tr(copy.videoHeadline);
  videoTagline_->text = tr(copy.videoTagline);
}

std::string AdService::tr(std::string_view english) const {
  return translate_ ? translate_(english) : std::string(english);
}

void AdService::setTranslator(Translate translate) {
  translate_ = std::move(translate);
  showCopy();
}

// Turning ads off clears the screen: a waiting interstitial is dropped and its callback never
// runs, an open one is closed and its callbacks do run, and an open video reports false. The new
// settings are stored first, so requests made from those callbacks already find the service off. A
// new banner height applies from the next showBanner().
void AdService::setSettings(AdSettings settings) {
  settings_ = std::move(settings);
  showCopy();
  if (settings_.enabled || !canvas_) return;
  if (banner_) banner_->setActive(false);
  interstitialPending_ = false;
  pendingClosed_ = nullptr;
  if (interstitialShown()) closeInterstitial();
  if (rewardedVideoShown()) finishVideo(false);
  if (bubble_) bubble_->gameObject().setActive(false);
}

// --- banner ---

void AdService::showBanner(BannerPosition position) {
  if (!active()) return;
  UiRect& r = *banner_->getComponent<UiRect>();
  // Anchor and pivot share the edge, 1 for the top and 0 for the bottom, so the banner lies inside
  // the screen at either one.
  const float edge = position == BannerPosition::Top ? 1.0f : 0.0f;
  r.anchor = {0.5f, edge};
  r.pivot = {0.5f, edge};
  r.size.y = settings_.bannerHeight;
  showCopy();  // in the language in use now
  banner_->setActive(true);
}

void AdService::hideBanner() {
  if (!active()) return;
  banner_->setActive(false);
}

bool AdService::bannerShown() const {
  return banner_ && banner_->activeSelf();
}

// --- interstitial ---

void AdService::showInterstitial(float delaySeconds, std::function<void()> onClosed) {
  if (!active()) return;
  if (!(delaySeconds > 0)) delaySeconds = 0;  // also NaN
  // There is one waiting request: a second call before the first is due replaces its time and its
  // callback, and the first callback is never called.
  interstitialPending_ = true;
  interstitialDue_ = world().time().realtime() + delaySeconds;
  pendingClosed_ = std::move(onClosed);
}

bool AdService::interstitialShown() const {
  return interstitial_ && interstitial_->activeSelf();
}

void AdService::showDueInterstitial() {
  interstitialPending_ = false;
  // Appended, not assigned: if an interstitial is still open when the next falls due, one close
  // answers both requests.
  if (pendingClosed_) shownClosed_.push_back(std::move(pendingClosed_));
  pendingClosed_ = nullptr;
  showCopy();
  interstitial_->setActive(true);
}

void AdService::closeInterstitial() {
  if (!interstitialShown()) return;
  interstitial_->setActive(false);
  std::vector<std::function<void()>> callbacks;
  // Swapped out after the panel is hidden and before any call, so each callback runs once and one
  // that closes or requests an interstitial does not disturb this loop.
  callbacks.swap(shownClosed_);
  for (auto& cb : callbacks)
    if (cb) cb();
}

// --- rewarded video ---

bool AdService::videoReady() const {
  // The reload wait starts when a video ends, watched or not: one that ends at 100 with a reload
  // of 30 seconds is followed by the next from 130.
  return active() && settings_.videosAvailable && !rewardedVideoShown() &&
         world().time().realtime() >= nextVideoReady_;
}

bool AdService::rewardedVideoShown() const {
  return video_ && video_->activeSelf();
}

void AdService::showRewardedVideo(std::function<void(bool)> onFinished) {
  if (!active()) return;
  if (!videoReady()) {
    showMessageBubble(kNotReadyMessage);
    return;  // the callback is dropped, never called
  }
  videoCallback_ = std::move(onFinished);
  // A length of zero or less still opens the panel; the next counted frame then ends it as
  // watched.
  videoLeft_ = std::max(0.0f, settings_.videoSeconds);
  videoProgress_->setValueWithoutNotify(0);
  showCopy();
  videoCountdown_->text = countdownText(tr(kCountdown), videoLeft_);
  videoShownFrame_ = world().time().frameCount();
  video_->setActive(true);
}

void AdService::closeRewardedVideo() {
  if (!rewardedVideoShown()) return;
  // update() ends the video itself once the time is out, so closing it with time left reports
  // false.
  finishVideo(videoLeft_ <= 0);
}

void AdService::finishVideo(bool watched) {
  video_->setActive(false);
  videoLeft_ = 0;
  // Set before the callback runs, so that a callback asking for another video at once meets the
  // reload wait.
  nextVideoReady_ = world().time().realtime() + std::max(0.0f, settings_.videoReloadSeconds);
  std::function<void(bool)> cb = std::move(videoCallback_);
  // Cleared explicitly, since a moved-from std::function is left in an unspecified state.
  videoCallback_ = nullptr;
  if (cb) cb(watched);
}

// --- bubble and store pages ---

void AdService::showMessageBubble(std::string message) {
  if (!active()) return;
  bubble_->show(tr(message));
}

void AdService::openPage(const char* what, const std::string& address) {
  if (!active()) return;
  // Printed for the player (or a test) to follow; an address is never handed to a shell.
  lastOpened_ = address;
  std::cout << "Open " << what << ": " << address << std::endl;
}

void AdService::openRatingPage() {
  openPage("the rating page", settings_.ratingPageAddress);
}
void AdService::openOtherGames() {
  openPage("our other games", settings_.otherGamesAddress);
}

// --- the clock ---

void AdService::update() {
  if (!active()) return;
  const double now = world().time().realtime();
  // A video on screen holds the interstitial back until it is over.
  if (interstitialPending_ && now >= interstitialDue_ && !rewardedVideoShown())
    showDueInterstitial();
  // The video plays from the frame after the request.
  if (rewardedVideoShown() && world().time().frameCount() > videoShownFrame_) {
    // Unscaled time, so the countdown does not depend on the game's time scale.
    videoLeft_ -= world().time().unscaledDeltaTime();
    // Kept above zero for the division below. With 5 seconds in total and 2 left the bar stands at
    // 0.6.
    const float total = std::max(settings_.videoSeconds, 0.001f);
    videoProgress_->setValueWithoutNotify(1.0f - std::max(videoLeft_, 0.0f) / total);
    videoCountdown_->text = countdownText(tr(kCountdown), videoLeft_);
    // Last in the frame, as the callback it runs may change the service's state.
    if (videoLeft_ <= 0) finishVideo(true);
  }
}

}  // namespace engine
