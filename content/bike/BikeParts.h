#pragma once
// The pieces both bike rigs are built from: the shared materials (by name, so that a rider's
// look can recolour them), shown parts and rods, a wheel with its tyre and collider, a sprung
// wheel joint, and the frame's model. Template building only; no state.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/bike/RiderRig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
class ConfigurableJoint;
class Material;
class Mesh;
class RigidBody;
}  // namespace engine

namespace game {
class BreakBike;
}

namespace content {

struct BikeMaterials {
  BikeMaterials();
  std::shared_ptr<engine::Material> plastic, plasticTrim, frame, engineBlock, seat, tyre, rim,
      chrome, tailLamp;
  RiderMaterials rider;
};

// A shown part of the bike (layer "Motorcycle") under parent.
engine::SceneObject& part(engine::World& world, engine::SceneObject& parent,
                          const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> m, glm::vec3 at, glm::vec3 scale,
                          glm::vec3 euler = {0, 0, 0});
// A box from a to b in the x-y plane (at depth z), thick across and wide along z.
engine::SceneObject& rod(engine::World& world, engine::SceneObject& parent, const std::string& name,
                         std::shared_ptr<engine::Material> m, glm::vec2 a, glm::vec2 b, float thick,
                         float wide, float z = 0.0f);
// A wheel body with its collider and model, at (x, wheel height) under parent.
engine::SceneObject& wheel(engine::World& world, engine::SceneObject& parent,
                           const std::string& name, float x, const BikeMaterials& m, bool front);
// The wheel's sprung slide along the frame's up axis, free to spin.
engine::ConfigurableJoint& suspension(engine::SceneObject& wheel, engine::RigidBody& to);
// The frame's model on body: engine, frame tubes, forks, bar, plastics (listed on breaker as
// the parts a blast throws away), exhaust. withForks: the forks are drawn on the frame.
void frameModel(engine::World& world, engine::SceneObject& body, const BikeMaterials& m,
                game::BreakBike& breaker, bool withForks = true);

// What the frame carries besides its model: the follow camera's target (which also feels the
// camera-change volumes), the tail light with its brake glow, and the exhaust's smoke.
struct FrameFittings {
  engine::SceneObject* tailLight = nullptr;
  engine::SceneObject* exhaust = nullptr;
};
FrameFittings frameFittings(engine::World& world, engine::SceneObject& body,
                            const BikeMaterials& m);

}  // namespace content
