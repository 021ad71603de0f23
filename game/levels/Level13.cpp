// Level 13: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level13(LevelData& /*d*/) {}

}  // namespace game::levels
