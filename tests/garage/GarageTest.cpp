// The rider garage as the player meets it: opening it, looking through the riders, buying with
// the saved money, choosing, the video reward, and the end-of-level hint and notices that lead
// there.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/CakeFactory.h"
#include "garage/GarageRig.h"
#include "progress/GarageBlink.h"
#include "progress/UnlockStunt.h"
#include "scene/LiveGame.h"
#include "shared/ClassWideState.h"
#include "store/TempFolder.h"

namespace {

using game::CakeFactory;
using game::GarageBlink;
using garagetest::GarageRig;
using garagetest::RecordingAds;
using garagetest::shown;

class Garage : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ClassWideState::resetToStartValues();
    game::AdRequests::ResetForTests();
    engine::setDataDirectoryOverride(folder.path());
  }
  void TearDown() override {
    game::AdRequests::ResetForTests();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  // What the saved file holds, read by a store of its own.
  int32_t onDisk(const char* key, int32_t fallback = -99) {
    engine::KeyValueStore disk;
    disk.open(folder / engine::KeyValueStore::kFileName);
    return disk.getInt(key, fallback);
  }

  TempFolder folder;
};

TEST_F(Garage, FirstOpeningShowsTheFreeRiderOwnedWithNobodyChosen) {
  GarageRig rig(folder.path());
  rig.openGarage();
  game::PlayerSelection& g = *rig.garage;
  EXPECT_EQ(g.iCurRiderCount, 0);
  EXPECT_EQ(CakeFactory::iSelectedRider, -1);
  EXPECT_TRUE(shown(g.selectedImg));
  EXPECT_TRUE(shown(g.ownedImg));
  EXPECT_TRUE(shown(g.playButton));
  EXPECT_FALSE(shown(g.buyButton));
  EXPECT_FALSE(shown(g.lockImg));
  // No price: the label holds the prefix and 0 but is hidden.
  EXPECT_EQ(g.bikePrice->text, "   0");
  EXPECT_FALSE(g.bikePrice->enabled());
  EXPECT_FALSE(g.riderLeft->enabled());
  EXPECT_TRUE(g.riderRight->enabled());
  EXPECT_TRUE(shown(g.bikeSpecs[0]));
  EXPECT_FALSE(shown(g.bikeSpecs[1]));
  EXPECT_EQ(g.totalMoney->text, "   0");
  // The stand came up with the screen, and its camera sees it through the window only.
  EXPECT_TRUE(rig.parts.stand->activeInHierarchy());
  EXPECT_GT(rig.parts.camera->viewport.x, 0.0f);
  EXPECT_LT(rig.parts.camera->viewport.width, 1.0f);
  rig.closeGarage();
  EXPECT_FALSE(rig.parts.stand->activeInHierarchy());
}

