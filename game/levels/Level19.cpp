// Level 19: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level19(LevelData& /*d*/) {}

}  // namespace game::levels
