// Level 9: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level09(LevelData& /*d*/) {}

}  // namespace game::levels