TEST_F(Garage, BuyingNeedsTheWholePriceAndSavesAtOnce) {
  struct Case {
    int32_t money;
    bool bought;
  };
  for (const Case c : {Case{4000, true}, Case{3999, false}}) {
    SCOPED_TRACE(c.money);
    game::ClassWideState::resetToStartValues();
    TempFolder data;
    GarageRig rig(data.path());
    rig.setMoney(c.money);
    rig.prefs->Save();
    rig.levelData->iBikeSpeed = {25, 31, 38};
    rig.openGarage();
    game::PlayerSelection& g = *rig.garage;
    g.NextRider();
    rig.frame();
    ASSERT_EQ(g.iCurRiderCount, 1);
    g.Buy();
    engine::KeyValueStore disk;
    disk.open(data / engine::KeyValueStore::kFileName);
    if (c.bought) {
      EXPECT_EQ(rig.prefs->GetTotalMoney(), 0);
      EXPECT_TRUE(rig.prefs->GetRiderOwnedStatus(1));
      EXPECT_TRUE(g.bOwned[1]);
      EXPECT_EQ(CakeFactory::iSelectedRider, 1);
      EXPECT_EQ(rig.levelData->iCurrentBikeSpeed, 31) << "the new rider's bike speed";
      EXPECT_EQ(g.totalMoney->text, "   0");
      EXPECT_TRUE(rig.select->isPlaying());
      EXPECT_TRUE(shown(g.selectedImg));
      EXPECT_FALSE(shown(g.ownedImg));
      EXPECT_FALSE(shown(g.buyButton));
      EXPECT_FALSE(shown(g.lockImg));
      EXPECT_FALSE(shown(g.noMoney));
      // Flushed with the purchase, not at some later save.
      EXPECT_EQ(disk.getInt("bRiderOwned1", -1), 1);
      EXPECT_EQ(disk.getInt("iTotalMoney", -1), 0);
      // The new rider celebrates: fireworks for 1.4 s, then standing again.
      EXPECT_TRUE(shown(g.fireworksL));
      EXPECT_TRUE(shown(g.fireworksR));
      rig.seconds(1.5f);
      EXPECT_FALSE(shown(g.fireworksL));
      EXPECT_FALSE(shown(g.fireworksR));
      // Buying the same rider again costs nothing more.
      rig.setMoney(5000);
      g.Buy();
      EXPECT_EQ(rig.prefs->GetTotalMoney(), 5000);
    } else {
      EXPECT_TRUE(shown(g.noMoney));
      rig.frame();
      EXPECT_TRUE(rig.noMoney->isPlaying()) << "the notice sounds";
      // It hides itself after a second, and a second try brings it back with its sound.
      rig.seconds(1.2f);
      EXPECT_FALSE(shown(g.noMoney));
      rig.noMoney->stop();
      g.Buy();
      rig.frame();
      EXPECT_TRUE(shown(g.noMoney));
      EXPECT_TRUE(rig.noMoney->isPlaying());
      rig.seconds(0.5f);
      g.Buy();
      rig.seconds(0.7f);
      EXPECT_TRUE(shown(g.noMoney)) << "every try shows it for a whole second";
      rig.seconds(0.5f);
      EXPECT_FALSE(shown(g.noMoney));
      EXPECT_EQ(rig.prefs->GetTotalMoney(), 3999);
      EXPECT_FALSE(rig.prefs->GetRiderOwnedStatus(1));
      EXPECT_EQ(CakeFactory::iSelectedRider, -1);
      EXPECT_EQ(rig.levelData->iCurrentBikeSpeed, 25);
      EXPECT_TRUE(shown(g.buyButton));
      EXPECT_TRUE(shown(g.lockImg));
      EXPECT_FALSE(rig.select->isPlaying());
      EXPECT_FALSE(disk.hasKey("bRiderOwned1"));
      EXPECT_FALSE(shown(g.fireworksL));
    }
  }
}

TEST_F(Garage, TheArrowsStopAtBothEndsOfTheList) {
  GarageRig rig(folder.path());
  rig.openGarage();
  game::PlayerSelection& g = *rig.garage;
  g.PrevRider();  // already at the first
  EXPECT_EQ(g.iCurRiderCount, 0);
  EXPECT_EQ(g.bikePrice->text, "   0");
  g.NextRider();
  g.NextRider();
  EXPECT_EQ(g.iCurRiderCount, 2);
  EXPECT_FALSE(g.riderRight->enabled());
  EXPECT_TRUE(g.riderLeft->enabled());
  EXPECT_TRUE(shown(g.charJacket) || g.charJacket == nullptr);
  g.bikePrice->text = "scribbled";
  g.NextRider();  // past the last: nothing changes but the price label
  EXPECT_EQ(g.iCurRiderCount, 2);
  EXPECT_EQ(g.bikePrice->text, "   14000");
  g.PrevRider();
  g.PrevRider();
  g.bikePrice->text = "scribbled";
  g.PrevRider();
  EXPECT_EQ(g.iCurRiderCount, 0);
  EXPECT_EQ(g.bikePrice->text, "   0");
  EXPECT_FALSE(g.riderLeft->enabled());
}

