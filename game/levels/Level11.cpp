// Level 11: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level11(LevelData& /*d*/) {}

}  // namespace game::levels
