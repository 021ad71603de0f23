// The house ads speak the player's language, as every screen does: the banner, the
// interstitial, the rewarded video's tagline and countdown, and the "not ready" message; a
// language chosen while the game runs shows the next time a panel comes up.
#include <gtest/gtest.h>

#include <string>

#include "scene/LiveGame.h"

#include "ads/AdConfig.h"
#include "engine/ads/AdService.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "menus/Catalogue.h"

namespace {

std::string labelOf(engine::SceneObject* panel, const char* path) {
  engine::SceneObject* o = panel ? panel->find(path) : nullptr;
  auto* label = o ? o->getComponentInChildren<engine::Label>() : nullptr;
  return label ? label->text : "(no label " + std::string(path) + ")";
}

TEST(AdLanguage, TheAdsCopyCountdownAndMessagesAreInTheLanguageInUse) {
  LiveGame live;
  engine::AdService* ads = engine::AdService::instance();
  ASSERT_NE(ads, nullptr);
  game::Catalogue::choose(*live.world, 1);  // German

  ads->showBanner();
  EXPECT_EQ(labelOf(ads->bannerPanel(), "Text"),
            "THROTTLE YARD  -  20 Höfe mit Rampen, Fässern und Zügen. Fahr sie alle!");
  ads->hideBanner();

  ads->showRewardedVideo([](bool) {});
  ASSERT_TRUE(ads->rewardedVideoShown());
  EXPECT_EQ(labelOf(ads->videoPanel(), "Stripe/Tagline"),
            "Schau bis zum Ende für deine Belohnung.");
  EXPECT_EQ(labelOf(ads->videoPanel(), "Countdown").rfind("Belohnung in ", 0), 0u)
      << labelOf(ads->videoPanel(), "Countdown");
  live.driver->step(2);
  EXPECT_EQ(labelOf(ads->videoPanel(), "Countdown").rfind("Belohnung in ", 0), 0u)
      << "the countdown stays German as it runs";
  ads->closeRewardedVideo();

  ads->showMessageBubble(engine::AdService::kNotReadyMessage);
  EXPECT_EQ(ads->messageBubble()->text(), "Das Video ist noch nicht bereit!");

  // Chosen on the settings screen while the game runs: the next panel shown is in it.
  game::Catalogue::choose(*live.world, 3);  // French
  ads->showInterstitial(0);
  live.driver->step(2);
  ASSERT_TRUE(ads->interstitialShown());
  EXPECT_EQ(labelOf(ads->interstitialPanel(), "Stripe/Tagline"),
            "Vingt parcs. Trois pilotes. Un seul gaz.");
  EXPECT_EQ(labelOf(ads->interstitialPanel(), "Pitch"),
            "Ramasse chaque étoile, ouvre le garage, bats les trains.");
  ads->closeInterstitial();
  game::Catalogue::choose(*live.world, 0);
}

}  // namespace
