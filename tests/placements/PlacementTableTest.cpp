// Every moment of the game that asks the advertising service for something, played in the real
// game scene with a recording fake in place of the service: each moment makes its requests, in
// order, and no others (the screen change it starts included).
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdRequests.h"
#include "content/GameSetup.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/MessageBubble.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "menus/LevelLoader.h"
#include "menus/TouchZone.h"
#include "placements/RecordingAds.h"
#include "store/TempFolder.h"

namespace {

using game::AdRequests;
using placementstest::RecordingAds;
using Kind = RecordingAds::Kind;
using Log = std::vector<RecordingAds::Request>;

}  // namespace

namespace placementstest {
// Plays the game's screen changes in the real scene and compares the ad requests each one makes
// with an expected list. The fixture starts the game under a headless driver and gives the tests
// the TouchZone, whose methods stand for the player's button presses. requestsOf puts the
// recording port in place for one moment and the screen change it starts, then hands back the log;
// outside it, requests go to the live service. A moment starts from the screen the previous one
// left, so the order of steps matters. This printer sits in the request type's own namespace,
// where gtest finds it by argument-dependent lookup, so failures read as words.
void PrintTo(const RecordingAds::Request& r, std::ostream* os) {
  // Indexed by the numeric value of Kind, so the names must keep the order of that enum: Video is
  // 3 and picks "video".
  const char* names[] = {"show banner", "hide banner", "interstitial", "video",
                         "bubble",      "rating",      "other games"};
  *os << names[static_cast<int>(r.kind)];
  if (r.kind == Kind::Interstitial) *os << " " << r.delay << " s";
  if (!r.text.empty()) *os << " '" << r.text << "'";
}
}  // namespace placementstest

namespace {

const RecordingAds::Request kShow{Kind::ShowBanner};
const RecordingAds::Request kHide{Kind::HideBanner};
// Requests are compared field by field, delay included, so the delay tells a menu interstitial
// from the pause screen's 0.1 s one.
const RecordingAds::Request kMenuInterstitial{Kind::Interstitial, 0.2f};
const RecordingAds::Request kPauseInterstitial{Kind::Interstitial, 0.1f};

struct PlacementTable : ::testing::Test {
  TempFolder data;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessDriver> driver;
  RecordingAds ads;
  game::TouchZone* zone = nullptr;

