#pragma once
// The menus' two calls into the level assembly, kept in one place: rebuild the current level,
// and put the bike back at the last checkpoint. A missing assembly is ignored.
namespace game {

class LevelData;

struct LevelCalls {
  static void loadLevel(LevelData* levelData);
  static void respawnLevel(LevelData* levelData);
};

}  // namespace game
