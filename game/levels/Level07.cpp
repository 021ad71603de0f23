// Level 7: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level07(LevelData& /*d*/) {}

}  // namespace game::levels
