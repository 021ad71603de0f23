// Level 5: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level05(LevelData& /*d*/) {}

}  // namespace game::levels
