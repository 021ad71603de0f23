// The real bike ridden over obstacle groups on the flat test course, throttle held: the ramps
// climb, the tops carry it and the landings bring it down without a crash.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bike/MotorcycleController.h"
#include "content/bike/BikeTemplate.h"
#include "content/bike/BikeTestCourse.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/LevelContent.h"
#include "game/LevelData.h"
#include "shared/ClassWideState.h"
#include "shared/GameLayers.h"

using game::MotorcycleController;
using O = game::Obstacles;

namespace {

struct Ride {
  float maxHeight = 0;
  float endX = 0;
  bool crashed = false;
};

// A headless world with the game's layers, in the middle of building the flat test course with
// every obstacle template made; the caller places copies and the bike, then ends the build.
std::array<engine::SceneObject*, content::kObstacleKindCount> beginFlatCourse(
    engine::World& world) {
  world.setHeadless(true);
  auto& layers = world.system<engine::PhysicsWorld>().layers();
  game::GameLayers::nameLayers(
      [&layers](int layer, const std::string& name) { layers.setLayerName(layer, name); });
  content::BikeTestCourse course;
  course.withRamp = false;
  course.withCamera = false;
  world.beginBuild();
  content::buildBikeTestCourse(world, course);
  return content::buildObstacleTemplates(world);
}

// Rides from x 0 over one copy of kind placed at x, throttle held for the given seconds.
Ride rideOver(O kind, float x, double seconds, int rider = 0,
              glm::vec3 start = {0.0f, 0.7f, 0.0f}) {
  game::ClassWideState::resetToStartValues();
  engine::World world;
  engine::HeadlessDriver driver{world, 1.0f / 60.0f};
  auto templates = beginFlatCourse(world);
  engine::SceneObject& copy = world.instantiate(*templates[static_cast<std::size_t>(kind)]);
  copy.transform().setPosition({x, 0, 0});
  engine::SceneObject& bikeTemplate = content::buildBikeTemplate(world);
  engine::SceneObject& bike = content::spawnTestBike(world, bikeTemplate, rider, start);
  world.endBuild();
  driver.step(2);
  auto& body = *bike.getComponent<MotorcycleController>()->body;
  driver.setAxis("Vertical", 1.0f);
  Ride r;
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    driver.step();
    r.maxHeight = std::max(r.maxHeight, body.position().y);
    r.crashed = r.crashed || MotorcycleController::crash || MotorcycleController::crashed;
    if (std::getenv("RIDE_TRACE") && i % 15 == 0)
      std::printf("  t %.2f x %.2f y %.2f up %.2f crash %d crashed %d\n", i / 60.0,
                  body.position().x, body.position().y, (body.rotation() * glm::vec3(0, 1, 0)).y,
                  MotorcycleController::crash ? 1 : 0, MotorcycleController::crashed ? 1 : 0);
  }
  r.endX = body.position().x;
  game::ClassWideState::resetToStartValues();
  return r;
}

}  // namespace

// The rider and the bike meet the pickups and the checkpoint as the game's triggers expect:
// stars at bike and rider height are collected, the checkpoint switches, nothing crashes.
TEST(Ride, StarsAreCollectedAndTheCheckpointSwitchesOnTheWay) {
  game::ClassWideState::resetToStartValues();
  engine::World world;
  engine::HeadlessDriver driver{world, 1.0f / 60.0f};
  auto templates = beginFlatCourse(world);
  auto place = [&](O kind, glm::vec3 at) -> engine::SceneObject& {
    engine::SceneObject& c = world.instantiate(*templates[static_cast<std::size_t>(kind)]);
    c.transform().setPosition(at);
    return c;
  };
  engine::SceneObject& low = place(O::Star, {15, 1.0f, 0});
  engine::SceneObject& high = place(O::Star, {25, 1.6f, 0});
  engine::SceneObject& checkpoint = place(O::Checkpoint, {35, 0, 0});
  engine::SceneObject& bikeTemplate = content::buildBikeTemplate(world);
  content::spawnTestBike(world, bikeTemplate, 0);
  world.endBuild();
  driver.step(2);
  EXPECT_TRUE(checkpoint.find("RedLight")->activeSelf());
  driver.setAxis("Vertical", 1.0f);
  driver.stepSeconds(6.0);
  EXPECT_FALSE(MotorcycleController::crash);
  EXPECT_FALSE(low.activeSelf());
  EXPECT_FALSE(high.activeSelf());
  EXPECT_TRUE(checkpoint.find("GreenLight")->activeSelf());
  EXPECT_FALSE(checkpoint.find("RedLight")->activeSelf());
  game::ClassWideState::resetToStartValues();
}

