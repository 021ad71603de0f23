#pragma once
// The game scene's cameras and level effects, built in code: the main camera rig (tag
// "MainCamera": the view, the follow camera, the screen fitting), the fly-through camera
// "CameraLust", the flight and scroll paths of every level,
// the star burst template of CakeFactory, and the level objects' behaviours (attachLevelProps).
// One call from the game scene's builder, after the level assembly's, whose templates, finish
// stack and finish line it completes; safe when parts of the scene it wires are missing.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

struct GameScreens;

void buildCameraContent(engine::World& world);
// After the screens are built: the riding screen's fly-through controls (start, skip, scroll)
// drive the fly-through camera, and the level-complete screen shows the rating with StarAnim.
void wireCameraControls(engine::World& world, const GameScreens& screens);

// The parts, for tests and the sandbox.
engine::SceneObject& buildMainCamera(engine::World& world);
engine::SceneObject& buildFlyThroughCamera(engine::World& world);

}  // namespace content
