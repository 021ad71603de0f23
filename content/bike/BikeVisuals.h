#pragma once
// A copy of what shows of a bike template, for the places that show the bike without riding it
// (the garage's stand, the yard behind the menus): meshes and the rider's clips, none of the
// physics or behaviours. No state.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

void copyBikeVisuals(engine::World& world, const engine::SceneObject& from,
                     engine::SceneObject& to);

// The lowest point of the model's meshes in its own space (to stand it on the ground).
float lowestPointOf(const engine::SceneObject& model);

}  // namespace content
