#include "content/effects/EffectShowcase.h"

#include <string>

#include "content/camera/CameraContent.h"
#include "content/effects/Effects.h"
#include "content/scenery/YardScenery.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/Tags.h"
#include "props/BarrelBlast.h"
#include "props/EffectShowcase.h"
#include "props/FireworksStarter.h"

namespace content {
namespace {

using engine::SceneObject;

void aim(engine::World& world, glm::vec3 from, glm::vec3 at) {
  SceneObject* cam = world.findWithTag(game::Tags::mainCamera);
  if (!cam) return;
  cam->transform().setPosition(from);
  cam->transform().lookAt(at);
}

void barrelStage(engine::World& world) {
  buildYardScenery(world);
  buildMainCamera(world);
  aim(world, {1.5f, 2.4f, -10.0f}, {5.0f, 1.6f, 0.0f});
  // The yard's ground is scenery only: give the fragments something to land on.
  SceneObject& ground = world.createObject("ShowGround");
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<engine::BoxCollider>(glm::vec3(80.0f, 1.0f, 30.0f));
  SceneObject& barrel = buildBlastBarrelForShow(world, {5.0f, 0.0f, -1.2f});
  auto& director = world.createObject("Showcase").addComponent<game::EffectShowcase>();
  auto* blast = barrel.getComponent<game::BarrelBlast>();
  director.cues.push_back({40, [blast] { blast->Explode(); }});
}

void fireworksStage(engine::World& world) {
  buildYardScenery(world);
  buildMainCamera(world);
  aim(world, {40.0f, 3.0f, -14.0f}, {46.0f, 4.8f, 3.0f});
  SceneObject& finish = world.createObject("FinishPoint");
  finish.transform().setPosition({46.0f, 0.0f, 0.0f});
  SceneObject& parent = world.createObject("FireworksParent", &finish);
  parent.transform().setLocalPosition({0.0f, 6.0f, 0.0f});
  game::FireworksStarter& starter = addFinishFireworks(world, parent);
  auto& director = world.createObject("Showcase").addComponent<game::EffectShowcase>();
  director.cues.push_back({10, [&starter] { starter.StartFireworks(); }});
}

}  // namespace

bool isEffectShowcase(std::string_view name) {
  return name == "barrel" || name == "fireworks";
}

void registerEffectShowcase(engine::World& world, std::string_view name) {
  if (name == "barrel") world.registerScene(1, "Game", barrelStage);
  if (name == "fireworks") world.registerScene(1, "Game", fireworksStage);
}

}  // namespace content
