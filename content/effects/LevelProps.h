#pragma once
// Gives the level's objects their behaviours, once, while the game scene is built: the blast
// barrel template its BarrelBlast (with fragments light enough for the blast to throw), the star
// template its spin, the moving parts of the AnimGroup templates their motion (found by name),
// the finish stack Barrel_Finish and a BarrelBlast per barrel, and the finish line its
// fireworks. Works on what the level assembly wired into LevelData (on the object tagged
// "Cake") and on "FinishPoint/FireworksParent"; whatever is missing is skipped, and a part that
// already has its behaviour keeps it.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

void attachLevelProps(engine::World& world);
// A blast barrel's BarrelBlast and fragment weights (the template, or a finish-stack copy).
void armBarrel(engine::SceneObject& barrel, bool finishBarrel);

}  // namespace content
