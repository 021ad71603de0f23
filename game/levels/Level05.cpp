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
  d.SetObstacle(Ramp10, {29, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {31.952f, 0, 0});
  d.SetObstacle(Ramp10, {34.903f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp4, {46.823f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {55.743f, 1.3f, 0});
  d.SetObstacle(BoardDown, {64.743f, 1.6f, 0});
  d.SetObstacle(URodPillar, {76.743f, 0, 0});
  d.SetObstacle(Ramp10, {87.743f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Barrel, {90.943f, 0, 0});
  d.SetObstacle(Group7, {109.143f, 0, 0});
  d.SetObstacle(Ramp4, {124.063f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container_Red, {129.983f, 1.3f, 0});
  d.SetObstacle(BoardDown, {135.983f, 1.6f, 0});
  d.SetObstacle(Ramp1, {153.014f, 2.155f, 0}, {17.819f, -90, 0}, {1, 1, 3.1968f});
  d.SetObstacle(URodPillar, {161.983f, 0, 0}, {0, 0, 0}, {1, 1.125f, 1});
  d.SetObstacle(SPRamp, {169.983f, 2.25f, 0}, {0, 90, 0}, {1, 0.9f, 1});
  d.SetObstacle(Ramp1, {187.011f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {190.843f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {192.583f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {194.323f, 0.86f, 0});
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
  d.SetObstacle(Star, {35, 2.09f, 0});
  d.SetObstacle(Star, {53, 4, 0});
  d.SetObstacle(Star, {71, 1.4f, 0});
  d.SetObstacle(Star, {89, 2.71f, 0});
  d.SetObstacle(Star, {107, 2.6f, 0});
  d.SetObstacle(Star, {125, 3.05f, 0});
  d.SetObstacle(Star, {143, 1.4f, 0});
  d.SetObstacle(Star, {161, 5.9f, 0});
  d.SetObstacle(Star, {179, 1.4f, 0});
  d.SetObstacle(Star, {197, 1.4f, 0});
  d.SetObstacle(Star, {215, 1.4f, 0});
  d.SetObstacle(Star, {233, 1.4f, 0});
  d.SetObstacle(Star, {251, 1.4f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
