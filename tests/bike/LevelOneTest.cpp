// The real bike in the real game scene on level 1.
#include <filesystem>

#include <gtest/gtest.h>

#include "bike/MotorcycleController.h"
#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/DataPaths.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"

using game::MotorcycleController;

namespace {

// Runs the whole game headless for one test. The constructor takes it from clean static state to a
// loaded level, and the destructor undoes that, so tests do not affect each other.
struct LevelOne {
  std::filesystem::path data;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessDriver> driver;
  LevelOne() {
    game::ClassWideState::resetToStartValues();
    data = std::filesystem::temp_directory_path() /
           ("ty-bike-level1-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(data);
    // The override is set before the world exists, so the game starts out with the temporary
    // directory as its data directory.
    engine::setDataDirectoryOverride(data);
    world = std::make_unique<engine::World>();
    world->setHeadless(true);
    content::registerGame(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    world->loadScene(0);
    driver->stepUntil([&] { return world->activeSceneName() == "Game"; }, 10);
    driver->step(2);
    // Levels count from 0, and the index is set before LoadLevel() runs.
    game::CakeFactory::iCurrentLevel = 0;
    level().LoadLevel();
    driver->step(3);
  }
  ~LevelOne() {
    // The driver was built on the world, so it goes first. The directory is removed after both are
    // gone, and the error code keeps a failed removal from throwing out of the destructor.
    driver.reset();
    world.reset();
    engine::setDataDirectoryOverride({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    game::ClassWideState::resetToStartValues();
  }
  game::LevelData& level() {
    return *world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>();
  }
  MotorcycleController& bike() {
    return *world->find("TheBike(Clone)")->getComponent<MotorcycleController>();
  }
};

}  // namespace

TEST(LevelOne, TheBikeWaitsAtTheStartThenRidesTheCourse) {
  LevelOne g;
  ASSERT_NE(g.world->find("TheBike(Clone)/Body/CameraTarget"), nullptr);
  MotorcycleController& m = g.bike();
  // The start is kept as a copy, because the level decides where the bike stands and the distances
  // below are measured from there.
  const glm::vec3 start = m.body->position();
  EXPECT_TRUE(MotorcycleController::isReady);
  g.driver->stepSeconds(1.0);
  EXPECT_FALSE(MotorcycleController::isControllable);
  EXPECT_NEAR(m.body->position().x, start.x, 0.05f);
  EXPECT_FALSE(m.inAir);  // standing on the level's ground
  g.driver->setAxis("Vertical", 1.0f);
  float far = start.x;
  // At most 720 steps, or 12 s. A crash ends the ride early without failing the test, and far
  // keeps the greatest x reached even if the bike rolls back.
  for (int i = 0; i < 60 * 12 && !MotorcycleController::crash; ++i) {
    g.driver->step();
    far = std::max(far, m.body->position().x);
  }
  // Throttle alone gets the bike going and over the first ramp, up to the blast barrel that a
  // rider has to jump.
  EXPECT_GT(far - start.x, 15.0f);
  EXPECT_GT(m.body->position().y, 0.0f);
}
