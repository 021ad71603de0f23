// Level 5: gates and drops. Ride under a steel gate, hop two drums, jump the pipes group and
// drop in from a high deck down the curved ramp.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Lays out the course as literal positions along X, written to d one SetObstacle call at a time.
// The pieces at Z 0 make up the ride, those at Z 9 form a row beside it, and a line of stars 18
// units apart closes the list. Ramps, containers and boards that meet are placed by fixed offsets
// from one another, so shifting one of them alone opens a gap or an overlap.
void Level05(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {25, 0, 30});
  d.SetObstacle(Group1, {27, 0, 0});
  d.SetObstacle(BlastBarrel, {25, 0, 0});
  d.SetObstacle(Ramp10, {45.225f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {47.951f, 0, 0});
  d.SetObstacle(Ramp10, {50.677f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp4, {68.822f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {77.742f, 1.3f, 0});
  // The board's origin is 9 past a Container2 but 6 past the shorter Container_Red further on, and
  // 1 below the container roof at 2.6.
  d.SetObstacle(BoardDown, {86.742f, 1.6f, 0});
  d.SetObstacle(URodPillar, {104.967f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp10, {122.192f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Barrel, {125.392f, 0, 0});
  d.SetObstacle(Group7, {149.816f, 0, 0});
  d.SetObstacle(Ramp4, {170.961f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container_Red, {176.881f, 1.3f, 0});
  d.SetObstacle(BoardDown, {182.881f, 1.6f, 0});
  d.SetObstacle(Ramp1, {206.136f, 2.155f, 0}, {17.819f, -90, 0}, {1, 1, 3.1968f});
  // The zero rotation is spelled out because scale is the third argument. The Y scale of 1.125
  // goes with the star at X 215: 4 * 1.125 = 4.5, plus 1.4 clearance gives 5.9.
  d.SetObstacle(URodPillar, {215.106f, 0, 0}, {0, 0, 0}, {1, 1.125f, 1});
  // Height and scale are tied: 2.5 * 0.9 = 2.25 puts the foot on the ground and the top at 4.5.
  d.SetObstacle(SPRamp, {223.106f, 2.25f, 0}, {0, 90, 0}, {1, 0.9f, 1});
  d.SetObstacle(Ramp1, {246.358f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {250.191f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {251.931f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {253.671f, 0.86f, 0});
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
  d.SetObstacle(Star, {17, 1.4f, 0});
  d.SetObstacle(Star, {35, 1.4f, 0});
  d.SetObstacle(Star, {53, 1.4f, 0});
  d.SetObstacle(Star, {71, 3.58f, 0});
  d.SetObstacle(Star, {89, 2.25f, 0});
  d.SetObstacle(Star, {107, 1.4f, 0});
  d.SetObstacle(Star, {125, 1.4f, 0});
  d.SetObstacle(Star, {143, 2.6f, 0});
  d.SetObstacle(Star, {161, 1.4f, 0});
  d.SetObstacle(Star, {179, 4, 0});
  d.SetObstacle(Star, {197, 1.4f, 0});
  d.SetObstacle(Star, {215, 5.9f, 0});
  d.SetObstacle(Star, {233, 1.4f, 0});
  d.SetObstacle(Star, {251, 3.12f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
