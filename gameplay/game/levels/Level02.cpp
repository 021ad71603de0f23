// Level 2: containers. Up a plank onto a long container with a kicker and a tumbled crate on
// its end, then the first gap jump, a container climb, crates and pipes, and the first double
// container group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Lays out one level by handing fixed obstacle placements to the passed LevelData; the calls leave
// their result there and nothing is returned. Each placement gives a kind and a position, then
// optionally rotation in degrees and scale. The track runs along x with y up, and the ridden
// pieces and stars lie at or near z = 0. The scenery stands aside at z 6.5 to 12.
void Level02(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {150, 0, 40});
  d.SetObstacle(Container2_GreyGreen, {19, 1.3f, 0});
  d.SetObstacle(Ramp5, {20.85f, 2.57f, 0}, {-15.8f, -90, 0}, {0.63f, 0.6f, 0.6f});
  d.SetObstacle(Box_Orange, {24.33f, 2.4f, 0.1f}, {-77.15f, -94.73f, 94.84f});
  // Tilt, z scale and height belong together. tan 17.008° is 2.6 / 8.5, and 2.6 is twice the
  // container's centre height of 1.3, so the plank ends level with the roof. Changing one value
  // alone opens a step at the join.
  d.SetObstacle(Ramp1, {8.779f, 1.204f, 0}, {17.008f, -90, 0}, {1, 1, 1.9323f});
  d.SetObstacle(Group2, {50, 0, 0});
  d.SetObstacle(Ramp10, {60.399f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {65.662f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Ramp6, {76.061f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {83.061f, 1.3f, 0});
  d.SetObstacle(Ramp6, {90.061f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group4, {107.46f, 0, 0});
  d.SetObstacle(Ramp1, {117.886f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {121.718f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {123.458f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {125.198f, 0.86f, 0});
  d.SetObstacle(Group5, {147.477f, 0, 0});
  d.SetObstacle(Ramp10, {161.876f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {167.876f, 0.8f, 0});
  d.SetObstacle(Group6, {195.275f, 0, 0});
  d.SetObstacle(Ramp4, {212.411f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {215.938f, 0, 0});
  // The y position follows the y scale: 1.25 * 0.8 = 1, which keeps the lowered landing ramp on
  // the ground. Both ramps stand 3.527 from the barrel.
  d.SetObstacle(Ramp4, {219.465f, 1, 0}, {0, 90, 0}, {1, 0.8f, 1.5f});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Barrel, {19.6f, 0, 6.5f}, {0, 48, 0});
  d.SetObstacle(Container_Red, {29, 1.3f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {35.6f, 0.84f, 9.9f}, {0, 2, 0});
  d.SetObstacle(OilBarrel_Red, {36.9f, 0.84f, 6.5f}, {0, 39, 0});
  d.SetObstacle(OilBarrel_Yellow, {38.2f, 0.84f, 8.2f}, {0, 16, 0});
  d.SetObstacle(OilTankTrain_Red, {50.6f, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {65.6f, 0.2f, 12});
  d.SetObstacle(Train, {82.6f, 2.2f, 12});
  d.SetObstacle(BlastBarrel, {94.2f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {101.2f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {102.5f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(BlastBarrel, {103.8f, 0, 9.9f}, {0, 35, 0});
  d.SetObstacle(BlastBarrel, {105.1f, 0, 6.5f}, {0, 12, 0});
  d.SetObstacle(BlastBarrel, {112.1f, 0, 8.2f}, {0, 49, 0});
  // Stars come about 19.75 apart in x. Their heights are typed in, so moving an obstacle means
  // resetting its star: here roof 2.6 + 1.4 = 4.
  d.SetObstacle(Star, {17.88f, 4, 0});
  d.SetObstacle(Star, {37.62f, 1.4f, 0});
  d.SetObstacle(Star, {57.38f, 4, 0});
  d.SetObstacle(Star, {77.12f, 3.05f, 0});
  d.SetObstacle(Star, {96.88f, 1.4f, 0});
  d.SetObstacle(Star, {116.62f, 1.91f, 0});
  d.SetObstacle(Star, {136.38f, 1.4f, 0});
  d.SetObstacle(Star, {156.12f, 4, 0});
  d.SetObstacle(Star, {175.88f, 1.4f, 0});
  d.SetObstacle(Star, {195.62f, 6.6f, 0});
  d.SetObstacle(Star, {215.38f, 3.55f, 0});
  d.SetObstacle(Star, {235.12f, 1.4f, 0});
}

}  // namespace game::levels
