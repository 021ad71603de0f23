#include <gtest/gtest.h>

#include "CameraScene.h"
#include "camera/CameraLust.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace camera_test {
namespace {

class FlyThrough : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    auto& tweens = world.system<TweenSystem>();
    for (int i = 0; i < CakeFactory::iMaxLevel; ++i) {
      tweens.registerPath(CameraLust::flightPathName(i), {{0, 5, -20}, {100, 5, -20}});
      tweens.registerPath(CameraLust::scrollPathName(i), {{0, 4, -16}, {200, 4, -16}});
    }
    world.beginBuild();
    SceneObject& o = world.createObject("CameraLust");
    o.addComponent<Camera>().setEnabled(false);
    lust = &o.addComponent<CameraLust>();
    skip = &world.createObject("CamSkip");
    scroll = &world.createObject("CamScroll");
    SceneObject& barObject = world.createObject("ScrollBar", scroll);
    barObject.addComponent<UiRect>();
    bar = &barObject.addComponent<Slider>();
    lust->camSkip = skip;
    lust->camScroll = scroll;
    world.endBuild();
    frames(1);
    CakeFactory::iCurrentLevel = 0;
    MotorcycleController::isReady = true;  // the level setup left the bike waiting
  }
  bool viewOn() const { return lust->gameObject().getComponent<Camera>()->enabled(); }

  CameraLust* lust = nullptr;
  SceneObject* skip = nullptr;
  SceneObject* scroll = nullptr;
  Slider* bar = nullptr;
};

TEST_F(FlyThrough, FlightLastsTenSecondsOnTheFirstLevelAndThirtyTwoPointEightOnTheLast) {
  EXPECT_FLOAT_EQ(CameraLust::flightSeconds(0), 10.0f);
  EXPECT_FLOAT_EQ(CameraLust::flightSeconds(19), 32.8f);
  struct Case {
    int level;
    int frames;  // the flight's length in 1/40 s frames
  };
  for (Case c : {Case{0, 400}, Case{19, 1312}}) {
    SCOPED_TRACE(c.level);
    CameraLust::bReady = false;
    inFrame([&] { lust->SetPath(c.level); });
    EXPECT_EQ(lust->path, "Path" + std::to_string(c.level + 1));
    EXPECT_EQ(lust->pathScroll, "PathScroll" + std::to_string(c.level + 1));
    EXPECT_TRUE(skip->activeSelf());
    EXPECT_TRUE(viewOn());
    frames(c.frames - 2);
    EXPECT_FALSE(CameraLust::bReady);
    EXPECT_LT(lust->transform().position().x, 100.0f);
    frames(3);
    EXPECT_TRUE(CameraLust::bReady);
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(scroll->activeSelf());
    // Handed over at the start of the scroll path.
    EXPECT_NEAR(lust->transform().position().x, 0.0f, 1e-4f);
  }
}

TEST_F(FlyThrough, SkipAndCompletionTogetherHandOverOnce) {
  inFrame([&] { lust->SetPath(0); });
  frames(20);
  lust->ReadyToPlay();
  EXPECT_TRUE(CameraLust::bReady);
  EXPECT_TRUE(MotorcycleController::isReady);
  frames(40);
  EXPECT_NEAR(follow->distance, 16.0f, 1e-4f);  // SetScrollCamera on the bike
  // A second hand-over (the completion callback, keypad 5) changes nothing.
  follow->distance = 3.0f;
  lust->CameraReady();
  lust->ReadyToPlay();
  frames(40);
  EXPECT_EQ(follow->distance, 3.0f);
  // The stopped flight never completes later either.
  EXPECT_FALSE(world.system<TweenSystem>().isTweening(lust->gameObject()));
}

TEST_F(FlyThrough, KeypadFiveSkipsAFlightAndNothingElse) {
  world.input().queueKey(Key::Keypad5, true);
  frames(2);
  EXPECT_FALSE(CameraLust::bReady);  // no flight: nothing to skip
  world.input().queueKey(Key::Keypad5, false);
  frames(1);
  inFrame([&] { lust->SetPath(3); });
  world.input().queueKey(Key::Keypad5, true);
  frames(1);
  EXPECT_TRUE(CameraLust::bReady);
  EXPECT_TRUE(scroll->activeSelf());
}

