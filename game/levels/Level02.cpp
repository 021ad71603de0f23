// Level 2: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level02(LevelData& /*d*/) {}

}  // namespace game::levels
