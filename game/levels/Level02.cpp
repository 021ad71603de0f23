// Level 2: containers. Up a plank onto a long container with a kicker and a tumbled crate on
// its end, then the first gap jump, a container climb, crates and pipes, and the first double
// container group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Lays out one level as a fixed list of calls on the LevelData it is given, each with an obstacle,
// a position and, where needed, a rotation and scale. x runs along the ride and y is height. The
// ridden pieces come first, within 0.1 of z 0, then rows of props at z 9 and 12, then the stars
// back on z 0. Positions are absolute, so moving one piece leaves its neighbours where they are.
void Level02(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {150, 0, 40});
  d.SetObstacle(Container2_GreyGreen, {19, 1.3f, 0});
  d.SetObstacle(Ramp5, {20.85f, 2.57f, 0}, {-15.8f, -90, 0}, {0.63f, 0.6f, 0.6f});
  d.SetObstacle(Box_Orange, {24.33f, 2.4f, 0.1f}, {-77.15f, -94.73f, 94.84f});
  d.SetObstacle(Ramp1, {8.779f, 1.204f, 0}, {17.008f, -90, 0}, {1, 1, 1.9323f});
  d.SetObstacle(Group2, {50, 0, 0});
  d.SetObstacle(Ramp10, {60.799f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {66.062f, 0.73f, 0}, {0, 90, 0});
  // Both Ramp6 stand 7 from the container at 83.861 (76.861 and 90.861) with opposite yaw, one up
  // and one down, so the three must shift together.
  d.SetObstacle(Ramp6, {76.861f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {83.861f, 1.3f, 0});
  d.SetObstacle(Ramp6, {90.861f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group4, {108.66f, 0, 0});
  d.SetObstacle(Ramp1, {119.486f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {123.318f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {125.058f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {126.798f, 0.86f, 0});
  d.SetObstacle(Group5, {146.477f, 0, 0});
  // The height follows the y scale: 0.73 * 1.1 = 0.803, which keeps the base level with the
  // unscaled Ramp10 pieces at 0.73.
  d.SetObstacle(Ramp10, {161.276f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {167.276f, 0.8f, 0});
  d.SetObstacle(Group6, {192.075f, 0, 0});
  d.SetObstacle(Ramp4, {207.611f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {211.138f, 0, 0});
  d.SetObstacle(Ramp4, {214.665f, 1.25f, 0}, {0, 90, 0}, {1, 1, 1.5f});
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
  // Stars come about 19.75 apart in x. Their heights suit what stands below, such as 2.79 by the
  // Ramp6 near 77, so check them after moving an obstacle.
  d.SetObstacle(Star, {17.88f, 4, 0});
  d.SetObstacle(Star, {37.62f, 1.4f, 0});
  d.SetObstacle(Star, {57.38f, 4, 0});
  d.SetObstacle(Star, {77.12f, 2.79f, 0});
  d.SetObstacle(Star, {96.88f, 1.4f, 0});
  d.SetObstacle(Star, {116.62f, 1.45f, 0});
  d.SetObstacle(Star, {136.38f, 4, 0});
  d.SetObstacle(Star, {156.12f, 4, 0});
  d.SetObstacle(Star, {175.88f, 1.4f, 0});
  d.SetObstacle(Star, {195.62f, 6.6f, 0});
  d.SetObstacle(Star, {215.38f, 2.33f, 0});
  d.SetObstacle(Star, {235.12f, 1.4f, 0});
}

}  // namespace game::levels
