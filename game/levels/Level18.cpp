// Level 18: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level18(LevelData& /*d*/) {}

}  // namespace game::levels
