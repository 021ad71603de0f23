#pragma once
// A small flat test course for the bike: a long strip of ground with distance posts, one
// standard ramp (5 m long, 1.6 m high) with a flat landing, light and a side camera, and
// optionally the shared game objects the bike talks to ("Cake", "GameController", "Sound").
// Used by the bike's sandboxes, tests, measurements and bench.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace content {

struct BikeTestCourse {
  // x of the ramp's foot; its top edge is at rampFootX + rampLength.
  static constexpr float kRampFootX = 40.0f;
  static constexpr float kRampLength = 5.0f;
  static constexpr float kRampHeight = 1.6f;
  static constexpr float kGroundEndX = 900.0f;

  bool withRamp = true;
  bool withCamera = true;
  bool withGameObjects = true;
};

// Builds the course into the scene.
void buildBikeTestCourse(engine::World& world, const BikeTestCourse& options = {});
// A live copy of the bike template at its start, ready to go on the first throttle, as the
// level start does it; the speed is the rider's.
engine::SceneObject& spawnTestBike(engine::World& world, engine::SceneObject& bikeTemplate,
                                   int rider = 0, glm::vec3 at = {0.0f, 0.7f, 0.0f});

}  // namespace content
