// Level 16: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level16(LevelData& /*d*/) {}

}  // namespace game::levels
