// Level 5: gates and drops. Ride under a steel gate, hop two drums, jump the pipes group and
// drop in from a high deck down the curved ramp.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level05(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {25, 0, 30});
  d.SetObstacle(Group1, {17, 0, 0});
  d.SetObstacle(BlastBarrel, {15, 0, 0});
  d.SetObstacle(Ramp10, {36.18f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {39.131f, 0, 0});
  d.SetObstacle(Ramp10, {42.083f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp4, {61.183f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {70.103f, 1.3f, 0});
  d.SetObstacle(BoardDown, {79.103f, 1.6f, 0});
  d.SetObstacle(URodPillar, {98.282f, 0, 0});
  d.SetObstacle(Ramp10, {116.462f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Barrel, {119.662f, 0, 0});
  d.SetObstacle(Group7, {145.042f, 0, 0});
  d.SetObstacle(Ramp4, {167.141f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container_Red, {173.061f, 1.3f, 0});
  d.SetObstacle(BoardDown, {179.061f, 1.6f, 0});
  d.SetObstacle(Ramp1, {203.272f, 2.155f, 0}, {17.819f, -90, 0}, {1, 1, 3.1968f});
  d.SetObstacle(URodPillar, {212.241f, 0, 0}, {0, 0, 0}, {1, 1.125f, 1});
  d.SetObstacle(SPRamp, {220.241f, 2.25f, 0}, {0, 90, 0}, {1, 0.9f, 1});
  d.SetObstacle(Ramp1, {244.448f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {248.281f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {250.021f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {251.761f, 0.86f, 0});
  d.SetObstacle(Container2_GreyBlue, {20, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {35, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {50, 1.3f, 9});
  d.SetObstacle(Container_Blue, {62, 1.3f, 9});
  d.SetObstacle(Pillar, {68.6f, 0, 9});
  d.SetObstacle(Pipe, {76.2f, 0.8f, 9});
  d.SetObstacle(BlastBarrel, {84.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {89.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {94.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {99.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {104.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {109.2f, 0, 9});
  d.SetObstacle(Star, {17, 2.6f, 0});
  d.SetObstacle(Star, {35, 1.7f, 0});
  d.SetObstacle(Star, {53, 1.4f, 0});
  d.SetObstacle(Star, {71, 4, 0});
  d.SetObstacle(Star, {89, 1.4f, 0});
  d.SetObstacle(Star, {107, 1.4f, 0});
  d.SetObstacle(Star, {125, 1.4f, 0});
  d.SetObstacle(Star, {143, 2.6f, 0});
  d.SetObstacle(Star, {161, 1.4f, 0});
  d.SetObstacle(Star, {179, 3.02f, 0});
  d.SetObstacle(Star, {197, 1.64f, 0});
  d.SetObstacle(Star, {215, 5.62f, 0});
  d.SetObstacle(Star, {233, 1.4f, 0});
  d.SetObstacle(Star, {251, 3.12f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
