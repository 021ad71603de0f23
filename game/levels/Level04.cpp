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
  d.SetObstacle(Ramp10, {31.235f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {34.149f, 0, 0});
  d.SetObstacle(Ramp10, {37.063f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp6, {52.298f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {62.298f, 1.3f, 0});
  d.SetObstacle(Ramp6, {72.298f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group2, {93.533f, 0, 0});
  d.SetObstacle(TrainTrack, {118.768f, 0, 0});
  d.SetObstacle(Ramp2, {112.81f, 1.982f, 0}, {19.29f, -90, 0}, {1, 1, 1.8163f});
  d.SetObstacle(OilTankTrain_Blue, {124.768f, 0.2f, 0});
  d.SetObstacle(Ramp1, {137.037f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp1, {155.631f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {159.464f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {161.204f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {162.944f, 0.86f, 0});
  d.SetObstacle(Group4, {184.059f, 0, 0});
  d.SetObstacle(Ramp10, {198.294f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {204.294f, 0.8f, 0});
  d.SetObstacle(Group6, {233.529f, 0, 0});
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
  d.SetObstacle(Star, {35, 1.4f, 0});
  d.SetObstacle(Star, {53, 2.93f, 0});
  d.SetObstacle(Star, {71, 3.12f, 0});
  d.SetObstacle(Star, {89, 4, 0});
  d.SetObstacle(Star, {107, 1.48f, 0});
  d.SetObstacle(Star, {125, 5.6f, 0});
  d.SetObstacle(Star, {143, 1.52f, 0});
  d.SetObstacle(Star, {161, 3.12f, 0});
  d.SetObstacle(Star, {179, 4, 0});
  d.SetObstacle(Star, {197, 1.68f, 0});
  d.SetObstacle(Star, {215, 1.4f, 0});
  d.SetObstacle(Star, {233, 6.6f, 0});
  d.SetObstacle(Star, {251, 1.4f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
