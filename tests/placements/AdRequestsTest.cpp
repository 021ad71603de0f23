// The game's side of the advertising service: the placements, the one-interstitial rule, the
// store pages from the game's settings, and --no-ads turning everything off for good.
#include <gtest/gtest.h>

#include "ads/AD_Banner.h"
#include "ads/AD_Interstitial.h"
#include "ads/AdConfig.h"
#include "ads/AdRequests.h"
#include "engine/ads/AdService.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "placements/RecordingAds.h"
#include "shared/Tags.h"

namespace {

using game::AdRequests;
using placementstest::RecordingAds;
using Kind = RecordingAds::Kind;

// Drives the game's static advertising calls and checks where they end up, either in a recording
// port that only logs or in the live AdService, which answers when the port is null. A test builds
// a world, calls SetUp with ads on or off, and runs a frame before it looks at components or the
// service. What AdRequests remembers is not tied to one world, so the fixture resets it before and
// after each test. Time passes only through frames, so delays are crossed by running enough of
// them.
class AdPlacements : public ::testing::Test {
 protected:
  void SetUp() override { AdRequests::ResetForTests(); }
  void TearDown() override { AdRequests::ResetForTests(); }
  void seconds(engine::World& w, float s) {
    // Adding 0.5 before the cast rounds to the nearest whole frame, since the cast truncates: 0.1
    // s gives 6 frames and 0.2 s gives 12.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) w.runFrame(1.0f / 60.0f);
  }
};

TEST_F(AdPlacements, ThePlacementsSitOnTheMainCameraAndAskTheService) {
  engine::World world;
  engine::SceneObject& camera = world.createObject("Main Camera");
  camera.setTag(game::Tags::mainCamera);
  // The camera exists and has its tag before this call. The test adds neither ad component itself,
  // so finding both below shows that they were put there for it.
  AdRequests::SetUp(world, true);
  world.runFrame(1.0f / 60.0f);
  auto* banner = camera.getComponent<game::AD_Banner>();
  auto* interstitial = camera.getComponent<game::AD_Interstitial>();
  ASSERT_TRUE(banner);
  ASSERT_TRUE(interstitial);
  EXPECT_FALSE(interstitial->adID.empty());

  RecordingAds ads;
  AdRequests::SetPort(&ads);
  banner->ShowAd();
  banner->HideAd();
  banner->HandleAdLoaded(nullptr, {});
  interstitial->LoadInterstitialAd();  // the fail screen's call: asks for nothing
  interstitial->HandleAdClosed(nullptr, {});
  // The comparison is exact in order and length: five calls were made and two requests are
  // expected, so the interstitial load and both handlers must log nothing.
  EXPECT_EQ(ads.log, (std::vector<RecordingAds::Request>{{Kind::ShowBanner}, {Kind::HideBanner}}));

  // And through the live service: the banner shows at the top and goes again.
  AdRequests::SetPort(nullptr);
  engine::AdService& service = *engine::AdService::instance();
  banner->ShowAd();
  EXPECT_TRUE(service.bannerShown());
  banner->HideAd();
  banner->HideAd();  // hiding a hidden banner does nothing
  EXPECT_FALSE(service.bannerShown());
  interstitial->LoadInterstitialAd();
  // One second is well past the 0.2 s menu delay, so a request made by mistake would have had time
  // to become visible.
  seconds(world, 1);
  EXPECT_FALSE(service.interstitialPending());
  EXPECT_FALSE(service.interstitialShown());
  EXPECT_FALSE(service.bannerShown());
}

TEST_F(AdPlacements, TwoInterstitialsAskedInOneFrameShowOnce) {
  engine::World world;
  AdRequests::SetUp(world, true);
  world.runFrame(1.0f / 60.0f);
  engine::AdService& service = *engine::AdService::instance();
  // Both requests come before the next frame, so the second arrives while the first is still
  // waiting out its delay.
  AdRequests::ShowInterstitial(AdRequests::kMenuInterstitialDelay);
  AdRequests::ShowInterstitial(AdRequests::kMenuInterstitialDelay);
  seconds(world, 0.1f);
  EXPECT_FALSE(service.interstitialShown()) << "0.2 s of real time first";
  // Twelve more frames bring the total to 0.3 s, past the delay.
  seconds(world, 0.2f);
  EXPECT_TRUE(service.interstitialShown());
  // The first one is closed before the long wait, so a second one left in the queue would be free
  // to appear and fail the checks below.
  service.closeInterstitial();
  seconds(world, 1);
  EXPECT_FALSE(service.interstitialShown());
  EXPECT_FALSE(service.interstitialPending());
}

TEST_F(AdPlacements, StorePagesAreTheGamesOwnAddressesAndArePrintedOnly) {
  EXPECT_TRUE(engine::AdSettings{}.ratingPageAddress.empty()) << "no address built into engine";
  EXPECT_TRUE(engine::AdSettings{}.otherGamesAddress.empty());
  engine::World world;
  AdRequests::SetUp(world, true);
  world.runFrame(1.0f / 60.0f);
  testing::internal::CaptureStdout();
  AdRequests::OpenRatingPage();
  // Copied now, because the service remembers just the last page and the next call replaces it.
  const std::string rating = engine::AdService::instance()->lastOpenedPage();
  AdRequests::OpenOtherGames();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(rating, game::AdConfig::kRatingPageAddress);
  EXPECT_EQ(engine::AdService::instance()->lastOpenedPage(), game::AdConfig::kOtherGamesAddress);
  EXPECT_NE(out.find(game::AdConfig::kRatingPageAddress), std::string::npos);
  EXPECT_NE(out.find(game::AdConfig::kOtherGamesAddress), std::string::npos);
}

TEST_F(AdPlacements, TheHouseAdsCarryTheGamesOwnWords) {
  EXPECT_TRUE(engine::AdSettings{}.copy.banner.empty()) << "no ad copy built into the engine";
  engine::World world;
  AdRequests::SetUp(world, true);
  world.runFrame(1.0f / 60.0f);
  // No banner has been asked for in this test, so the panel and its text have to exist before the
  // first show.
  engine::SceneObject* line = engine::AdService::instance()->bannerPanel()->find("Text");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getComponent<engine::Label>()->text,
            "THROTTLE YARD  -  20 yards of ramps, barrels and trains. Ride them all!");
  const engine::AdCopy& copy = engine::AdService::instance()->settings().copy;
  EXPECT_EQ(copy.interstitialHeadline, "THROTTLE YARD");
  EXPECT_EQ(copy.videoHeadline, "THROTTLE YARD");
  EXPECT_EQ(copy.interstitialTagline, "Twenty yards. Three riders. One throttle.");
  EXPECT_EQ(copy.interstitialPitch, "Collect every star, unlock the garage, beat the trains.");
}

