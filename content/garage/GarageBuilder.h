#pragma once
// The rider garage: a stand far above the yard on which the rider on display turns with his bike,
// seen by a camera of its own through a window of the garage screen, and the screen's controls
// around that window (arrows, stats panels, price, buy, choose, ride on, video reward,
// money). The menus build the screen's root and frame; buildGarage fills it and wires
// PlayerSelection to everything it shows.
#include <functional>

namespace engine {
class Camera;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class PlayerSelection;
}

namespace content {

struct GarageParts {
  game::PlayerSelection* selection = nullptr;
  engine::SceneObject* stand = nullptr;     // the 3D stand, active while the screen is
  engine::SceneObject* rider = nullptr;     // carries PlayerSelection; drops onto the stand
  engine::SceneObject* controls = nullptr;  // the garage's widgets, below the screen root
  engine::SceneObject* window = nullptr;    // the see-through window the stand is seen in
  engine::Camera* camera = nullptr;
};

// Where the stand stands: far above the yard, out of sight of the main camera.
inline constexpr float kGarageStandX = -400.0f;
inline constexpr float kGarageStandZ = 0.0f;

// garageScreen: the root of the garage screen (shown and hidden by the menus). bikeTemplate:
// the bike and rider to show (a visual copy is made: no physics, no behaviours); nullptr shows
// an empty stand. onPlay: what the play button does (the menus' way on to the level selection).
GarageParts buildGarage(engine::World& world, engine::SceneObject& garageScreen,
                        const engine::SceneObject* bikeTemplate = nullptr,
                        std::function<void()> onPlay = {});

}  // namespace content
