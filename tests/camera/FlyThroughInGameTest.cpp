// The fly-through in the real game scene, headless: level 1 is chosen as the level selection
// chooses it, the riding screen's VIEW control starts the flight, the flight hands over to the
// waiting bike, the scroll bar looks along the course and the first throttle starts the run.
#include <gtest/gtest.h>

#include <memory>

#include "bike/MotorcycleController.h"
#include "camera/CameraLust.h"
#include "camera/SmoothFollow.h"
#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "props/StarAnim.h"
#include "store/TempFolder.h"

namespace {

using namespace engine;
using namespace game;

struct FlyThroughInGame : ::testing::Test {
  TempFolder data;
  std::unique_ptr<World> world;
  std::unique_ptr<HeadlessDriver> driver;

  void SetUp() override {
    ClassWideState::resetToStartValues();
    setDataDirectoryOverride(data.path());
    world = std::make_unique<World>();
    world->screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(*world, settings);
    driver = std::make_unique<HeadlessDriver>(*world);
    driver->setControlLocator(
        [this](const SceneObject& o) { return world->system<UiSystem>().screenCenterOf(o); });
    world->loadScene(0);
    ASSERT_TRUE(driver->stepUntil([&] { return world->activeSceneName() == "Game"; }, 10));
    driver->step(30);
    // Level 1, as the level selection starts it.
    CakeFactory::iCurrentLevel = 0;
    TouchZone::bInstructionsDisplayed = true;
    world->findWithTag(Tags::cake)->getComponent<LevelData>()->LoadLevel();
    world->findWithTag(Tags::gameController)->getComponent<TouchZone>()->ClickLevel();
    driver->step(60);
    lust = world->find("CameraLust")->getComponent<CameraLust>();
  }
  void TearDown() override {
    driver.reset();
    world.reset();
    setDataDirectoryOverride({});
    ClassWideState::resetToStartValues();
  }
  bool shown(const char* path) const {
    SceneObject* o = world->find(path);
    return o && o->activeInHierarchy();
  }

  CameraLust* lust = nullptr;
};

TEST_F(FlyThroughInGame, ViewFliesTheLevelHandsOverAndTheFirstThrottleRides) {
  ASSERT_TRUE(MotorcycleController::isReady);
  ASSERT_TRUE(shown("Canvas/InGame/FlyThrough"));
  EXPECT_FALSE(shown("Canvas/InGame/CamSkip"));
  ASSERT_TRUE(driver->click("Canvas/InGame/FlyThrough"));
  EXPECT_TRUE(lust->isFlying());
  EXPECT_TRUE(lust->gameObject().getComponent<Camera>()->enabled());
  Camera* mainView = world->findWithTag(Tags::mainCamera)->getComponent<Camera>();
  EXPECT_FALSE(mainView->enabled());  // one 3D picture at a time
  EXPECT_TRUE(shown("Canvas/InGame/CamSkip"));
  EXPECT_FALSE(shown("Canvas/InGame/FlyThrough"));

  // Half way the camera is out over the course, far from the start.
  driver->stepSeconds(5.0);
  EXPECT_GT(lust->transform().position().x, 100.0f);
  driver->stepSeconds(5.2);
  EXPECT_TRUE(CameraLust::bReady);
  EXPECT_FALSE(lust->isFlying());
  EXPECT_TRUE(shown("Canvas/InGame/CamScroll"));
  EXPECT_FALSE(shown("Canvas/InGame/CamSkip"));
  EXPECT_TRUE(MotorcycleController::isReady);

  // Dragging the scroll bar looks along the course; the thumb at the right end shows the finish.
  auto* bar = world->find("Canvas/InGame/CamScroll/Bar")->getComponent<Slider>();
  bar->setValue(0.0f);
  driver->step();
  EXPECT_NEAR(lust->transform().position().x, 218.0f, 1.0f);

  // The first throttle: the run starts behind the bike with the follow camera.
  ASSERT_TRUE(driver->press("Canvas/InGame/Throttle"));
  driver->step(3);
  EXPECT_FALSE(MotorcycleController::isReady);
  EXPECT_FALSE(lust->gameObject().getComponent<Camera>()->enabled());
  EXPECT_TRUE(mainView->enabled());
  EXPECT_FALSE(shown("Canvas/InGame/CamScroll"));
  ASSERT_TRUE(driver->release("Canvas/InGame/Throttle"));
  // The follow camera comes back in from the wide look of the hand-over to the start framing.
  auto* follow = world->findWithTag(Tags::mainCamera)->getComponent<SmoothFollow>();
  driver->stepSeconds(1.0);
  EXPECT_NEAR(follow->distance, 7.0f, 1e-3f);
  EXPECT_NEAR(follow->height, 2.3f, 1e-3f);
}

TEST_F(FlyThroughInGame, SkipHandsOverAtOnce) {
  ASSERT_TRUE(driver->click("Canvas/InGame/FlyThrough"));
  driver->stepSeconds(1.0);
  ASSERT_TRUE(driver->click("Canvas/InGame/CamSkip"));
  EXPECT_TRUE(CameraLust::bReady);
  EXPECT_TRUE(shown("Canvas/InGame/CamScroll"));
  EXPECT_NEAR(lust->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(FlyThroughInGame, TheLevelCompleteScreenPopsInTheRatingStars) {
  StarAnim::iStars = 2;
  world->findWithTag(Tags::gameController)->getComponent<TouchZone>()->DisplayLevelComplete();
  driver->stepSeconds(2.5);  // the switch waits two seconds, then the doors close and open
  ASSERT_TRUE(driver->stepUntil([&] { return shown("Canvas/LevelComplete"); }, 200));
  const char* stars[] = {"Canvas/LevelComplete/Panel/Rating/Socket1/Star",
                         "Canvas/LevelComplete/Panel/Rating/Socket2/Star",
                         "Canvas/LevelComplete/Panel/Rating/Socket3/Star"};
  driver->stepSeconds(2.0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(stars[i]);
    SceneObject* star = world->find(stars[i]);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->activeSelf(), i < 2);
    if (i < 2) {
      EXPECT_NEAR(star->transform().localScale().x, 1.0f, 1e-3f);
    }
  }
}

}  // namespace
