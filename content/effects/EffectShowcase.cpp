/*
 * Swaps the game scene for a staged one picked by name and runs it by script.
 * registerEffectShowcase puts a builder on scene index 1; the builder fills the world and adds a
 * director holding cues, each a frame number and a function to run. The barrel stage is assembled
 * from scenery and one armed barrel, while the ride stages build the whole game scene and let cues
 * stand in for the player's presses. Ride cues look their objects up when they run, so a missing
 * object skips a step.
 */
#include "content/effects/EffectShowcase.h"

#include <string>

#include "camera/CameraLust.h"
#include "camera/SmoothFollow.h"
#include "content/camera/CameraContent.h"
#include "content/effects/Effects.h"
#include "content/effects/LevelProps.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "content/scenery/YardScenery.h"
#include "content/scenes/GameScene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "props/BarrelBlast.h"
#include "props/EffectShowcase.h"
#include "props/FireworksStarter.h"

namespace content {
namespace {

using engine::SceneObject;

// The position is set first because lookAt turns the camera from where it then stands. Without a
// main camera nothing happens, so the camera must be built before this is called.
void aim(engine::World& world, glm::vec3 from, glm::vec3 at) {
  SceneObject* cam = world.findWithTag(game::Tags::mainCamera);
  if (!cam) return;
  cam->transform().setPosition(from);
  cam->transform().lookAt(at);
}

void barrelStage(engine::World& world) {
  buildYardScenery(world);
  buildMainCamera(world);
  const glm::vec3 o = kMenuYardOrigin;
  aim(world, o + glm::vec3(1.5f, 2.4f, -10.0f), o + glm::vec3(5.0f, 1.6f, 0.0f));
  // The yard's ground is scenery only: give the fragments something to land on.
  SceneObject& ground = world.createObject("ShowGround");
  ground.transform().setPosition(o + glm::vec3(0.0f, -0.5f, 0.0f));
  ground.addComponent<engine::BoxCollider>(glm::vec3(80.0f, 1.0f, 30.0f));
  SceneObject* barrelTemplate = buildObstacleTemplate(world, game::Obstacles::BlastBarrel);
  if (!barrelTemplate) return;
  // Arming comes before copying so that the copy already carries its BarrelBlast; the cue below
  // calls Explode on it without a null check.
  armBarrel(*barrelTemplate, false);
  SceneObject& barrel = world.instantiate(*barrelTemplate);
  barrel.transform().setPosition(o + glm::vec3(5.0f, 0.0f, -1.2f));
  auto& director = world.createObject("Showcase").addComponent<game::EffectShowcase>();
  auto* blast = barrel.getComponent<game::BarrelBlast>();
  // Frame 40 is two thirds of a second in. The cue keeps a plain pointer, so the barrel must still
  // exist then.
  director.cues.push_back({40, [blast] { blast->Explode(); }});
}

// The game itself, taken to level 1's start as the level selection does it; with `fly`, the
// riding screen's fly-through control is pressed once the doors have opened.
enum class Ride { Start, FlyThrough, Finish };

void rideStage(engine::World& world, Ride what) {
  buildGameScene(world);
  auto& director = world.createObject("Showcase").addComponent<game::EffectShowcase>();
  director.cues.push_back({5, [&world] {
                             // Both static values are set before the calls that follow, so
                             // LoadLevel runs with index 0, which is level 1, and ClickLevel comes
                             // only after the level is loaded.
                             game::CakeFactory::iCurrentLevel = 0;
                             game::TouchZone::bInstructionsDisplayed = true;
                             SceneObject* cake = world.findWithTag(game::Tags::cake);
                             if (auto* level =
                                     cake ? cake->getComponent<game::LevelData>() : nullptr)
                               level->LoadLevel();
                             SceneObject* gc = world.findWithTag(game::Tags::gameController);
                             if (auto* tz = gc ? gc->getComponent<game::TouchZone>() : nullptr)
                               tz->ClickLevel();
                           }});
  if (what == Ride::Finish)
    director.cues.push_back(
        {150, [&world] {
           // The follow camera looks at the finish line from the track.
           SceneObject* finish = world.find(game::SceneNames::finishPoint);
           SceneObject* cam = world.findWithTag(game::Tags::mainCamera);
           auto* follow = cam ? cam->getComponent<game::SmoothFollow>() : nullptr;
           // Leaves before anything is changed, so without a finish point or follow camera the
           // fireworks do not start either. Past this test cam cannot be null, since follow was
           // taken from it.
           if (!finish || !follow) return;
           SceneObject& view = world.createObject("FinishView", finish);
           view.transform().setLocalPosition({0.0f, 4.5f, 2.0f});
           follow->target = &view.transform();
           follow->distance = 22.0f;
           follow->height = 0.5f;
           // Jumps straight to the spot that matches the distance and height just set, so the
           // camera need not travel there from the bike. With the view at (100, 4.5, 2) it lands
           // at (100, 5, -20).
           cam->transform().setPosition(view.transform().position() + glm::vec3(0, 0.5f, -22));
           if (SceneObject* p = world.find(game::SceneNames::fireworksParent))
             if (auto* fw = p->getComponent<game::FireworksStarter>()) fw->StartFireworks();
         }});
  if (what == Ride::FlyThrough)
    director.cues.push_back({150, [&world] {
                               SceneObject* o = world.find("CameraLust");
                               if (auto* lust = o ? o->getComponent<game::CameraLust>() : nullptr)
                                 lust->StartFlyThrough();
                             }});
}

}  // namespace

// Matching is exact and case-sensitive. A name added here also needs its branch in
// registerEffectShowcase, or it is accepted and no stage is registered.
bool isEffectShowcase(std::string_view name) {
  return name == "barrel" || name == "fireworks" || name == "ride" || name == "flythrough";
}

void registerEffectShowcase(engine::World& world, std::string_view name) {
  if (name == "barrel") world.registerScene(1, "Game", barrelStage);
  if (name == "fireworks")
    world.registerScene(1, "Game", [](engine::World& w) { rideStage(w, Ride::Finish); });
  if (name == "ride")
    world.registerScene(1, "Game", [](engine::World& w) { rideStage(w, Ride::Start); });
  if (name == "flythrough")
    world.registerScene(1, "Game", [](engine::World& w) { rideStage(w, Ride::FlyThrough); });
}

}  // namespace content
