#pragma once
// One function per level writes that level's entries, in list order, through
// LevelData::SetObstacle. Edit a level here and nowhere else; tests/levels checks every fixed
// fact of the table (counts, stars, ground, checkpoint, which kinds each level uses).
namespace game {

class LevelData;

namespace levels {

void Level01(LevelData& d);
void Level02(LevelData& d);
void Level03(LevelData& d);
void Level04(LevelData& d);
void Level05(LevelData& d);
void Level06(LevelData& d);
void Level07(LevelData& d);
void Level08(LevelData& d);
void Level09(LevelData& d);
void Level10(LevelData& d);
void Level11(LevelData& d);
void Level12(LevelData& d);
void Level13(LevelData& d);
void Level14(LevelData& d);
void Level15(LevelData& d);
void Level16(LevelData& d);
void Level17(LevelData& d);
void Level18(LevelData& d);
void Level19(LevelData& d);
void Level20(LevelData& d);

}  // namespace levels
}  // namespace game
