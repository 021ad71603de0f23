#pragma once
// The backdrop of the game scene's menus: a stretch of the yard with containers, ramps, barrels
// and a parked bike, lit by the sun, seen by the main camera (tag "MainCamera").
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {
// Where the yard stands: well behind the start of every course (x = 0 onwards), so that a level
// placed at its origin is never mixed up with the backdrop.
inline constexpr glm::vec3 kMenuYardOrigin{-140.0f, 0.0f, 0.0f};
// bikeTemplate: the game's bike and rider, parked on the yard's track (a copy of what shows of
// it); without one a simple stand-in bike is parked there.
void buildYardScenery(engine::World& world, const engine::SceneObject* bikeTemplate = nullptr);
}  // namespace content
