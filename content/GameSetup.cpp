#include "content/GameSetup.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/StartupScene.h"
#include "engine/core/World.h"

namespace content {

void registerGame(engine::World& world) {
  world.registerScene(0, "StartUp", buildStartupScene);
  world.registerScene(1, "Game", buildGameScene);
}

}  // namespace content