TEST_F(FlyThrough, ScrollingFollowsTheBarOnlyAfterTheHandOver) {
  inFrame([&] { lust->SetPath(0); });
  frames(40);  // one second into the flight: x = 10
  const glm::vec3 flying = lust->transform().position();
  bar->setValue(0.25f);
  lust->ScrollCamera();
  EXPECT_EQ(lust->fPercent, 0.0f);
  EXPECT_EQ(lust->transform().position(), flying);

  lust->ReadyToPlay();
  bar->setValue(0.25f);
  lust->ScrollCamera();
  EXPECT_FLOAT_EQ(lust->fPercent, 0.75f);
  EXPECT_NEAR(lust->transform().position().x, 150.0f, 1e-3f);
}

TEST_F(FlyThrough, HandOverReachesTheLiveBikeWhenTheOtherRigIsAbsent) {
  // The level is set up again in the frame of the hand-over: the old bike is on its way out
  // and a fresh one stands in its place, with the same name.
  inFrame([&] { lust->SetPath(0); });
  CameraTarget* fresh = nullptr;
  inFrame([&] {
    world.destroy(*bike);
    SceneObject& b = world.createObject("TheBike(Clone)");
    SceneObject& body = world.createObject("Body", &b);
    fresh = &world.createObject("CameraTarget", &body).addComponent<CameraTarget>();
    follow->target = &fresh->transform();
    lust->ReadyToPlay();
  });
  follow->target = nullptr;
  frames(40);
  ASSERT_NE(fresh, nullptr);
  // Only a move of the fresh bike's target lives on to reach the scroll framing.
  EXPECT_NEAR(follow->distance, 16.0f, 1e-4f);
}

TEST_F(FlyThrough, TheOtherRigIsPreferredWhenPresent) {
  SceneObject& rig = world.createObject("Reveze(Clone)");
  SceneObject& rigBody = world.createObject("Bike_Body", &rig);
  auto& rigTarget = world.createObject("CameraTarget", &rigBody).addComponent<CameraTarget>();
  frames(1);
  inFrame([&] { lust->SetPath(0); });
  lust->ReadyToPlay();
  // Destroy the live bike: only the rig's move can still reach 16.
  world.destroy(*bike);
  frames(40);
  EXPECT_NEAR(follow->distance, 16.0f, 1e-4f);
  EXPECT_TRUE(rigTarget.isActiveAndEnabled());
}

TEST_F(FlyThrough, TheControlStartsAFlightOnlyWhileTheBikeWaits) {
  struct Case {
    const char* what;
    int level;
    bool ready;
    bool crashed;
  };
  for (Case c : {Case{"no level", -1, true, false}, Case{"run started", 2, false, false},
                 Case{"crashed", 2, true, true}}) {
    SCOPED_TRACE(c.what);
    CakeFactory::iCurrentLevel = c.level;
    MotorcycleController::isReady = c.ready;
    MotorcycleController::crashed = c.crashed;
    lust->StartFlyThrough();
    EXPECT_FALSE(lust->isFlying());
  }
  MotorcycleController::crashed = false;
  MotorcycleController::isReady = true;
  CakeFactory::iCurrentLevel = 2;
  inFrame([&] { lust->StartFlyThrough(); });
  EXPECT_TRUE(lust->isFlying());
  EXPECT_EQ(lust->path, "Path3");
  frames(10);
  // The first throttle starts the run: the view closes without handing over.
  MotorcycleController::isReady = false;
  frames(1);
  EXPECT_FALSE(lust->isFlying());
  EXPECT_FALSE(viewOn());
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_FALSE(scroll->activeSelf());
  frames(600);
  EXPECT_NE(follow->distance, 16.0f);
}

TEST_F(FlyThrough, TheStartControlGivesWayToTheSkipControlDuringTheFlight) {
  SceneObject& control = world.createObject("FlyThrough");
  lust->camStart = &control;
  frames(2);
  EXPECT_TRUE(control.activeSelf());
  inFrame([&] { lust->StartFlyThrough(); });
  EXPECT_FALSE(control.activeSelf());
  EXPECT_TRUE(skip->activeSelf());
  lust->ReadyToPlay();
  frames(1);
  EXPECT_TRUE(control.activeSelf());      // watch it again
  MotorcycleController::isReady = false;  // the first throttle
  frames(1);
  EXPECT_TRUE(control.activeSelf());
  EXPECT_FALSE(scroll->activeSelf());
  // While riding, the control does nothing.
  lust->StartFlyThrough();
  EXPECT_FALSE(lust->isFlying());
}

TEST_F(FlyThrough, AnUnknownLevelStartsNothing) {
  for (int level : {-1, 20, 1000}) {
    lust->SetPath(level);
    EXPECT_FALSE(lust->isFlying());
    EXPECT_FALSE(skip->activeSelf());
  }
}

}  // namespace
}  // namespace camera_test
