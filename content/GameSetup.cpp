/*
 * Keeps one copy of the game settings for the whole process and hands the engine the game's names,
 * physics layer names and scene builders. registerGame stores the settings before it registers the
 * builders, so a builder that reads gameSettings() gets the values of this call.
 */
#include "content/GameSetup.h"

#include <string>

#include "content/scenes/GameScene.h"
#include "content/scenes/StartupScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "shared/GameLayers.h"

namespace content {
namespace {
// Shared by every World in the process: a second registerGame call replaces the settings for the
// first world too.
GameSettings gSettings;
}

const GameSettings& gameSettings() {
  return gSettings;
}

engine::DataPathNames gameDataPathNames() {
  engine::DataPathNames names;
  names.folder = kProgramName;
  names.dataDirVariable = "THROTTLE_YARD_DATA_DIR";
  names.cacheDirVariable = "THROTTLE_YARD_CACHE_DIR";
  return names;
}

void useGameNames() {
  engine::setDataPathNames(gameDataPathNames());
  engine::setLogName(kProgramName);
}

void registerGame(engine::World& world, const GameSettings& settings) {
  gSettings = settings;
  engine::Layers& layers = world.system<engine::PhysicsWorld>().layers();
  game::GameLayers::nameLayers(
      [&layers](int layer, const std::string& name) { layers.setLayerName(layer, name); });
  world.registerScene(0, "StartUp", buildStartupScene);
  world.registerScene(1, "Game", buildGameScene);
}

}  // namespace content