TEST_F(Garage, ARiderNotOwnedShowsItsPriceAndLockAndCannotBeChosen) {
  GarageRig rig(folder.path());
  rig.openGarage();
  game::PlayerSelection& g = *rig.garage;
  g.SelectRider();  // rider 0
  ASSERT_EQ(CakeFactory::iSelectedRider, 0);
  g.NextRider();
  EXPECT_TRUE(shown(g.buyButton));
  EXPECT_TRUE(g.bikePrice->enabled());
  EXPECT_EQ(g.bikePrice->text, "   4000");
  EXPECT_TRUE(shown(g.bikePriceTxt));
  EXPECT_TRUE(shown(g.lockImg));
  EXPECT_FALSE(shown(g.playButton));
  EXPECT_FALSE(shown(g.selectedImg));
  EXPECT_TRUE(shown(g.bikeSpecs[1]));
  EXPECT_FALSE(shown(g.bikeSpecs[0]));
  g.SelectRider();
  EXPECT_EQ(CakeFactory::iSelectedRider, 0);
  // Choosing without checks takes it anyway (the menus' way of forcing a rider).
  g.ResetRider();
  EXPECT_EQ(CakeFactory::iSelectedRider, 1);
}

TEST_F(Garage, ShowingARiderSwapsTheSharedLooksAndDropsHimOntoTheStand) {
  GarageRig rig(folder.path());
  game::PlayerSelection& g = *rig.garage;
  g.Bike = engine::Material::create(glm::vec4(1));
  g.RiderBody = engine::Material::create(glm::vec4(1));
  std::vector<int> looks;
  g.onLook = [&looks](int rider) { looks.push_back(rider); };
  for (int i = 0; i < 3; ++i) {
    g.texBike[static_cast<size_t>(i)] = engine::Texture::create(engine::Image(1, 1));
    g.texRiderBody[static_cast<size_t>(i)] = engine::Texture::create(engine::Image(1, 1));
  }
  rig.openGarage();
  g.NextRider();
  EXPECT_EQ(g.Bike->texture, g.texBike[1]);
  EXPECT_EQ(g.RiderBody->texture, g.texRiderBody[1]);
  EXPECT_EQ(looks, (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(g.transform().position().y, game::PlayerSelection::kDropFromY);
  rig.seconds(0.2f);
  const float midway = g.transform().position().y;
  EXPECT_LT(midway, game::PlayerSelection::kDropFromY);
  // A quartic ease-out: most of the drop is done in the first half.
  EXPECT_LT(midway, (game::PlayerSelection::kDropFromY + game::PlayerSelection::kRestY) / 2);
  rig.seconds(0.3f);
  EXPECT_FLOAT_EQ(g.transform().position().y, game::PlayerSelection::kRestY);
}

TEST_F(Garage, AWatchedVideoPaysTwoHundredAndAnAbandonedOneNothing) {
  RecordingAds ads;
  game::AdRequests::SetPort(&ads);
  GarageRig rig(folder.path());
  rig.setMoney(50);
  rig.openGarage();
  game::PlayerSelection& g = *rig.garage;

  g.WatchVideo();
  ASSERT_TRUE(ads.video);
  ads.video(false);
  EXPECT_EQ(rig.prefs->GetTotalMoney(), 50);
  EXPECT_EQ(ads.log.size(), 1u);  // no message either

  g.WatchVideo();
  ads.video(true);
  EXPECT_EQ(rig.prefs->GetTotalMoney(), 250);
  EXPECT_EQ(g.totalMoney->text, "   250");
  EXPECT_EQ(onDisk("iTotalMoney"), 250);
  ASSERT_EQ(ads.log.back().kind, RecordingAds::Kind::Bubble);
  EXPECT_EQ(ads.log.back().text, "YOU HAVE GOT '200'$.");
  // The reward is kept in offset form, never as the plain number.
  EXPECT_EQ(g.m_SafeInt.GetValue(), 200);
  EXPECT_FALSE(rig.prefs->GetRiderOwnedStatus(1));

  // An answer that comes after the garage is gone is dropped.
  g.WatchVideo();
  auto late = ads.video;
  rig.world.destroy(*rig.parts.stand);
  rig.frame();
  late(true);
  EXPECT_EQ(rig.prefs->GetTotalMoney(), 250);
}

TEST_F(Garage, TheEndOfLevelHintDependsOnLevelScreenAndRider) {
  struct Case {
    int level;
    int rider;
    bool failScreen;
    bool blinks;
    bool garage1;
    bool garage2;
  };
  const Case cases[] = {
      {6, 0, false, true, true, false},    // completing the seventh level on the free rider
      {6, 0, true, false, false, false},   // failing it gives no hint
      {7, 0, true, true, true, false},     // failing the eighth does
      {5, 0, false, false, false, false},  // too early
      {6, 1, false, false, false, false},  // already on rider 1
      {13, 1, false, true, false, true},   // rider 2 from index 13 on
      {13, 1, true, false, false, false},  // ... 14 on the fail screen
      {14, 1, true, true, false, true},
      {19, 2, false, false, false, false},  // nothing better than rider 2
      {15, -1, false, true, false, true},   // nobody chosen yet
  };
  GarageRig rig(folder.path());
  engine::SceneObject& screen = rig.world.createObject("EndScreen");
  engine::SceneObject& normal = rig.world.createObject("Normal", &screen);
  engine::SceneObject& lit = rig.world.createObject("Blink", &screen);
  engine::SceneObject& notice = rig.world.createObject("BikeReady", &screen);
  screen.setActive(false);
  auto& hint = screen.addComponent<GarageBlink>();
  hint.normal = &normal;
  hint.blink = &lit;
  hint.bikeReady = &notice;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rider " << c.rider
                                    << (c.failScreen ? " fail" : " complete"));
    GarageBlink::bGarage1 = GarageBlink::bGarage2 = false;
    CakeFactory::iCurrentLevel = c.level;
    CakeFactory::iSelectedRider = c.rider;
    hint.levelFail = c.failScreen;
    screen.setActive(true);
    EXPECT_EQ(hint.blinkNow, c.blinks);
    EXPECT_EQ(GarageBlink::bGarage1, c.garage1);
    EXPECT_EQ(GarageBlink::bGarage2, c.garage2);
    EXPECT_TRUE(normal.activeSelf());
    EXPECT_FALSE(lit.activeSelf());
    screen.setActive(false);
  }

  // Blinking: the first swap on the first frame, then one every 0.6 s.
  GarageBlink::bGarage1 = GarageBlink::bGarage2 = false;
  CakeFactory::iCurrentLevel = 6;
  CakeFactory::iSelectedRider = 0;
  hint.levelFail = false;
  hint.timer = 0;
  hint.blinkOn = false;
  screen.setActive(true);
  rig.frame();
  EXPECT_TRUE(lit.activeSelf());
  EXPECT_FALSE(normal.activeSelf());
  rig.seconds(0.5f);
  EXPECT_TRUE(lit.activeSelf());
  rig.seconds(0.15f);
  EXPECT_FALSE(lit.activeSelf());
  EXPECT_TRUE(normal.activeSelf());

  // The next garage opening shows the suggested rider, with nobody chosen.
  rig.openGarage();
  EXPECT_EQ(rig.garage->iCurRiderCount, 1);
  EXPECT_EQ(CakeFactory::iSelectedRider, -1);
  EXPECT_FALSE(GarageBlink::bGarage1);
  EXPECT_TRUE(shown(rig.garage->buyButton));
}

