#include "menus/LevelCalls.h"

#include "game/LevelData.h"

namespace game {

// wired when the level assembly's LoadLevel / RespawnLevel land on main
void LevelCalls::loadLevel(LevelData* levelData) {
  (void)levelData;
}

void LevelCalls::respawnLevel(LevelData* levelData) {
  (void)levelData;
}

}  // namespace game
