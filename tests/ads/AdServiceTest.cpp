// The house-ad service through the frame loop: one persistent instance, interstitials due in
// real seconds, the rewarded video's three endings, the off switch and the store pages.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Gives each test a world of its own, with a 1280 by 720 screen for the panels to be laid out on
// and one service with default settings. The service goes when the world does, so the pointer is
// good for the whole test.
struct AdTest : ::testing::Test {
  World world;
  AdService* ads = nullptr;
  void SetUp() override {
    world.setHeadless(true);
    world.screen() = {1280, 720};
    ads = &AdService::create(world);
  }
  // At the default step 20 frames make one second, which is how the tests below turn frame counts
  // into times.
  void frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }
  // Presses and releases at the control's centre on the screen, so whatever panel lies on top
  // there gets the click. It runs one frame itself, which moves the service's timers on by 0.05 s.
  // A failed assertion leaves only this helper, not the calling test.
  void click(const SceneObject& control) {
    auto c = world.system<UiSystem>().screenCenterOf(control);
    ASSERT_TRUE(c.has_value()) << control.name();
    world.input().queuePointer({1, PointerPhase::Down, *c});
    world.input().queuePointer({1, PointerPhase::Up, *c});
    world.runFrame(0.05f);
  }
  // Empty both when there is no bubble and when it is hidden, so a test can compare with "" in
  // either case.
  std::string bubbleText() const {
    MessageBubble* b = ads->messageBubble();
    return b && b->isShowing() ? b->text() : std::string();
  }
};

// Does without the fixture, whose world would already hold a service when the first check expects
// none.
TEST(AdServiceLifetime, OneInstanceSurvivesSceneLoadsAndDuplicatesRemoveThemselves) {
  EXPECT_EQ(AdService::instance(), nullptr);
  {
    World world;
    world.registerScene(0, "Start", [](World& w) {
      // Every load of this scene brings a service of its own.
      w.createObject("Ads").addComponent<AdService>();
      w.createObject("Menu");
    });
    world.registerScene(1, "Game", [](World& w) { w.createObject("Level"); });
    world.loadScene(0);
    AdService* first = AdService::instance();
    ASSERT_NE(first, nullptr);
    // The banner serves as a mark: if it is still shown after two scene loads, the surviving
    // service kept its state and was not built anew.
    first->showBanner();
    world.runFrame(0.02f);
    world.loadScene(1);
    world.runFrame(0.02f);
    world.loadScene(0);  // a second service arrives, sees the first and goes
    world.runFrame(0.02f);
    EXPECT_EQ(AdService::instance(), first);
    EXPECT_EQ(world.findComponents<AdService>().size(), 1u);
    EXPECT_TRUE(first->bannerShown());
    EXPECT_EQ(&AdService::create(world), first);
  }
  // Gone with its world: requests are then dropped by their callers.
  EXPECT_EQ(AdService::instance(), nullptr);
}

// Screen y grows downwards, so a rectangle starting at y 0 and spanning x 0 to 1280 is a
// full-width strip at the top edge.
TEST_F(AdTest, BannerShowsAcrossTheTopUntilHidden) {
  ads->hideBanner();  // hiding a hidden banner does nothing
  EXPECT_FALSE(ads->bannerShown());
  ads->showBanner(BannerPosition::Top);
  frames(1);
  ASSERT_TRUE(ads->bannerShown());
  auto r = world.system<UiSystem>().screenRectOf(*ads->bannerPanel());
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->min.x, 0, 1e-3);
  EXPECT_NEAR(r->max.x, 1280, 1e-3);
  EXPECT_NEAR(r->min.y, 0, 1e-3);
  ads->hideBanner();
  frames(1);
  EXPECT_FALSE(ads->bannerShown());
}

TEST_F(AdTest, ThePanelsCarryTheSettingsCopyAndFollowNewSettings) {
  auto words = [&](SceneObject* panel, const char* path) {
    SceneObject* o = panel ? panel->find(path) : nullptr;
    Label* l = o ? o->getComponent<Label>() : nullptr;
    return l ? l->text : std::string("<none>");
  };
  EXPECT_EQ(words(ads->bannerPanel(), "Text"), "") << "the engine writes no ad of its own";
  EXPECT_EQ(words(ads->videoPanel(), "Stripe/Tagline"), "Watch to the end for your reward.");
  AdSettings s = ads->settings();
  // Filled by position: banner, interstitial headline, tagline and pitch, then the video's
  // headline and tagline. Six different texts show up any mix-up between labels.
  s.copy = {"a banner", "a headline", "a tagline", "a pitch", "a video", "watch it"};
  ads->setSettings(s);
  EXPECT_EQ(words(ads->bannerPanel(), "Text"), "a banner");
  EXPECT_EQ(words(ads->interstitialPanel(), "Stripe/Headline"), "a headline");
  EXPECT_EQ(words(ads->interstitialPanel(), "Stripe/Tagline"), "a tagline");
  EXPECT_EQ(words(ads->interstitialPanel(), "Pitch"), "a pitch");
  EXPECT_EQ(words(ads->videoPanel(), "Stripe/Headline"), "a video");
  EXPECT_EQ(words(ads->videoPanel(), "Stripe/Tagline"), "watch it");
}

