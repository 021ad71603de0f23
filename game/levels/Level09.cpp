// Level 9: the big groups. A container gap jump, a locomotive roof, stacked crates to clear
// and a drop from a container down the curved ramp.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Builds the level in d from fixed placements, mostly groups on the riding line at Z 0 with single
// ramps and containers between them. A shorter row at Z 9 stands beside the start of the course.
// Stars follow at steps of about 21.25, with their heights raised where they pass over a piece.
void Level09(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 30});
  d.SetObstacle(Group9, {29, 0, 0});
  d.SetObstacle(Ramp4, {59.226f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {63.029f, 0, 0});
  // This board takes the place of a landing ramp. Its origin is 1 below the 2.5 height of the ramp
  // before the barrel, hence 1.5.
  d.SetObstacle(BoardDown, {67.095f, 1.5f, 0});
  d.SetObstacle(Group10, {109.083f, 0, 0});
  d.SetObstacle(BlastBarrel, {106.083f, 0, 0});
  d.SetObstacle(Ramp6, {142.071f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {149.071f, 1.3f, 0});
  // Here the board leads off a container roof at 2.6, so its origin is 1.6 instead of 1.5.
  d.SetObstacle(BoardDown, {155.071f, 1.6f, 0});
  d.SetObstacle(Group11, {194.059f, 0, 0});
  d.SetObstacle(URodPillar, {228.047f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Group12, {259.036f, 0, 0});
  d.SetObstacle(Ramp6, {291.024f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Red, {298.024f, 1.3f, 0});
  // The ramp is squashed to the container's height: 2.5 * 0.52 = 1.3 at the centre, twice that at
  // the top.
  d.SetObstacle(SPRamp, {307.024f, 1.3f, 0}, {0, 90, 0}, {1, 0.52f, 1});
  d.SetObstacle(Box_Grey, {15, 0.86f, 9});
  d.SetObstacle(OilBarrel_Yellow, {20, 0.84f, 9});
  d.SetObstacle(BlastBarrel, {25, 0, 9});
  d.SetObstacle(BlastBarrel, {30, 0, 9});
  d.SetObstacle(BlastBarrel, {35, 0, 9});
  d.SetObstacle(BlastBarrel, {40, 0, 9});
  d.SetObstacle(BlastBarrel, {45, 0, 9});
  d.SetObstacle(BlastBarrel, {50, 0, 9});
  d.SetObstacle(BlastBarrel, {55, 0, 9});
  d.SetObstacle(Star, {18.62f, 1.4f, 0});
  d.SetObstacle(Star, {39.88f, 1.4f, 0});
  d.SetObstacle(Star, {61.12f, 3.52f, 0});
  d.SetObstacle(Star, {82.38f, 1.4f, 0});
  d.SetObstacle(Star, {103.62f, 4, 0});
  d.SetObstacle(Star, {124.88f, 1.4f, 0});
  d.SetObstacle(Star, {146.12f, 4, 0});
  d.SetObstacle(Star, {167.38f, 1.4f, 0});
  d.SetObstacle(Star, {188.62f, 5.4f, 0});
  d.SetObstacle(Star, {209.88f, 1.4f, 0});
  d.SetObstacle(Star, {231.12f, 1.4f, 0});
  d.SetObstacle(Star, {252.38f, 3.1f, 0});
  d.SetObstacle(Star, {273.62f, 1.4f, 0});
  d.SetObstacle(Star, {294.88f, 3.95f, 0});
  d.SetObstacle(Star, {316.12f, 1.4f, 0});
  d.SetObstacle(Star, {337.38f, 1.4f, 0});
}

}  // namespace game::levels
