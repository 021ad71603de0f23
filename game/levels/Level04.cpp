// Level 4: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level04(LevelData& /*d*/) {}

}  // namespace game::levels
