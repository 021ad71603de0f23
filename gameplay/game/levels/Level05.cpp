// Level 5: gates and drops. Ride under a steel gate, hop two drums, jump the pipes group and
// drop in from a high deck down the curved ramp.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Fills the given LevelData with a course along z = 0, then a row of scenery at z 6.5 to 9.9, then
// the stars. Jumps, climbs and decks are small sets of pieces whose coordinates agree with each
// other, so a set has to be moved as a whole. Between the sets lies open track.
void Level05(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {25, 0, 30});
  d.SetObstacle(Group1, {27.5f, 0, 0});
  // Stands 2 before the origin of Group1, so it must move along with the group.
  d.SetObstacle(BlastBarrel, {25.5f, 0, 0});
  d.SetObstacle(Ramp10, {46.315f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {49.041f, 0, 0});
  // Landing side of the jump, 2.726 past the barrel just as the take-off is 2.726 before it.
  // Scaled to 0.658, its centre drops to 0.73 * 0.658 = 0.48.
  d.SetObstacle(Ramp10, {51.767f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Ramp4, {70.002f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {78.922f, 1.3f, 0});
  d.SetObstacle(BoardDown, {87.922f, 1.6f, 0});
  d.SetObstacle(URodPillar, {106.237f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp10, {123.552f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Barrel, {126.752f, 0, 0});
  d.SetObstacle(Group7, {152.266f, 0, 0});
  d.SetObstacle(Ramp4, {171.001f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container_Red, {176.921f, 1.3f, 0});
  d.SetObstacle(BoardDown, {182.921f, 1.6f, 0});
  // tan 17.819° is 4.5 / 14, a climb of 4.5 that ends level with the deck on the pillars. The
  // deck's star at 5.9 is that height plus 1.4.
  d.SetObstacle(Ramp1, {206.266f, 2.155f, 0}, {17.819f, -90, 0}, {1, 1, 3.1968f});
  d.SetObstacle(Pillar, {213.836f, 0, 0}, {0, 0, 0}, {1, 0.7167f, 1});
  d.SetObstacle(Pillar, {217.236f, 0, 0}, {0, 0, 0}, {1, 0.7167f, 1});
  d.SetObstacle(Ramp1, {215.536f, 4.4f, 0}, {0, -90, 0});
  // The drop starts at deck height: its centre of 2.25 is half of 4.5. Position and y scale go
  // together, here 2.25 / 0.9 = 2.5.
  d.SetObstacle(SPRamp, {223.836f, 2.25f, 0}, {0, 90, 0}, {1, 0.9f, 1});
  d.SetObstacle(Ramp1, {247.178f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {251.011f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {252.751f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {254.491f, 0.86f, 0});
  d.SetObstacle(Container2_GreyBlue, {20, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {35, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {50, 1.3f, 9});
  d.SetObstacle(Container_Blue, {62, 1.3f, 9});
  d.SetObstacle(Pipe, {72, 0.8f, 9});
  d.SetObstacle(BlastBarrel, {79.6f, 0, 6.5f}, {0, 30, 0});
  d.SetObstacle(BlastBarrel, {80.9f, 0, 8.2f}, {0, 7, 0});
  d.SetObstacle(BlastBarrel, {82.2f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {89.2f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {90.5f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(Star, {17, 1.4f, 0});
  d.SetObstacle(Star, {35, 3, 0});
  d.SetObstacle(Star, {53, 1.58f, 0});
  d.SetObstacle(Star, {71, 3.08f, 0});
  d.SetObstacle(Star, {89, 2.64f, 0});
  d.SetObstacle(Star, {107, 1.4f, 0});
  d.SetObstacle(Star, {125, 2.78f, 0});
  d.SetObstacle(Star, {143, 1.4f, 0});
  d.SetObstacle(Star, {161, 1.4f, 0});
  d.SetObstacle(Star, {179, 4, 0});
  d.SetObstacle(Star, {197, 1.4f, 0});
  d.SetObstacle(Star, {215, 5.9f, 0});
  d.SetObstacle(Star, {233, 1.4f, 0});
  d.SetObstacle(Star, {251, 3.12f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
