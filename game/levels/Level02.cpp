// Level 2: containers. Up a plank onto a long container with a kicker and a tumbled crate on
// its end, then the first gap jump, a container climb, crates and pipes, and the first double
// container group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level02(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {150, 0, 40});
  d.SetObstacle(Container2_GreyGreen, {19, 1.3f, 0});
  d.SetObstacle(Ramp5, {20.85f, 2.57f, 0}, {-15.8f, -90, 0}, {0.63f, 0.6f, 0.6f});
  d.SetObstacle(Box_Orange, {24.33f, 2.4f, 0.1f}, {-77.15f, -94.73f, 94.84f});
  d.SetObstacle(Ramp1, {8.779f, 1.204f, 0}, {17.008f, -90, 0}, {1, 1, 1.9323f});
  d.SetObstacle(Group2, {39, 0, 0});
  d.SetObstacle(Ramp10, {54, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {59.676f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp6, {69.676f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {76.676f, 1.3f, 0});
  d.SetObstacle(Ramp6, {83.676f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group4, {100.676f, 0, 0});
  d.SetObstacle(Ramp1, {115.703f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {119.536f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {121.276f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {123.016f, 0.86f, 0});
  d.SetObstacle(Group5, {141.896f, 0, 0});
  d.SetObstacle(Ramp10, {160.896f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {166.896f, 0.8f, 0});
  d.SetObstacle(Group6, {190.896f, 0, 0});
  d.SetObstacle(Ramp4, {209.721f, 1.25f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {212.593f, 0, 0});
  d.SetObstacle(Ramp4, {215.466f, 1.25f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Barrel, {20, 0, 9});
  d.SetObstacle(Container_Red, {27, 1.3f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {34, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {39, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {44, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Red, {54, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {69, 0.2f, 12});
  d.SetObstacle(Train, {86, 2.2f, 12});
  d.SetObstacle(BlastBarrel, {98, 0, 9});
  d.SetObstacle(BlastBarrel, {103, 0, 9});
  d.SetObstacle(BlastBarrel, {108, 0, 9});
  d.SetObstacle(BlastBarrel, {113, 0, 9});
  d.SetObstacle(BlastBarrel, {118, 0, 9});
  d.SetObstacle(BlastBarrel, {123, 0, 9});
  d.SetObstacle(Star, {17.88f, 4, 0});
  d.SetObstacle(Star, {37.62f, 4, 0});
  d.SetObstacle(Star, {57.38f, 1.4f, 0});
  d.SetObstacle(Star, {77.12f, 4, 0});
  d.SetObstacle(Star, {96.88f, 4, 0});
  d.SetObstacle(Star, {116.62f, 2.53f, 0});
  d.SetObstacle(Star, {136.38f, 4, 0});
  d.SetObstacle(Star, {156.12f, 1.4f, 0});
  d.SetObstacle(Star, {175.88f, 1.4f, 0});
  d.SetObstacle(Star, {195.62f, 6.6f, 0});
  d.SetObstacle(Star, {215.38f, 2.71f, 0});
  d.SetObstacle(Star, {235.12f, 1.4f, 0});
}

}  // namespace game::levels
