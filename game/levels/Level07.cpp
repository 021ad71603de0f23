// Level 7: the concrete yard. Long container groups, a tank car, the stacked containers and
// a steep kicker over a barrel to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level07(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {100, 0, 0});
  d.SetObstacle(Group5, {32, 0, 0});
  d.SetObstacle(Ramp10, {54.503f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {57.293f, 0, 0});
  d.SetObstacle(Ramp10, {60.082f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(TrainTrack, {86.585f, 0, 0});
  d.SetObstacle(Ramp7, {79.585f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Red, {90.585f, 0.2f, 0});
  d.SetObstacle(Ramp1, {102.854f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp6, {125.689f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {132.689f, 1.3f, 0});
  d.SetObstacle(Group6, {164.192f, 0, 0});
  d.SetObstacle(Group7, {195.695f, 0, 0});
  d.SetObstacle(Ramp4, {213.436f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {217.16f, 0, 0});
  d.SetObstacle(Ramp6, {222.147f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group8, {246.65f, 0, 0});
  d.SetObstacle(Ramp4, {265.074f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreyGreen, {273.994f, 1.3f, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Box_Orange, {19.6f, 0.86f, 9.9f}, {0, 20, 0});
  d.SetObstacle(Container2_GreyTeal, {32, 1.3f, 9});
  d.SetObstacle(OilTankTrain_Blue, {47, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {62, 0.2f, 12});
  d.SetObstacle(Pillar, {71.6f, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {78.6f, 0, 8.2f}, {0, 25, 0});
  d.SetObstacle(BlastBarrel, {79.9f, 0, 9.9f}, {0, 2, 0});
  d.SetObstacle(BlastBarrel, {81.2f, 0, 6.5f}, {0, 39, 0});
  d.SetObstacle(Star, {17.22f, 1.4f, 0});
  d.SetObstacle(Star, {35.66f, 4, 0});
  d.SetObstacle(Star, {54.09f, 1.98f, 0});
  d.SetObstacle(Star, {72.53f, 1.4f, 0});
  d.SetObstacle(Star, {90.97f, 5.6f, 0});
  d.SetObstacle(Star, {109.41f, 1.4f, 0});
  d.SetObstacle(Star, {127.84f, 3.4f, 0});
  d.SetObstacle(Star, {146.28f, 1.4f, 0});
  d.SetObstacle(Star, {164.72f, 6.6f, 0});
  d.SetObstacle(Star, {183.16f, 1.4f, 0});
  d.SetObstacle(Star, {201.59f, 3.2f, 0});
  d.SetObstacle(Star, {220.03f, 3.39f, 0});
  d.SetObstacle(Star, {238.47f, 1.4f, 0});
  d.SetObstacle(Star, {256.91f, 1.4f, 0});
  d.SetObstacle(Star, {275.34f, 4, 0});
  d.SetObstacle(Star, {293.78f, 1.4f, 0});
}

}  // namespace game::levels