TEST_F(AdPlacements, NoAdsShowsNothingForGoodAndVideosAreNeverReady) {
  engine::World world;
  engine::SceneObject& camera = world.createObject("Main Camera");
  camera.setTag(game::Tags::mainCamera);
  AdRequests::SetUp(world, false);
  // A later set-up (the game scene built again) cannot turn them back on.
  AdRequests::SetUp(world, true);
  world.runFrame(1.0f / 60.0f);
  engine::AdService& service = *engine::AdService::instance();

  bool called = false;
  camera.getComponent<game::AD_Banner>()->ShowAd();
  AdRequests::ShowBanner();
  AdRequests::ShowInterstitial(0.2f);
  AdRequests::ShowInterstitial(0.1f);
  // The lambda ignores its argument, so the flag would turn true for either answer, reward or no
  // reward.
  AdRequests::ShowRewardedVideo([&called](bool) { called = true; });
  world.runFrame(1.0f / 60.0f);
  EXPECT_EQ(service.messageBubble()->text(), AdRequests::kNotReadyMessage);
  // 480 frames, far beyond both delays asked for above, so a late show would be caught.
  seconds(world, 8);
  EXPECT_FALSE(service.bannerShown());
  EXPECT_FALSE(service.interstitialPending());
  EXPECT_FALSE(service.interstitialShown());
  EXPECT_FALSE(service.rewardedVideoShown());
  EXPECT_FALSE(called);

  // Nothing but the "not ready" answer reaches the service.
  RecordingAds ads;
  AdRequests::SetPort(&ads);
  AdRequests::ShowBanner();
  AdRequests::HideBanner();
  AdRequests::ShowInterstitial(0.2f);
  AdRequests::ShowRewardedVideo([&called](bool) { called = true; });
  // With ads off, even the hide request is dropped before the port; the video request alone gets
  // through, turned into a message.
  EXPECT_EQ(ads.log,
            (std::vector<RecordingAds::Request>{{Kind::Bubble, 0, AdRequests::kNotReadyMessage}}));
  EXPECT_FALSE(called);
}

}  // namespace
