// Level 6: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level06(LevelData& /*d*/) {}

}  // namespace game::levels