TEST_F(Garage, TheNewRiderNoticeShowsOncePerInstallationAcrossRestarts) {
  auto endScreen = [](GarageRig& rig, engine::SceneObject*& notice) -> engine::SceneObject& {
    engine::SceneObject& screen = rig.world.createObject("LevelComplete");
    notice = &rig.world.createObject("BikeReady", &screen);
    screen.setActive(false);
    screen.addComponent<GarageBlink>().bikeReady = notice;
    return screen;
  };
  CakeFactory::iCurrentLevel = 2;
  CakeFactory::iSelectedRider = 0;
  {
    GarageRig rig(folder.path());
    engine::SceneObject* notice = nullptr;
    engine::SceneObject& screen = endScreen(rig, notice);
    rig.setMoney(3999);
    screen.setActive(true);
    EXPECT_FALSE(notice->activeSelf()) << "not yet enough money";
    screen.setActive(false);
    rig.setMoney(4000);
    screen.setActive(true);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(GarageBlink::bGarage1);
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_FALSE(notice->activeSelf()) << "shown once";
    rig.prefs->Save();
  }
  GarageBlink::bGarage1 = false;
  {
    GarageRig again(folder.path());  // the game started again: the store reloads from disk
    engine::SceneObject* notice = nullptr;
    engine::SceneObject& screen = endScreen(again, notice);
    screen.setActive(true);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FALSE(GarageBlink::bGarage1);
    // Rider 2's notice is still to come, once.
    screen.setActive(false);
    again.setMoney(14000);
    screen.setActive(true);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(GarageBlink::bGarage2);
  }
  // Closing the game keeps the flag even without a save of its own (it is flushed on the way
  // out), so a third start shows nothing.
  GarageBlink::bGarage2 = false;
  {
    GarageRig third(folder.path());
    engine::SceneObject* notice = nullptr;
    engine::SceneObject& screen = endScreen(third, notice);
    screen.setActive(true);
    EXPECT_FALSE(notice->activeSelf());
  }
  // The fail screen never shows it.
  EXPECT_EQ(onDisk("bikeReady1"), 1);
  EXPECT_EQ(onDisk("bikeReady2"), 1);
}

