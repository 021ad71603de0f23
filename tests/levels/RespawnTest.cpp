// Respawning at the checkpoint: the bike, the money, the stars ahead and behind, the blast
// barrels; the checkpoint's lamps, plank and sound; and a bike that is replaced while the
// player holds the throttle.
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "levels/LevelScene.h"

namespace game::test {
namespace {

using Respawn = LevelScene;

constexpr int kLevel11 = 10;  // checkpoint at (113, 7.45), finish at 375

engine::SceneObject* checkpointCopy(const LevelData& level) {
  return level.goObstacles[static_cast<size_t>(Obstacles::Checkpoint)][0];
}

TEST_F(Respawn, TheBikeComesBackAtTheCheckpointWithTheMoneyItHadThere) {
  load(kLevel11);
  step();
  const int star = enumIndex(Obstacles::Star);
  const auto& stars = level->goObstacles[static_cast<size_t>(star)];
  const int starValue = (kLevel11 + 1) * 10;
  cake->IncrementCurrentMoney(150);
  // The rider passes the checkpoint: its position raised by one.
  const glm::vec3 cp = checkpointCopy(*level)->transform().position();
  level->SetRespawn(cp + glm::vec3(0, 1, 0));
  EXPECT_EQ(level->respawnMoney, 150);

  // Two stars collected ahead of the checkpoint, one behind it; the bike crashes.
  std::vector<engine::SceneObject*> ahead, behind;
  for (int i = 0; i < level->iActiveObstacleCount[static_cast<size_t>(star)]; ++i) {
    engine::SceneObject* s = stars[static_cast<size_t>(i)];
    (s->transform().position().x > cp.x ? ahead : behind).push_back(s);
  }
  ASSERT_GE(ahead.size(), 2u);
  ASSERT_GE(behind.size(), 2u);
  ahead[0]->setActive(false);
  ahead[1]->setActive(false);
  behind[0]->setActive(false);  // collected on the way up
  cake->IncrementCurrentMoney(2 * starValue);
  cake->fSec = 42;  // the timer keeps running through a respawn
  CakeFactory::bLevelFail = true;
  MotorcycleController::crash = MotorcycleController::crashed = true;
  engine::SceneObject* oldBike = bike();
  const auto counts = level->iActiveObstacleCount;

  level->RespawnLevel();
  EXPECT_NE(bike(), oldBike);
  EXPECT_EQ(bike()->transform().position(), cp + glm::vec3(0, 1, 0));
  EXPECT_EQ(cake->GetCurrentMoney(), 150);
  EXPECT_EQ(cake->currentMoneyDisplay->text, "$ 150");
  EXPECT_FALSE(CakeFactory::bLevelFail);
  EXPECT_FALSE(MotorcycleController::crash);
  EXPECT_FALSE(MotorcycleController::crashed);
  EXPECT_FALSE(MotorcycleController::isControllable);
  EXPECT_TRUE(MotorcycleController::isReady);
  EXPECT_EQ(cake->fSec, 42);
  EXPECT_EQ(level->iActiveObstacleCount, counts);
  EXPECT_TRUE(ahead[0]->activeSelf());
  EXPECT_TRUE(ahead[1]->activeSelf());
  EXPECT_FALSE(behind[0]->activeSelf()) << "a star collected behind the checkpoint stays taken";
  EXPECT_TRUE(behind[1]->activeSelf()) << "an uncollected star behind it stays";
  EXPECT_EQ(camera->transform().position(), glm::vec3(-10, 5, -7));
}

TEST_F(Respawn, BeforeTheCheckpointTheRunStartsAgainFromTheStartWithNoMoney) {
  load(kLevel11);
  cake->IncrementCurrentMoney(70);
  level->RespawnLevel();
  EXPECT_EQ(bike()->transform().position(), glm::vec3(0, 1, 0));
  EXPECT_EQ(cake->GetCurrentMoney(), 0);
}

TEST_F(Respawn, EveryBlastBarrelIsReArmedAndNothingElseIsTouched) {
  load(16);  // level 17: 29 blast barrels
  step();
  level->SetRespawn({203, 5.61f, 0});
  const auto& barrels = level->goObstacles[static_cast<size_t>(Obstacles::BlastBarrel)];
  std::vector<int> before;
  for (engine::SceneObject* b : barrels) before.push_back(b->getComponent<Probe>()->enables);
  const int pipeEnables =
      level->goObstacles[static_cast<size_t>(Obstacles::Pipe)][0]->getComponent<Probe>()->enables;
  level->RespawnLevel();
  ASSERT_EQ(barrels.size(), 29u);
  for (size_t i = 0; i < barrels.size(); ++i) {
    EXPECT_TRUE(barrels[i]->activeSelf());
    EXPECT_EQ(barrels[i]->getComponent<Probe>()->enables, before[i] + 1) << i;
  }
  EXPECT_EQ(
      level->goObstacles[static_cast<size_t>(Obstacles::Pipe)][0]->getComponent<Probe>()->enables,
      pipeEnables);
}

TEST_F(Respawn, TheCheckpointSwitchesOnceAndLiftsItsPlankIn18Frames) {
  load(kLevel11);
  step();
  engine::SceneObject* cp = checkpointCopy(*level);
  auto* sw = cp->getComponent<CheckpointSwitch>();
  ASSERT_NE(sw, nullptr);
  EXPECT_TRUE(sw->redLight->activeSelf());
  EXPECT_FALSE(sw->greenLight->activeSelf());
  EXPECT_NEAR(engine::deltaAngle(sw->plank->localEulerAngles().z, 270.0f), 0.0f, 1e-3f);

  sw->SwitchToGreen();
  EXPECT_FALSE(sw->redLight->activeSelf());
  EXPECT_TRUE(sw->greenLight->activeSelf());
  // The first 5 degrees go on at once; then one step a frame.
  int frames = 1;
  float last = sw->plank->localEulerAngles().z;
  while (frames < 40) {
    step();
    const float z = sw->plank->localEulerAngles().z;
    if (std::abs(engine::deltaAngle(z, last)) < 1e-3f) break;
    last = z;
    ++frames;
  }
  EXPECT_EQ(frames, 18);
  EXPECT_NEAR(engine::deltaAngle(sw->plank->localEulerAngles().z, 0.0f), 0.0f, 1e-3f);

  // A second pass changes nothing: no new routine, the plank stays up.
  const size_t routines = world.routineCount();
  sw->SwitchToGreen();
  EXPECT_EQ(world.routineCount(), routines);
  step(3);
  EXPECT_NEAR(engine::deltaAngle(sw->plank->localEulerAngles().z, 0.0f), 0.0f, 1e-3f);

  // Placing the level again puts it back to red with the plank down.
  load(kLevel11);
  EXPECT_TRUE(sw->redLight->activeSelf());
  EXPECT_FALSE(sw->greenLight->activeSelf());
  EXPECT_NEAR(engine::deltaAngle(sw->plank->localEulerAngles().z, 270.0f), 0.0f, 1e-3f);
}

TEST_F(Respawn, ARespawnLeavesTheCheckpointGreen) {
  load(kLevel11);
  step();
  auto* sw = checkpointCopy(*level)->getComponent<CheckpointSwitch>();
  sw->SwitchToGreen();
  step(20);
  level->RespawnLevel();
  step();
  EXPECT_TRUE(sw->greenLight->activeSelf());
  EXPECT_NEAR(engine::deltaAngle(sw->plank->localEulerAngles().z, 0.0f), 0.0f, 1e-3f);
}

// The bike replaced by a restart or a respawn is only freed at the end of the frame. It must not
// act in that frame: a held throttle would otherwise start the next run before its bike exists.
TEST_F(Respawn, AReplacedBikeActsNoMoreWhileTheThrottleIsHeld) {
  for (const bool respawn : {false, true}) {
    SCOPED_TRACE(respawn ? "respawn" : "restart");
    load(kLevel11);
    step(2);
    world.input().setAxisOverride("Vertical", 1.0f);
    step();  // the held throttle starts the run
    ASSERT_TRUE(MotorcycleController::isControllable);
    BikeProbe::framesAfterDestroy = 0;
    engine::SceneObject* old = bike();
    (respawn ? restarter->respawn : restarter->restart) = true;
    step();
    EXPECT_NE(bike(), old);
    EXPECT_EQ(BikeProbe::framesAfterDestroy, 0);
    // The new bike waits for the throttle of its own run.
    EXPECT_TRUE(MotorcycleController::isReady);
    EXPECT_FALSE(MotorcycleController::isControllable);
    world.input().setAxisOverride("Vertical", std::nanf(""));
    step();
  }
}

}  // namespace
}  // namespace game::test
