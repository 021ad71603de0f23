// Level 14: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level14(LevelData& /*d*/) {}

}  // namespace game::levels
