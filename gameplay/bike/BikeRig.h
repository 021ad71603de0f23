#pragma once
// What both bike rigs (the live bike and the second rig) do alike at their start and while
// braking. No state.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// Switches the tail light's "Halo" glow (the brake light) on or off.
void setBrakeLight(engine::SceneObject* tailLight, bool on);

// The bike's own parts never collide with each other or with its rider's limbs.
void keepBikeLayersApart(engine::World& world);

}  // namespace game
