// The courses with the real obstacle templates and the real bike: every level's start is clear
// ground the bike stands on, and a held throttle through a restart and a respawn leaves the new
// bike waiting for the player.
#include <gtest/gtest.h>

#include "bike/MotorcycleController.h"
#include "camera/SmoothFollow.h"
#include "content/bike/BikeTemplate.h"
#include "content/level/LevelRig.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Calls the respawn from its update, as the menus do, before the live bike's turn in the frame.
class RespawnCaller : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RespawnCaller)
  LevelData* level = nullptr;
  bool respawn = false;

 protected:
  void update() override {
    if (respawn && level) level->RespawnLevel();
    respawn = false;
  }
};

class Ride : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassWideState::resetToStartValues();
    world.beginBuild();
    engine::SceneObject& controller = world.createObject("GameController");
    controller.setTag(Tags::gameController);
    touchZone = &controller.addComponent<TouchZone>();
    caller = &controller.addComponent<RespawnCaller>();
    engine::SceneObject& camera = world.createObject("Main Camera");
    camera.setTag(Tags::mainCamera);
    follow = &camera.addComponent<SmoothFollow>();
    engine::SceneObject& state = world.createObject("GameState");
    state.setTag(Tags::cake);
    cake = &state.addComponent<CakeFactory>();
    engine::SceneObject& bike = content::buildBikeTemplate(world);
    rig = content::buildLevelRig(world, state, content::buildObstacleTemplates(world), &bike);
    world.endBuild();
    world.runFrame(kFrame);
    level = rig.levelData;
    caller->level = level;
  }
  void TearDown() override { ClassWideState::resetToStartValues(); }

  void load(int index) {
    CakeFactory::iCurrentLevel = index;
    level->LoadLevel();
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.runFrame(kFrame);
  }
  engine::SceneObject* body() const {
    engine::SceneObject* b = level->goPlayer.get();
    return b ? b->find("Body") : nullptr;
  }

  engine::World world;
  content::LevelRig rig;
  LevelData* level = nullptr;
  CakeFactory* cake = nullptr;
  TouchZone* touchZone = nullptr;
  SmoothFollow* follow = nullptr;
  RespawnCaller* caller = nullptr;
};

TEST_F(Ride, TheBikeStandsOnClearGroundAtEveryStart) {
  for (int index = 0; index < LevelContent::kLevels; ++index) {
    SCOPED_TRACE(testing::Message() << "level " << index + 1);
    load(index);
    step(90);  // a second and a half to settle on its wheels
    ASSERT_NE(body(), nullptr);
    EXPECT_FALSE(MotorcycleController::crash);
    EXPECT_FALSE(MotorcycleController::crashed);
    const glm::vec3 p = body()->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1.0f);
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 2.0f);
    ASSERT_NE(follow->target.get(), nullptr);
    EXPECT_EQ(follow->target.get(), &level->goPlayer->find("Body/CameraTarget")->transform());
    EXPECT_FLOAT_EQ(follow->distance, 7.0f);
    EXPECT_FLOAT_EQ(follow->height, 2.3f);
  }
}

TEST_F(Ride, TheChosenRidersSpeedReachesEachNewBike) {
  level->SetRevezeSpeed(2);
  load(0);
  auto* bike = level->goPlayer->getComponentInChildren<MotorcycleController>(true);
  ASSERT_NE(bike, nullptr);
  EXPECT_FLOAT_EQ(bike->speed, static_cast<float>(content::kRiderBikeSpeeds[2]));
  level->SetRevezeSpeed(0);
  level->RespawnLevel();
  bike = level->goPlayer->getComponentInChildren<MotorcycleController>(true);
  EXPECT_FLOAT_EQ(bike->speed, static_cast<float>(content::kRiderBikeSpeeds[0]));
}

TEST_F(Ride, AHeldThrottleDoesNotCarryOverToTheNextBike) {
  for (const bool respawn : {false, true}) {
    SCOPED_TRACE(respawn ? "respawn" : "restart");
    load(10);
    step(10);
    world.input().setAxisOverride("Vertical", 1.0f);
    step(30);
    ASSERT_TRUE(MotorcycleController::isControllable);
    // The restart or the respawn happens in a frame while the throttle is still held: the
    // replaced bike must not take the held throttle as the start of the new bike's run.
    engine::SceneObject* old = level->goPlayer.get();
    (respawn ? caller->respawn : touchZone->bReset) = true;
    step(1);
    EXPECT_NE(level->goPlayer.get(), old);
    EXPECT_FALSE(touchZone->bReset);  // the request is answered once
    EXPECT_TRUE(MotorcycleController::isReady);
    EXPECT_FALSE(MotorcycleController::isControllable);
    EXPECT_FALSE(MotorcycleController::crash);
    // Let go before the new bike's first frame: it waits at the start.
    world.input().setAxisOverride("Vertical", std::nanf(""));
    step(5);
    EXPECT_FALSE(MotorcycleController::isControllable);
    EXPECT_TRUE(MotorcycleController::isReady);
  }
}

}  // namespace
}  // namespace game