  void SetUp() override {
    // Class-wide values, the ad state and the data folder are all set before start() builds a
    // world, so the game comes up with first-run values and an empty save.
    game::ClassWideState::resetToStartValues();
    AdRequests::ResetForTests();
    engine::setDataDirectoryOverride(data.path());
  }
  void TearDown() override {
    // The driver was built on the world, so it goes first; the folder override is lifted once both
    // are gone.
    driver.reset();
    world.reset();
    AdRequests::ResetForTests();
    engine::setDataDirectoryOverride({});
  }
  // Called by each test rather than from SetUp, because the test chooses here whether ads are on.
  void start(bool adsEnabled = true) {
    world = std::make_unique<engine::World>();
    world->screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = adsEnabled;
    content::registerGame(*world, settings);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    world->loadScene(0);
    // Loading takes frames to finish, so the driver steps until the game scene is the active one,
    // with a limit that turns a hang into a failure.
    ASSERT_TRUE(driver->stepUntil([&] { return world->activeSceneName() == "Game"; }, 10));
    driver->step(2);
    zone = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    ASSERT_TRUE(zone);
    // Screens the scene does not build yet get empty stand-ins, so each moment can tell them
    // apart.
    for (engine::Transform** root :
         {&zone->inGame, &zone->mainMenu, &zone->playerSelectionMenu, &zone->levelSelectMenu,
          &zone->instructionsMenu, &zone->pauseMenu, &zone->levelFailMenu, &zone->levelCompleteMenu,
          &zone->gameCompleteMenu, &zone->settingsMenu, &zone->exitMenu})
      if (!*root) {
        // The loop holds the addresses of TouchZone's own fields, so the assignment below fills
        // the null ones in place and leaves screens that already exist alone.
        engine::SceneObject& o = world->createObject("StandInScreen");
        o.setActive(false);
        *root = &o.transform();
      }
    settle();
  }
  // The level-complete screen's loader (added to the controller when the scene has none yet).
  game::LevelLoader* levelLoader() {
    // Reuses a loader the scene already has; a new one gets two steps to come up before the test
    // calls it.
    if (auto* l = world->findComponent<game::LevelLoader>()) return l;
    auto& l = zone->gameObject().addComponent<game::LevelLoader>();
    driver->step(2);
    return &l;
  }
  // Lets the screen change started by a moment run to its end.
  void settle() {
    // doorOpened can still be true from the previous change, so a few steps pass before it is
    // polled; otherwise the wait could end before the new change has begun.
    driver->step(3);
    ASSERT_TRUE(driver->stepUntil([&] { return zone->doorOpened; }, 600));
    driver->step(3);
  }
  // The requests one moment makes, with its screen change.
  template <class Moment>
  Log requestsOf(Moment moment) {
    AdRequests::SetPort(&ads);
    // Cleared per moment, so each expected list stands alone and does not build on the ones
    // before.
    ads.log.clear();
    moment();
    // Settling happens while the recorder is still in place, so requests made late in the screen
    // change are counted too.
    settle();
    Log log = ads.log;
    AdRequests::SetPort(nullptr);
    return log;
  }
};

TEST_F(PlacementTable, EveryMomentAsksForItsOwnAdsAndNoOthers) {
  start();
  game::TouchZone& z = *zone;
  // From the main menu through the garage and the level selection into the first level.
  EXPECT_EQ(requestsOf([&] { z.ClickPlayFromMenu(); }), (Log{kHide})) << "garage";
  EXPECT_EQ(requestsOf([&] { z.ClickPlayFromPlayerSelection(); }), (Log{kShow}))
      << "level selection";
  game::CakeFactory::iCurrentLevel = 0;
  EXPECT_EQ(requestsOf([&] { z.ClickLevel(); }), (Log{kHide})) << "first level start";
  EXPECT_EQ(requestsOf([&] { z.Pause(); }), (Log{kShow, kPauseInterstitial})) << "pause";
  EXPECT_EQ(requestsOf([&] { z.Resume(); }), (Log{kHide})) << "resume";
  // Called outside requestsOf, so this pause only sets up the screen and its own two requests stay
  // out of the restart's list.
  z.Pause();
  EXPECT_EQ(requestsOf([&] { z.ResetLevel(); }), (Log{kMenuInterstitial, kHide})) << "restart";
  z.Pause();
  EXPECT_EQ(requestsOf([&] { z.ClickSettingsFromPause(); }), (Log{kShow})) << "settings";
  EXPECT_EQ(requestsOf([&] { z.ExitSettings(); }), (Log{kHide})) << "back to the pause screen";
  // The log keeps repeats: the banner is asked for once before and once after the interstitial,
  // and both must be there.
  EXPECT_EQ(requestsOf([&] { z.ClickHome(); }), (Log{kShow, kMenuInterstitial, kShow})) << "home";
  EXPECT_EQ(requestsOf([&] { z.ClickInstructions(); }), (Log{kShow})) << "help";
  EXPECT_EQ(requestsOf([&] { z.CloseInstructions(); }), (Log{kShow})) << "home again";
  EXPECT_EQ(requestsOf([&] { z.ClickSettings(); }), (Log{kShow})) << "settings from home";
  EXPECT_EQ(requestsOf([&] { z.ExitSettings(); }), (Log{kShow, kMenuInterstitial, kShow}))
      << "settings back home";
  EXPECT_EQ(requestsOf([&] { z.DisplayExitMenu(); }), (Log{kHide})) << "exit dialogue";
  EXPECT_EQ(requestsOf([&] { z.CloseExitMenu(); }), Log{}) << "STAY asks for no banner";
  EXPECT_EQ(requestsOf([&] { z.ResetRider(); }), (Log{kHide})) << "forgetting the rider";
  EXPECT_EQ(requestsOf([&] { z.ClickGarage(); }), (Log{kMenuInterstitial, kHide}))
      << "garage button";
  EXPECT_EQ(requestsOf([&] { z.ClickRate(); }), (Log{{Kind::Rating}}));
  EXPECT_EQ(requestsOf([&] { z.ClickMoreGames(); }), (Log{{Kind::OtherGames}}));
}

TEST_F(PlacementTable, LevelStartsAskForAnInterstitialFromTheFourthOfTheInstallationOn) {
  start();
  game::CakeFactory::iCurrentLevel = 0;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    // Starts 1 to 3 of the fresh save give just the hide; starts 4 to 6 put a menu interstitial in
    // front of it.
    const Log expected = n >= 4 ? Log{kMenuInterstitial, kHide} : Log{kHide};
    EXPECT_EQ(requestsOf([&] { zone->ClickLevel(); }), expected);
  }
  // Past 99 the count stays and every start asks.
  world->system<engine::KeyValueStore>().setInt(game::TouchZone::kLevelTimesKey, 99);
  EXPECT_EQ(requestsOf([&] { zone->ClickLevel(); }), (Log{kMenuInterstitial, kHide}));
  EXPECT_EQ(world->system<engine::KeyValueStore>().getInt(game::TouchZone::kLevelTimesKey), 99);
}

