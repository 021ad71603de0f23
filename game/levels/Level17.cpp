// Level 17: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level17(LevelData& /*d*/) {}

}  // namespace game::levels