// The delay of 0.1 s falls between the checks: one frame makes 0.05 s, three make 0.15 s. No check
// sits on the due time itself, where rounding could decide.
TEST_F(AdTest, InterstitialIsDueInRealTimeEvenAtTimeScaleZero) {
  world.time().setTimeScale(0);  // the pause screen asks for one 0.1 s later
  ads->showInterstitial(0.1f);
  EXPECT_TRUE(ads->interstitialPending());
  frames(1);
  EXPECT_FALSE(ads->interstitialShown());
  frames(2);  // 0.15 s of real time
  EXPECT_TRUE(ads->interstitialShown());
  EXPECT_FALSE(ads->interstitialPending());
  click(*ads->interstitialCloseButton());
  EXPECT_FALSE(ads->interstitialShown());
}

TEST_F(AdTest, ALaterRequestReplacesThePendingDueTime) {
  // The callbacks add 1 and 10, so the sum tells which ran and how often: 10 means the second one
  // once, while 11 would mean both.
  int closed = 0;
  ads->showInterstitial(0.2f, [&] { closed += 1; });
  frames(2);                                           // 0.1 s
  ads->showInterstitial(0.5f, [&] { closed += 10; });  // now due at 0.6 s
  EXPECT_NEAR(ads->interstitialDueAt(), world.time().realtime() + 0.5, 1e-6);
  frames(4);  // 0.3 s: the first due time has passed
  EXPECT_FALSE(ads->interstitialShown());
  frames(7);  // 0.65 s
  EXPECT_TRUE(ads->interstitialShown());
  frames(20);
  EXPECT_FALSE(ads->interstitialPending());  // only one was shown
  ads->closeInterstitial();
  EXPECT_EQ(closed, 10);
  frames(20);
  EXPECT_FALSE(ads->interstitialShown());

  // Two requests in one frame (next level, then the level start): the second one wins.
  ads->showInterstitial(0.2f);
  ads->showInterstitial(0.2f);
  frames(5);
  EXPECT_TRUE(ads->interstitialShown());
}

// The same click is made twice on a button in the middle of the screen. With the panel open it
// must not reach the button; after closing it must, which proves that the click was aimed properly
// in the first place.
TEST_F(AdTest, TheInterstitialPanelCoversTheGamesControls) {
  SceneObject& hud = world.createObject("Hud");
  hud.addComponent<UiRoot>();
  SceneObject& pause = world.createObject("Pause", &hud);
  pause.addComponent<UiRect>(glm::vec2(200, 200));
  int presses = 0;
  pause.addComponent<Button>().onPress = [&] { ++presses; };
  ads->showInterstitial(0);
  frames(2);
  ASSERT_TRUE(ads->interstitialShown());
  click(pause);
  EXPECT_EQ(presses, 0);
  ads->closeInterstitial();
  click(pause);
  EXPECT_EQ(presses, 1);
}

TEST_F(AdTest, RewardedVideoWatchedToTheEndReportsTrueOnce) {
  // Collecting the results in a list checks both their value and their number.
  std::vector<bool> results;
  ads->showRewardedVideo([&](bool watched) { results.push_back(watched); });
  ASSERT_TRUE(ads->rewardedVideoShown());
  world.time().setTimeScale(0);  // counts down in real time
  frames(99);                    // 4.95 s of the 5
  EXPECT_TRUE(results.empty());
  frames(1);
  ASSERT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(ads->rewardedVideoShown());
  // Two more seconds, in which a second report would show up.
  frames(40);
  EXPECT_EQ(results.size(), 1u);
}

// The video is closed about one second in. The 200 frames after that run 10 s, well past the point
// where it would have ended, so a countdown left running would add a second result.
TEST_F(AdTest, RewardedVideoClosedEarlyReportsFalse) {
  std::vector<bool> results;
  ads->showRewardedVideo([&](bool watched) { results.push_back(watched); });
  frames(20);
  click(*ads->videoCloseButton());
  ASSERT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(ads->rewardedVideoShown());
  frames(200);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(bubbleText(), "");  // closing early shows no message
}

