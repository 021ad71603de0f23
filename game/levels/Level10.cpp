// Level 10: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level10(LevelData& /*d*/) {}

}  // namespace game::levels
