// Level 8: being laid out.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level08(LevelData& /*d*/) {}

}  // namespace game::levels