TEST_F(PlacementTable, TheFailScreenShowsNoBannerAndTheCompleteScreenDoes) {
  start();
  game::CakeFactory::iCurrentLevel = 2;
  requestsOf([&] { zone->ClickLevel(); });
  // The 600 steps run inside the moment, so a banner asked for long after the failure would still
  // be recorded.
  const Log failed = requestsOf([&] {
    zone->DisplayLevelFailed();
    driver->step(600);
  });
  EXPECT_EQ(failed, Log{}) << "fail screen";
  // Called for its effect and its settling; the returned list is dropped and the log is cleared
  // again before the completion is recorded.
  requestsOf([&] { zone->ResetLevel(); });
  const Log completed = requestsOf([&] {
    zone->DisplayLevelComplete();
    driver->step(600);
  });
  EXPECT_EQ(completed, (Log{kShow})) << "complete screen";

  // On to the next level: two interstitials asked in one frame (the step's and the level
  // start's, from the fourth start on) give one interstitial on the live service.
  world->system<engine::KeyValueStore>().setInt(game::TouchZone::kLevelTimesKey, 10);
  game::LevelLoader* loader = levelLoader();
  AdRequests::SetPort(&ads);
  ads.log.clear();
  loader->LoadLevel_Next();
  // Read straight after the call with no step in between, so all four requests come from within
  // LoadLevel_Next. The last two are the pair a level start gives from the fourth on.
  EXPECT_EQ(ads.log, (Log{kHide, kMenuInterstitial, kMenuInterstitial, kHide}));
  AdRequests::SetPort(nullptr);
}

TEST_F(PlacementTable, OneInterstitialForTheNextLevelStepOnTheLiveService) {
  start();
  world->system<engine::KeyValueStore>().setInt(game::TouchZone::kLevelTimesKey, 10);
  game::CakeFactory::iCurrentLevel = 2;
  game::LevelLoader* loader = levelLoader();
  engine::AdService& service = *engine::AdService::instance();
  int shown = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame == 0) loader->LoadLevel_Next();
    const bool before = service.interstitialShown();
    driver->step(1);
    // Counts changes from hidden to shown, not frames, so one interstitial that stays up counts
    // once.
    if (!before && service.interstitialShown()) {
      ++shown;
      // Closed as soon as it is counted, so a second one waiting behind it could show and raise
      // the count to 2.
      service.closeInterstitial();
    }
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(PlacementTable, WithoutAdsNoMomentShowsAnything) {
  start(false);
  engine::AdService& service = *engine::AdService::instance();
  game::TouchZone& z = *zone;
  int seen = 0;
  // Watches the live service rather than the log, frame by frame, so an ad that appears briefly
  // and goes again within the 60 steps is still noticed.
  auto watch = [&](auto moment) {
    moment();
    for (int i = 0; i < 60; ++i) {
      driver->step(1);
      if (service.bannerShown() || service.interstitialPending() || service.interstitialShown())
        ++seen;
    }
    settle();
  };
  watch([&] { z.ClickPlayFromMenu(); });
  watch([&] { z.ClickPlayFromPlayerSelection(); });
  game::CakeFactory::iCurrentLevel = 0;
  // With 10 starts on record a level start would ask for an interstitial if ads were on, so the
  // silence below means something.
  world->system<engine::KeyValueStore>().setInt(game::TouchZone::kLevelTimesKey, 10);
  watch([&] { z.ClickLevel(); });
  watch([&] { z.Pause(); });
  watch([&] { z.ResetLevel(); });
  z.Pause();
  watch([&] { z.ClickHome(); });
  watch([&] { z.ClickGarage(); });
  EXPECT_EQ(seen, 0);
  // The video button is answered "not ready".
  bool paid = false;
  AdRequests::ShowRewardedVideo([&paid](bool) { paid = true; });
  driver->step(1);
  EXPECT_EQ(service.messageBubble()->text(), AdRequests::kNotReadyMessage);
  driver->step(600);
  EXPECT_FALSE(paid);
}

}  // namespace
