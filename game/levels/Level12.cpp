// Level 12: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level12(LevelData& /*d*/) {}

}  // namespace game::levels
