/*
 * Passes each request on to the given LevelData, doing nothing for null.
 */
#include "menus/LevelCalls.h"

#include "game/LevelData.h"

namespace game {

void LevelCalls::loadLevel(LevelData* levelData) {
  if (levelData) levelData->LoadLevel();
}

void LevelCalls::respawnLevel(LevelData* levelData) {
  if (levelData) levelData->RespawnLevel();
}

}  // namespace game
