// Level 1: the teaching level. A flat yard, a first hop over a barrel, a box staircase to climb
// and jump off, a container to ride over and a last group before the finish at x = 218.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Writes 40 entries, the last 12 of them stars, matching the first values of kEntriesPerLevel and
// kStarsPerLevel. The table is sized from the first of these, so an entry added here without
// raising that count pushes the last star out.
void Level01(LevelData& d) {
  using enum Obstacles;
  // The ground piece is the one entry placed off the line z = 0.
  d.SetObstacle(Ground_Flat, {0, 0, 30});
  d.SetObstacle(Group1, {23, 0, 0});
  d.SetObstacle(BlastBarrel, {21, 0, 0});
  d.SetObstacle(Group2, {55, 0, 0});
  // The vectors are position, rotation in degrees and scale; left out, rotation is 0 and scale is
  // 1.
  d.SetObstacle(Ramp4, {75.96f, 1.574f, 0}, {16, -90, 0}, {1, 1, 1.643f});
  // First of six Box_Orange entries, so that pool needs at least six copies for this level.
  d.SetObstacle(Box_Orange, {77.73f, 0.83f, 0});
  d.SetObstacle(Box_Grey, {79.51f, 0.83f, 0}, {0, -180, 0});
  d.SetObstacle(Box_Orange, {81.26f, 0.83f, 0}, {0, 90, 0});
  d.SetObstacle(Box_Grey, {83.02f, 0.83f, 0}, {0, 180, 0});
  d.SetObstacle(Box_Orange, {84.8f, 0.83f, 0}, {0, 180, 0});
  d.SetObstacle(Box_Orange, {86.62f, 0.83f, 0});
  // Second layer of the stack: its centre is about 1.74 above the boxes at y = 0.83.
  d.SetObstacle(Box_Orange, {79.915f, 2.568f, 0});
  d.SetObstacle(OilBarrel_Red, {81.37f, 2.557f, 0}, {0, 10, 0});
  d.SetObstacle(Box_Orange, {82.85f, 2.568f, 0}, {-90, 0, 0});
  d.SetObstacle(OilBarrel_Red, {88.83f, 0.58f, 0}, {-80, 90, -90});
  d.SetObstacle(Ramp1, {87.51f, 1.72f, 0}, {22.83f, 90, 0}, {1, 1, 1.66f});
  d.SetObstacle(Group3, {115, 0, 0});
  d.SetObstacle(Ramp1, {140.06f, 0.4273f, 0}, {-16, 90, 0}, {1, 1, 0.8556f});
  d.SetObstacle(Container2_GreyBlue, {147.63f, -0.19f, 0});
  d.SetObstacle(Ramp1, {150.63f, 1.658f, 0}, {-17.255f, 90, 0}, {0.679f, 1, 1.0488f});
  d.SetObstacle(OilBarrel_DarkBlue, {152.55f, 1.618f, 0}, {-16, 90, -90});
  d.SetObstacle(Container2_GreenRed, {158.657f, 1.232f, 0});
  d.SetObstacle(Box_Grey, {166.4f, 0.865f, 0}, {0, 90, 0});
  d.SetObstacle(Box_Grey, {168.14f, 0.865f, 0}, {0, 0, 90});
  d.SetObstacle(Box_Grey, {169.84f, 0.865f, 0});
  d.SetObstacle(OilBarrel_Red, {172.72f, 0.57f, 0}, {-90, 0, 0});
  d.SetObstacle(Ramp1, {174.66f, 0.744f, 0}, {12.48f, 90, 0}, {0.72f, 1, 1.63f});
  d.SetObstacle(Group4, {195, 0, 0});
  // The stars run in order of rising x, from 10 to 206, short of the finish at 218.
  d.SetObstacle(Star, {10, 2, 0});
  d.SetObstacle(Star, {24, 3, 0});
  d.SetObstacle(Star, {42, 1, 0});
  d.SetObstacle(Star, {54, 3.5f, 0});
  d.SetObstacle(Star, {69, 1, 0});
  d.SetObstacle(Star, {84.4f, 5, 0});
  d.SetObstacle(Star, {100, 1, 0});
  d.SetObstacle(Star, {118, 3, 0});
  d.SetObstacle(Star, {142, 2, 0});
  d.SetObstacle(Star, {159, 4, 0});
  d.SetObstacle(Star, {184, 1, 0});
  d.SetObstacle(Star, {206, 2, 0});
}

}  // namespace game::levels