// A developer's probe: how far a held throttle gets over each group
// (RIDE_ONLY=Group13 RIDE_TRACE=1 test_templates --gtest_also_run_disabled_tests).
TEST(Ride, DISABLED_Survey) {
  const char* only = std::getenv("RIDE_ONLY");
  for (int k = static_cast<int>(O::Group1); k <= static_cast<int>(O::AnimGroup5); ++k) {
    if (only && game::obstacleName(static_cast<O>(k)) != only) continue;
    const auto kind = static_cast<O>(k);
    const int rider = std::getenv("RIDER") ? std::atoi(std::getenv("RIDER")) : 0;
    const Ride r = rideOver(kind, 40, 12.0, rider);
    std::printf("%s: top %.2f, end x %.1f, crashed %d\n",
                std::string(game::obstacleName(kind)).c_str(), r.maxHeight, r.endX, r.crashed);
  }
}

// A developer's probe: a held throttle through a whole level of the table, built from these
// templates on the flat test course (LEVEL=1..20; prints where the ride ends).
TEST(Ride, DISABLED_Level) {
  const int level = std::getenv("LEVEL") ? std::atoi(std::getenv("LEVEL")) - 1 : 0;
  game::LevelData table;
  table.iObstaclesPerLevel = game::LevelContent::kEntriesPerLevel;
  table.SetupLevelObstacleOrder();
  game::ClassWideState::resetToStartValues();
  engine::World world;
  engine::HeadlessDriver driver{world, 1.0f / 60.0f};
  auto templates = beginFlatCourse(world);
  const auto l = static_cast<std::size_t>(level);
  for (std::size_t i = 0; i < table.iObstacleOrder[l].size(); ++i) {
    const auto k = static_cast<std::size_t>(table.iObstacleOrder[l][i]);
    if (k == static_cast<std::size_t>(O::Ground1) || k == static_cast<std::size_t>(O::Ground_Flat))
      continue;  // the course has its own ground
    engine::SceneObject& copy = world.instantiate(*templates[k]);
    copy.transform().setPosition(table.v3ObstaclePositions[l][i]);
    copy.transform().setEulerAngles(table.v3ObstacleRotations[l][i]);
    copy.transform().setLocalScale(table.v3ObstacleScales[l][i]);
  }
  engine::SceneObject& bikeTemplate = content::buildBikeTemplate(world);
  engine::SceneObject& bike = content::spawnTestBike(
      world, bikeTemplate, 0, {0, game::LevelContent::kBikeStartHeight[l], 0});
  world.endBuild();
  driver.step(2);
  auto& body = *bike.getComponent<MotorcycleController>()->body;
  driver.setAxis("Vertical", 1.0f);
  for (int i = 0; i < 60 * 60 && !MotorcycleController::crash; ++i) {
    driver.step();
    if (i % 30 == 0)
      std::printf("  t %.1f x %.2f y %.2f up %.2f\n", i / 60.0, body.position().x,
                  body.position().y, (body.rotation() * glm::vec3(0, 1, 0)).y);
    if (body.position().x > game::LevelContent::kFinishLine[l].x) break;
  }
  std::printf("level %d: end x %.1f of %.0f, crash %d\n", level + 1, body.position().x,
              game::LevelContent::kFinishLine[l].x, MotorcycleController::crash ? 1 : 0);
  game::ClassWideState::resetToStartValues();
}

// Every static group is ridden at full throttle without a crash by the first two riders (the
// third is fast enough to overshoot some landings and has to lean back), but for the two tank
// wagons of Group14: flat out off their big kicker the bike lands nose first and has to be
// leant back. The moving groups need timing, which a held throttle does not give.
TEST(Ride, TheBikeRidesOverEveryStaticGroupAtFullThrottle) {
  for (int rider : {0, 1})
    for (int k = static_cast<int>(O::Group1); k <= static_cast<int>(O::Group15); ++k) {
      const auto kind = static_cast<O>(k);
      if (kind == O::Group14) continue;
      const Ride r = rideOver(kind, 40, 10.0, rider);
      EXPECT_FALSE(r.crashed) << game::obstacleName(kind) << " rider " << rider;
      EXPECT_GT(r.maxHeight, 2.0f) << game::obstacleName(kind);  // it went over, not round
      EXPECT_GT(r.endX, 70.0f) << game::obstacleName(kind) << " rider " << rider;  // well past
    }
}
