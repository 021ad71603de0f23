// The garage in the real game, drawn by the real renderer: opened from the main menu with money
// saved, then a rider bought. Writes screens/garage.png and screens/garage_celebration.png next
// to the test binary (the pictures of docs/screens/) and checks what they must show.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdRequests.h"
#include "content/GameSetup.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "progress/GarageBlink.h"
#include "progress/PlayerPrefsData.h"
#include "progress/PlayerSelection.h"
#include "render/GlFixture.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

struct GarageScreenPicture : testgl::GlTest {
  TempFolder data;
  bool wide = false;  // a screen size of the test's own

  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    if (!wide) {
      width = 1280;
      height = 720;
    }
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    game::AdRequests::ResetForTests();
    engine::setDataDirectoryOverride(data.path());
    // A player with money for the second rider.
    engine::KeyValueStore saved;
    saved.open(data / engine::KeyValueStore::kFileName);
    saved.setInt("iTotalMoney", 4350);
    ASSERT_TRUE(saved.flush());
  }
  void TearDown() override {
    GlTest::TearDown();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  // Plays s seconds of the game, drawing only the last frames (drawing is what costs here).
  engine::Image seconds(float s) {
    const int frames = static_cast<int>(s * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      renderer->setDrawingEnabled(i >= frames - 2);
      world->runFrame(1.0f / 60.0f);
    }
    renderer->setDrawingEnabled(true);
    return renderer->readPixels();
  }
  void save(const engine::Image& img, const char* name) {
    const std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(img.savePng((dir / name).string()));
  }
};

TEST_F(GarageScreenPicture, ARiderOnTheStandAndThePurchaseCelebration) {
  content::registerGame(*world);
  world->loadScene(1);
  seconds(1.5f);
  auto* zone = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
  ASSERT_TRUE(zone);
  zone->ClickPlayFromMenu();
  engine::Image img = seconds(2.0f);
  game::PlayerSelection* garage = world->findComponent<game::PlayerSelection>();
  ASSERT_TRUE(garage);
  ASSERT_TRUE(garage->gameObject().activeInHierarchy());
  EXPECT_EQ(garage->totalMoney->text, "   4350");
  save(img, "garage.png");
  // The stand's camera draws its window: the disc's orange shows below the rider.
  const auto& v = world->find("GarageStand/GarageCamera")->getComponent<engine::Camera>()->viewport;
  const glm::vec4 disc = img.average(static_cast<int>((v.x + v.width * 0.5f) * 1280) - 2,
                                     static_cast<int>((1 - (v.y + v.height * 0.3f)) * 720), 5, 5);
  EXPECT_GT(disc.r, disc.b + 40) << disc.r << " " << disc.g << " " << disc.b;

  garage->NextRider();
  seconds(0.6f);
  garage->Buy();
  EXPECT_EQ(garage->totalMoney->text, "   350");
  img = seconds(0.7f);
  EXPECT_TRUE(garage->fireworksL->activeInHierarchy());
  EXPECT_GT(
      garage->fireworksL->getComponent<engine::ParticleSystem>()->simulation().particleCount(), 0u);
  save(img, "garage_celebration.png");

  // The third rider wears his jacket on the stand; the others do not.
  ASSERT_TRUE(garage->charJacket);
  EXPECT_FALSE(garage->charJacket->activeSelf());
  garage->NextRider();
  save(seconds(0.6f), "garage_rider3.png");
  EXPECT_TRUE(garage->charJacket->activeInHierarchy());
  // Looking on to the next rider ends the celebration of the last one.
  EXPECT_FALSE(garage->fireworksL->activeSelf());
  EXPECT_EQ(garage->charAnim->playingClip(), "StandIdle");
}

}  // namespace

namespace {

TEST_F(GarageScreenPicture, TheLevelCompleteScreenCarriesTheGarageHintAndTheNewRiderNotice) {
  content::registerGame(*world);
  world->loadScene(1);
  seconds(1.5f);
  auto* zone = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
  ASSERT_TRUE(zone);
  // The seventh level done on the free rider, with the money for the next one.
  game::CakeFactory::iCurrentLevel = 6;
  game::CakeFactory::iSelectedRider = 0;
  zone->DisableAllMenu();
  world->find("Canvas/LevelComplete")->setActive(true);
  const engine::Image img = seconds(0.3f);
  save(img, "level_complete_garage_hint.png");
  engine::SceneObject* notice = world->find("Canvas/LevelComplete/Panel/Garage/BikeReady");
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->activeInHierarchy());
  engine::SceneObject* stunt = world->find("Canvas/LevelComplete/NewStunt");
  ASSERT_TRUE(stunt);
  EXPECT_TRUE(stunt->activeInHierarchy());
  EXPECT_TRUE(game::GarageBlink::bGarage1);
  // The garage button blinks: lit at once, dark at 0.6 s, lit again at 1.2 s.
  seconds(1.0f);
  EXPECT_TRUE(world->find("Canvas/LevelComplete/Panel/Garage/Blink")->activeSelf());
  save(seconds(0.05f), "level_complete_garage_blink.png");
}

}  // namespace

namespace {

// The same game on a 4:3 tablet and a 21:9 phone: every control of the garage lies on screen.
struct GarageOnOtherScreens : GarageScreenPicture, ::testing::WithParamInterface<glm::ivec2> {
  void SetUp() override {
    width = GetParam().x;
    height = GetParam().y;
    wide = true;
    GarageScreenPicture::SetUp();
  }
};

TEST_P(GarageOnOtherScreens, EveryControlOfTheGarageIsOnScreen) {
  world->screen() = {width, height};
  content::registerGame(*world);
  world->loadScene(1);
  seconds(1.5f);
  world->findWithTag(game::Tags::gameController)
      ->getComponent<game::TouchZone>()
      ->ClickPlayFromMenu();
  const engine::Image img = seconds(2.0f);
  save(img, width * 3 == height * 4 ? "garage_4x3.png" : "garage_21x9.png");
  const char* base = "Canvas/PlayerSelection/GarageArea/GarageControls/";
  for (std::string path : {"StandWindow", "StandWindow/RiderRight", "../Wallet", "Sheet",
                           "Sheet/Choose", "Sheet/Play", "WatchVideo"}) {
    SCOPED_TRACE(path);
    if (path.starts_with("../"))
      path = "Canvas/PlayerSelection/GarageArea/" + path.substr(3);
    else
      path = base + path;
    engine::SceneObject* o = world->find(path);
    ASSERT_TRUE(o);
    auto rect = world->system<engine::UiSystem>().screenRectOf(*o);
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->min.x, -0.5f);
    EXPECT_GE(rect->min.y, -0.5f);
    EXPECT_LE(rect->max.x, width + 0.5f);
    EXPECT_LE(rect->max.y, height + 0.5f);
  }
  // The money sits in the frame's top bar (120 units high) at every shape, not below it.
  const auto wallet = world->system<engine::UiSystem>().screenRectOf(
      *world->find("Canvas/PlayerSelection/GarageArea/Wallet"));
  ASSERT_TRUE(wallet);
  EXPECT_LE(wallet->max.y, 120.0f * static_cast<float>(height) / 720.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GarageOnOtherScreens,
                         ::testing::Values(glm::ivec2(960, 720), glm::ivec2(1680, 720)));

}  // namespace
