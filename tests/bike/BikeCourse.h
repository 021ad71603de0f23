#pragma once
// The real bike on the small test course, stepped headless at 60 frames a second with input
// held on the axes the player uses: the fixture of the bike's tests and measurements.
#include <cstdio>
#include <string>

#include <glm/glm.hpp>

#include "bike/MotorcycleController.h"
#include "content/bike/BikeTemplate.h"
#include "content/bike/BikeTestCourse.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "shared/GameLayers.h"

namespace bike_test {

using game::MotorcycleController;

struct BikeCourse {
  engine::World world;
  engine::HeadlessDriver driver{world, 1.0f / 60.0f};
  engine::SceneObject* bikeTemplate = nullptr;
  engine::SceneObject* bike = nullptr;

  explicit BikeCourse(int rider = 0, content::BikeTestCourse options = withoutPictures()) {
    game::ClassWideState::resetToStartValues();
    game::CakeFactory::iCurrentLevel = 0;  // the first level is being played
    world.setHeadless(true);
    auto& layers = world.system<engine::PhysicsWorld>().layers();
    game::GameLayers::nameLayers(
        [&layers](int layer, const std::string& name) { layers.setLayerName(layer, name); });
    world.beginBuild();
    content::buildBikeTestCourse(world, options);
    bikeTemplate = &content::buildBikeTemplate(world);
    bike = &content::spawnTestBike(world, *bikeTemplate, rider);
    world.endBuild();
    driver.step(2);  // the bike starts and settles on its wheels
  }
  ~BikeCourse() { game::ClassWideState::resetToStartValues(); }

  static content::BikeTestCourse withoutPictures() {
    content::BikeTestCourse c;
    c.withCamera = false;
    return c;
  }

  MotorcycleController& controller() { return *bike->getComponent<MotorcycleController>(); }
  engine::RigidBody& frame() { return *controller().body; }
  glm::vec3 framePos() { return frame().position(); }
  float speedX() { return frame().velocity().x; }

  void throttle(bool on) { driver.setAxis("Vertical", on ? 1.0f : 0.0f); }
  void vertical(float v) { driver.setAxis("Vertical", v); }
  void horizontal(float v) { driver.setAxis("Horizontal", v); }
  void seconds(double s) { driver.stepSeconds(s); }
};

}  // namespace bike_test
