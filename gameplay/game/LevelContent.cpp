/*
 * Fills the obstacle table of one level by calling the writer function that stands at the level's
 * index.
 */
#include "game/LevelContent.h"

#include "game/levels/Levels.h"

namespace game {

void LevelContent::writeLevel(int level, LevelData& data) {
  using Writer = void (*)(LevelData&);
  static constexpr std::array<Writer, kLevels> kWriters = {
      levels::Level01, levels::Level02, levels::Level03, levels::Level04, levels::Level05,
      levels::Level06, levels::Level07, levels::Level08, levels::Level09, levels::Level10,
      levels::Level11, levels::Level12, levels::Level13, levels::Level14, levels::Level15,
      levels::Level16, levels::Level17, levels::Level18, levels::Level19, levels::Level20};
  // Indices are zero-based, so 0 runs Level01 and 19 runs Level20; others write nothing.
  if (level < 0 || level >= kLevels) return;
  kWriters[static_cast<size_t>(level)](data);
}

}  // namespace game
