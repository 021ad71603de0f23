// Level 4: tank cars. Gap jumps over blast barrels, a tank car on its track to ride across, and
// the stacked containers of the last group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level04(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {100, 0, 30});
  d.SetObstacle(Group1, {27.5f, 0, 0});
  d.SetObstacle(BlastBarrel, {25.5f, 0, 0});
  d.SetObstacle(Ramp10, {40.979f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {43.674f, 0, 0});
  d.SetObstacle(Ramp10, {46.369f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp6, {60.348f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {70.348f, 1.3f, 0});
  d.SetObstacle(Ramp6, {80.348f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group2, {100.327f, 0, 0});
  d.SetObstacle(TrainTrack, {124.306f, 0, 0});
  d.SetObstacle(Ramp2, {118.347f, 1.982f, 0}, {19.29f, -90, 0}, {1, 1, 1.8163f});
  d.SetObstacle(OilTankTrain_Blue, {130.306f, 0.2f, 0});
  d.SetObstacle(Ramp1, {142.574f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp1, {159.912f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {163.745f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {165.485f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {167.225f, 0.86f, 0});
  d.SetObstacle(Group4, {187.084f, 0, 0});
  d.SetObstacle(Ramp10, {200.063f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {206.063f, 0.8f, 0});
  d.SetObstacle(Group6, {234.042f, 0, 0});
  d.SetObstacle(Ramp4, {15, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Container2_RedOrange, {25, 1.3f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {34.6f, 0.84f, 6.5f}, {0, 48, 0});
  d.SetObstacle(OilBarrel_Red, {41.6f, 0.84f, 8.2f}, {0, 25, 0});
  d.SetObstacle(OilBarrel_Yellow, {42.9f, 0.84f, 9.9f}, {0, 2, 0});
  d.SetObstacle(OilTankTrain_Red, {49.6f, 0.2f, 12});
  d.SetObstacle(Pillar, {59.2f, 0, 8.2f});
  d.SetObstacle(Train, {73.6f, 2.2f, 12});
  d.SetObstacle(BlastBarrel, {85.2f, 0, 6.5f}, {0, 30, 0});
  d.SetObstacle(BlastBarrel, {86.5f, 0, 8.2f}, {0, 7, 0});
  d.SetObstacle(BlastBarrel, {87.8f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {94.8f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {96.1f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(BlastBarrel, {97.4f, 0, 9.9f}, {0, 35, 0});
  d.SetObstacle(Star, {17, 1.4f, 0});
  d.SetObstacle(Star, {35, 3, 0});
  d.SetObstacle(Star, {53, 1.4f, 0});
  d.SetObstacle(Star, {71, 4, 0});
  d.SetObstacle(Star, {89, 1.4f, 0});
  d.SetObstacle(Star, {107, 4, 0});
  d.SetObstacle(Star, {125, 5.6f, 0});
  d.SetObstacle(Star, {143, 3.37f, 0});
  d.SetObstacle(Star, {161, 2.58f, 0});
  d.SetObstacle(Star, {179, 4, 0});
  d.SetObstacle(Star, {197, 1.4f, 0});
  d.SetObstacle(Star, {215, 1.4f, 0});
  d.SetObstacle(Star, {233, 6.6f, 0});
  d.SetObstacle(Star, {251, 1.4f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
