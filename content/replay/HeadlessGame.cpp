/*
 * Resets the class-wide game state, registers the game without ads, then loads scene 0 and steps
 * frames until the scene named "Game" is active.
 */
#include "content/replay/HeadlessGame.h"

#include "content/GameSetup.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "shared/ClassWideState.h"

namespace content {

bool loadHeadlessGame(engine::World& world) {
  game::ClassWideState::resetToStartValues();
  world.screen() = {1280, 720};
  GameSettings settings;
  settings.adsEnabled = false;
  registerGame(world, settings);
  // Switched off before the first scene loads, so its start-up code already runs with saving
  // disabled.
  world.system<engine::KeyValueStore>().setSavingEnabled(false);
  world.loadScene(0);
  // Gives up after 30 frames, half a second of game time.
  for (int i = 0; i < 30 && world.activeSceneName() != "Game"; ++i) world.runFrame(1.0f / 60.0f);
  return world.activeSceneName() == "Game";
}

}  // namespace content
