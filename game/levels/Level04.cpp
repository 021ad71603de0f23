// Level 4: tank cars. Gap jumps over blast barrels, a tank car on its track to ride across, and
// the stacked containers of the last group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level04(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {100, 0, 30});
  d.SetObstacle(Group1, {17, 0, 0});
  d.SetObstacle(BlastBarrel, {15, 0, 0});
  d.SetObstacle(Ramp10, {31, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {33.914f, 0, 0});
  d.SetObstacle(Ramp10, {36.827f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp6, {46.827f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {56.827f, 1.3f, 0});
  d.SetObstacle(Ramp6, {66.827f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group2, {82.827f, 0, 0});
  d.SetObstacle(TrainTrack, {107.827f, 0, 0});
  d.SetObstacle(Ramp2, {101.869f, 1.982f, 0}, {19.29f, -90, 0}, {1, 1, 1.8163f});
  d.SetObstacle(OilTankTrain_Blue, {113.827f, 0.2f, 0});
  d.SetObstacle(Ramp1, {126.096f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp1, {139.455f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {143.287f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {145.027f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {146.767f, 0.86f, 0});
  d.SetObstacle(Group4, {162.647f, 0, 0});
  d.SetObstacle(Ramp10, {176.647f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {182.647f, 0.8f, 0});
  d.SetObstacle(Group6, {206.647f, 0, 0});
  d.SetObstacle(Ramp4, {15, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Container2_RedOrange, {25, 1.3f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {35, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {40, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {45, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Red, {55, 0.2f, 12});
  d.SetObstacle(Pillar, {64.6f, 0, 9});
  d.SetObstacle(Train, {76.2f, 2.2f, 12});
  d.SetObstacle(BlastBarrel, {88.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {93.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {98.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {103.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {108.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {113.2f, 0, 9});
  d.SetObstacle(Star, {17, 2.6f, 0});
  d.SetObstacle(Star, {35, 2.8f, 0});
  d.SetObstacle(Star, {53, 4, 0});
  d.SetObstacle(Star, {71, 1.4f, 0});
  d.SetObstacle(Star, {89, 4, 0});
  d.SetObstacle(Star, {107, 5.31f, 0});
  d.SetObstacle(Star, {125, 3.88f, 0});
  d.SetObstacle(Star, {143, 3.12f, 0});
  d.SetObstacle(Star, {161, 4, 0});
  d.SetObstacle(Star, {179, 3, 0});
  d.SetObstacle(Star, {197, 6.6f, 0});
  d.SetObstacle(Star, {215, 6.6f, 0});
  d.SetObstacle(Star, {233, 1.4f, 0});
  d.SetObstacle(Star, {251, 1.4f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
