// Level 15: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level15(LevelData& /*d*/) {}

}  // namespace game::levels
