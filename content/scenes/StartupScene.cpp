#include "content/scenes/StartupScene.h"

#include "engine/core/World.h"
#include "menus/ATTScript.h"

namespace content {

void buildStartupScene(engine::World& world) {
  engine::SceneObject& loader = world.createObject("StartUp");
  loader.addComponent<game::ATTScript>();
}

}  // namespace content
