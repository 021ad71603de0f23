// Level 20: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level20(LevelData& /*d*/) {}

}  // namespace game::levels
