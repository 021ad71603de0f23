#include "content/bike/BikeSandbox.h"

#include <string>

#include "bike/SandboxPilot.h"
#include "content/bike/BikeTemplate.h"
#include "content/bike/BikeTestCourse.h"
#include "engine/core/World.h"
#include "game/ClassWideState.h"

namespace content {

bool isBikeSandbox(std::string_view name) {
  return name == "bike" || name == "bike-demo" || name == "second-rig";
}

bool registerBikeSandbox(engine::World& world, std::string_view name) {
  if (!isBikeSandbox(name)) return false;
  const std::string which(name);
  world.registerScene(0, "Sandbox " + which, [which](engine::World& w) {
    game::ClassWideState::resetToStartValues();
    buildBikeTestCourse(w);
    engine::SceneObject& bike = spawnTestBike(w, buildBikeTemplate(w));
    if (which == "bike-demo") {
      auto& pilot = bike.addComponent<game::SandboxPilot>();
      pilot.steps = {
          {0.0f, 1.0f, 0.0f}, {5.6f, 1.0f, -1.0f}, {6.4f, 1.0f, 0.0f}, {9.0f, -1.0f, 0.0f}};
    }
  });
  return true;
}

}  // namespace content