TEST_F(Garage, TheStuntNoticeShowsOnceARunOnTheSeventhLevel) {
  GarageRig rig(folder.path());
  engine::SceneObject& screen = rig.world.createObject("LevelComplete");
  engine::SceneObject& notice = rig.world.createObject("NewStunt", &screen);
  screen.setActive(false);
  screen.addComponent<game::UnlockStunt>().newStunt = &notice;
  CakeFactory::iCurrentLevel = 5;
  screen.setActive(true);
  EXPECT_FALSE(notice.activeSelf());
  screen.setActive(false);
  CakeFactory::iCurrentLevel = 6;
  screen.setActive(true);  // the first enabling on the seventh level keeps its notice
  rig.frame(2);
  EXPECT_TRUE(notice.activeSelf());
  screen.setActive(false);
  screen.setActive(true);
  EXPECT_FALSE(notice.activeSelf());
}

}  // namespace

namespace {

// The game's own garage, opened from the main menu of a fresh save: the free rider is owned, so
// neither a price nor its caption shows (the caption stood alone, "PRICE" over nothing).
TEST(GarageInTheGame, AnOwnedRiderShowsNoPriceCaption) {
  LiveGame game;
  game.touchZone().ClickPlayFromMenu();
  game.driver->step(90);
  ASSERT_EQ(game.touchZone().menuState, game::MenuState::PlayerSelection);
  const std::string sheet = "Canvas/PlayerSelection/GarageArea/GarageControls/Sheet/";
  const auto shownAt = [&](const std::string& path) {
    engine::SceneObject* o = game.world->find(path);
    EXPECT_NE(o, nullptr) << path;
    const auto* text = o ? o->getComponent<engine::Label>() : nullptr;
    return o && o->activeInHierarchy() && (!text || text->enabled());
  };
  EXPECT_TRUE(shownAt(sheet + "Play")) << "the free rider rides at once";
  EXPECT_FALSE(shownAt(sheet + "BikePrice"));
  EXPECT_FALSE(shownAt(sheet + "PriceCaption"));
  // A rider not owned still shows both.
  game.world->find("Canvas/PlayerSelection/GarageArea/GarageControls/StandWindow/RiderRight")
      ->getComponent<engine::Button>()
      ->onClick();
  game.driver->step(10);
  EXPECT_TRUE(shownAt(sheet + "BikePrice"));
  EXPECT_TRUE(shownAt(sheet + "PriceCaption"));
}

}  // namespace
