// Level 10: the factory. Ride a long container down onto the roof of a tipped train, over
// the locomotive group and across the big gap of the last group under the factory wall.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level10(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {97.5f, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  d.SetObstacle(Ramp5, {42.133f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {45.517f, 0, 0});
  d.SetObstacle(Ramp6, {50.401f, 0.75f, 0}, {0, 90, 0}, {1, 0.577f, 1});
  d.SetObstacle(Group6, {76.034f, 0, 0});
  d.SetObstacle(Group7, {102.667f, 0, 0});
  // tan 17.745° is 1.6 / 5, and 1.6 is twice the pipe's centre height of 0.8, so the plank meets
  // the top of the pipe.
  d.SetObstacle(Ramp1, {115.33f, 0.705f, 0}, {17.745f, -90, 0}, {1, 1, 1.1413f});
  d.SetObstacle(Pipe, {121.799f, 0.8f, 0});
  d.SetObstacle(Pipe, {129.799f, 0.8f, 0});
  d.SetObstacle(Ramp6, {151.5f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyBlue, {161.5f, 1.3f, 0});
  d.SetObstacle(Group11, {192, 0, 0});
  d.SetObstacle(Group12, {216.633f, 0, 0});
  d.SetObstacle(Group13, {250.265f, 0, 0});
  // This barrel and those at 244.265 and 246.265 stand 8, 6 and 4 before the origin of Group13, so
  // they move with it.
  d.SetObstacle(BlastBarrel, {242.265f, 0, 0});
  // Sunk to y -2.5 and tipped 21° about z, so the roof comes out of the ground and slopes down
  // away from the container. Height and angle together set where the bike lands; the star at 169.5
  // is placed to match.
  d.SetObstacle(Train, {174.5f, -2.5f, 0}, {0, 0, -21});
  d.SetObstacle(BlastBarrel, {244.265f, 0, 0});
  d.SetObstacle(BlastBarrel, {246.265f, 0, 0});
  d.SetObstacle(Ramp4, {266.636f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {270.478f, 0, 0});
  d.SetObstacle(Ramp4, {274.321f, 1, 0}, {0, 90, 0}, {1, 0.8f, 1.5f});
  d.SetObstacle(Factory_Large, {29, 0, 28});
  d.SetObstacle(Shed_Small, {51, 0, 14});
  d.SetObstacle(Box_Orange, {58.6f, 0.86f, 6.5f}, {0, 48, 0});
  d.SetObstacle(Container2_GreyGreen, {71, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {80.6f, 0.84f, 9.9f}, {0, 2, 0});
  d.SetObstacle(OilBarrel_Yellow, {81.9f, 0.84f, 6.5f}, {0, 39, 0});
  d.SetObstacle(Pillar, {83.2f, 0, 8.2f});
  d.SetObstacle(BlastBarrel, {90.2f, 0, 9.9f}, {0, 53, 0});
  d.SetObstacle(BlastBarrel, {91.5f, 0, 6.5f}, {0, 30, 0});
  d.SetObstacle(BlastBarrel, {92.8f, 0, 8.2f}, {0, 7, 0});
  d.SetObstacle(BlastBarrel, {94.1f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {101.1f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(Star, {16.5f, 1.4f, 0});
  d.SetObstacle(Star, {33.5f, 4, 0});
  d.SetObstacle(Star, {50.5f, 4.2f, 0});
  d.SetObstacle(Star, {67.5f, 3.35f, 0});
  d.SetObstacle(Star, {84.5f, 7.5f, 0});
  d.SetObstacle(Star, {101.5f, 3.2f, 0});
  d.SetObstacle(Star, {118.5f, 3, 0});
  d.SetObstacle(Star, {135.5f, 1.4f, 0});
  d.SetObstacle(Star, {152.5f, 3.02f, 0});
  d.SetObstacle(Star, {169.5f, 2.96f, 0});
  d.SetObstacle(Star, {186.5f, 5.4f, 0});
  d.SetObstacle(Star, {203.5f, 5.4f, 0});
  d.SetObstacle(Star, {220.5f, 6.25f, 0});
  d.SetObstacle(Star, {237.5f, 5.4f, 0});
  d.SetObstacle(Star, {254.5f, 2.25f, 0});
  d.SetObstacle(Star, {271.5f, 4.2f, 0});
  // From here on the stars lie past the last ramp, over level ground at 1.4.
  d.SetObstacle(Star, {288.5f, 1.4f, 0});
  d.SetObstacle(Star, {305.5f, 1.4f, 0});
  d.SetObstacle(Star, {322.5f, 1.4f, 0});
  d.SetObstacle(Star, {339.5f, 1.4f, 0});
}

}  // namespace game::levels
