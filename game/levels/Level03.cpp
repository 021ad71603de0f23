// Level 3: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level03(LevelData& /*d*/) {}

}  // namespace game::levels