TEST(AdServiceVideo, NoVideoReadyShowsTheMessageAndNeverCallsBack) {
  struct Case {
    const char* name;
    bool available;
    float reload;
    bool busy;
  };
  const Case cases[] = {{"none available", false, 0, false},
                        {"still reloading", true, 30, false},
                        {"already playing", true, 0, true}};
  for (const Case& c : cases) {
    // create hands back a service that is still alive, so each case needs the previous world gone
    // before its own settings can take effect.
    World w;
    w.setHeadless(true);
    AdSettings s;
    s.videosAvailable = c.available;
    s.videoReloadSeconds = c.reload;
    AdService& service = AdService::create(w, s);
    w.runFrame(0.05f);
    int calls = 0;
    // Starting a video and closing it at once begins the 30 s reload. The loop below covers only
    // 10 s, so the reload is not over when the test ends.
    if (c.reload > 0) service.showRewardedVideo([](bool) {}), service.closeRewardedVideo();
    // This video lasts 5 s and ends inside the 10 s loop. The refused request must stay unanswered
    // even then, and is not queued behind it.
    if (c.busy) service.showRewardedVideo([](bool) {});
    service.showRewardedVideo([&](bool) { ++calls; });
    for (int i = 0; i < 200; ++i) w.runFrame(0.05f);
    EXPECT_EQ(calls, 0) << c.name;
    // Reads the text directly, not through isShowing, because the bubble has hidden itself long
    // before these 10 s are over.
    EXPECT_EQ(service.messageBubble()->text(), AdService::kNotReadyMessage) << c.name;
  }
}

TEST_F(AdTest, TheMessageBubbleShowsTheTextAndGoesByItself) {
  ads->showMessageBubble("YOU HAVE GOT '200'$.");
  EXPECT_EQ(bubbleText(), "YOU HAVE GOT '200'$.");
  SceneObject* text = ads->messageBubble()->gameObject().find("Text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getComponent<Label>()->text, "YOU HAVE GOT '200'$.");
  // Five seconds, by which time the bubble must have gone with nobody closing it.
  frames(100);
  EXPECT_EQ(bubbleText(), "");
}

TEST_F(AdTest, SwitchedOffTheServiceIgnoresEverything) {
  ads->showBanner();
  // Still pending when the service is switched off. The 200 frames at the end pass its due time
  // too, so this checks that earlier requests are dropped as well as later ones.
  ads->showInterstitial(1.0f);
  AdSettings off = ads->settings();
  off.enabled = false;
  ads->setSettings(off);
  EXPECT_FALSE(ads->bannerShown());
  int calls = 0;
  ads->showBanner();
  ads->showInterstitial(0.1f);
  ads->showRewardedVideo([&](bool) { ++calls; });
  ads->showMessageBubble("hello");
  testing::internal::CaptureStdout();
  ads->openRatingPage();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  frames(200);
  EXPECT_FALSE(ads->bannerShown());
  EXPECT_FALSE(ads->interstitialShown());
  EXPECT_FALSE(ads->rewardedVideoShown());
  EXPECT_EQ(bubbleText(), "");
  EXPECT_EQ(calls, 0);
}

// Switching off half a second into the video must answer the waiting caller with false. No frame
// runs between setSettings and the check, so the callback has to come from within that call.
TEST_F(AdTest, TurningTheServiceOffMidVideoEndsItUnwatched) {
  std::vector<bool> results;
  ads->showRewardedVideo([&](bool watched) { results.push_back(watched); });
  frames(10);
  AdSettings off = ads->settings();
  off.enabled = false;
  ads->setSettings(off);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(ads->rewardedVideoShown());
}

TEST_F(AdTest, StorePagesArePrintedNeverRun) {
  AdSettings s = ads->settings();
  // An address with shell syntax in it is only ever printed.
  s.ratingPageAddress = "https://example.test/rate?id=1;touch /tmp/ty_ads_pwned";
  ads->setSettings(s);
  testing::internal::CaptureStdout();
  ads->openRatingPage();
  ads->openOtherGames();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(s.ratingPageAddress), std::string::npos);
  EXPECT_NE(out.find(s.otherGamesAddress), std::string::npos);
  // Both pages were opened, and the later one is remembered.
  EXPECT_EQ(ads->lastOpenedPage(), s.otherGamesAddress);
  // The shell's test command exits with 1 if the file exists, and system returns that status as 1
  // << 8, or 256. Any other value means the touch in the address was not found to have run.
  EXPECT_NE(std::system("test ! -e /tmp/ty_ads_pwned"), 1 << 8);
}

}  // namespace
