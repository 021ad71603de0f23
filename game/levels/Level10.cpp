// Level 10: the factory. Ride a long container down onto the roof of a tipped train, over
// the locomotive group and across the big gap of the last group under the factory wall.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Describes the course to d as a list of positions, with the ride at Z 0, a row of props at Z 9
// and two buildings set further back at Z 14 and 28. The list is only roughly in X order, so read
// the coordinates to find a piece's neighbours. Twenty stars at steps of 17 trace the height of
// the ride, including the sloping train roof.
void Level10(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {97.5f, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  d.SetObstacle(Ramp5, {42.91f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {46.294f, 0, 0});
  // The landing ramp is a larger type than the take-off ramp, so its origin lies 4.884 past the
  // barrel while the take-off is 3.384 before it.
  d.SetObstacle(Ramp6, {51.178f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group6, {77.588f, 0, 0});
  d.SetObstacle(Group7, {101.998f, 0, 0});
  d.SetObstacle(Ramp1, {117.939f, 0.705f, 0}, {17.745f, -90, 0}, {1, 1, 1.1413f});
  d.SetObstacle(Pipe, {124.408f, 0.8f, 0});
  d.SetObstacle(Pipe, {132.408f, 0.8f, 0});
  d.SetObstacle(Ramp6, {151.5f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyBlue, {161.5f, 1.3f, 0});
  d.SetObstacle(Group11, {192, 0, 0});
  d.SetObstacle(Group12, {217.41f, 0, 0});
  d.SetObstacle(Group13, {251.82f, 0, 0});
  d.SetObstacle(BlastBarrel, {245.82f, 0, 0});
  // Listed late, but its X puts it between the container at 161.5 and Group11 at 192. The roll of
  // -21 tips the far end down. At the star at X 169.5, 5 units before the origin, the roof is at
  // about -2.5 + 5 * tan 21 + 2 / cos 21 = 1.56, and 1.4 more gives the star's 2.96.
  d.SetObstacle(Train, {174.5f, -2.5f, 0}, {0, 0, -21});
  d.SetObstacle(BlastBarrel, {251.82f, 0, 0});
  d.SetObstacle(BlastBarrel, {257.82f, 0, 0});
  d.SetObstacle(Ramp4, {278.967f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {282.81f, 0, 0});
  d.SetObstacle(Ramp4, {286.653f, 1.25f, 0}, {0, 90, 0}, {1, 1, 1.5f});
  d.SetObstacle(Factory_Large, {29, 0, 28});
  d.SetObstacle(Shed_Small, {51, 0, 14});
  d.SetObstacle(Box_Orange, {59, 0.86f, 9});
  d.SetObstacle(Container2_GreyGreen, {69, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {79, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {84, 0.84f, 9});
  d.SetObstacle(Pillar, {88.6f, 0, 9});
  d.SetObstacle(BlastBarrel, {93.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {98.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {103.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {108.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {113.2f, 0, 9});
  d.SetObstacle(Star, {16.5f, 1.4f, 0});
  d.SetObstacle(Star, {33.5f, 4, 0});
  d.SetObstacle(Star, {50.5f, 2.92f, 0});
  d.SetObstacle(Star, {67.5f, 6.6f, 0});
  d.SetObstacle(Star, {84.5f, 6.6f, 0});
  d.SetObstacle(Star, {101.5f, 2.6f, 0});
  d.SetObstacle(Star, {118.5f, 2.39f, 0});
  d.SetObstacle(Star, {135.5f, 3, 0});
  d.SetObstacle(Star, {152.5f, 3.02f, 0});
  d.SetObstacle(Star, {169.5f, 2.96f, 0});
  d.SetObstacle(Star, {186.5f, 5.4f, 0});
  d.SetObstacle(Star, {203.5f, 5.4f, 0});
  d.SetObstacle(Star, {220.5f, 3.1f, 0});
  d.SetObstacle(Star, {237.5f, 5.4f, 0});
  d.SetObstacle(Star, {254.5f, 5.4f, 0});
  d.SetObstacle(Star, {271.5f, 5.4f, 0});
  d.SetObstacle(Star, {288.5f, 1.81f, 0});
  d.SetObstacle(Star, {305.5f, 1.4f, 0});
  d.SetObstacle(Star, {322.5f, 1.4f, 0});
  d.SetObstacle(Star, {339.5f, 1.4f, 0});
}

}  // namespace game::levels
