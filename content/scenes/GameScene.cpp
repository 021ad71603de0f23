#include "content/scenes/GameScene.h"

#include "engine/core/World.h"
#include "game/Tags.h"

namespace content {

void buildGameScene(engine::World& world) {
  // The four objects that the game's behaviours find by tag.
  world.createObject("GameState").setTag(game::Tags::cake);
  world.createObject("GameController").setTag(game::Tags::gameController);
  world.createObject("Sound").setTag(game::Tags::sound);
  world.createObject("Main Camera").setTag(game::Tags::mainCamera);
}

}  // namespace content
