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
  d.SetObstacle(Ramp10, {40.779f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {43.474f, 0, 0});
  d.SetObstacle(Ramp10, {46.169f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Ramp6, {59.948f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {69.948f, 1.3f, 0});
  d.SetObstacle(Ramp6, {79.948f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group2, {99.727f, 0, 0});
  d.SetObstacle(TrainTrack, {123.506f, 0, 0});
  d.SetObstacle(Ramp2, {117.547f, 1.982f, 0}, {19.29f, -90, 0}, {1, 1, 1.8163f});
  d.SetObstacle(OilTankTrain_Blue, {129.506f, 0.2f, 0});
  d.SetObstacle(Ramp1, {141.774f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  // The kicker stands right at the crates: taken flat out it throws the bike off their far end
  // nose first, so the crates are ridden with a lean or a little less throttle.
  d.SetObstacle(Ramp1, {160.412f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {162.745f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {164.485f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {166.225f, 0.86f, 0});
  d.SetObstacle(Group4, {188.884f, 0, 0});
  d.SetObstacle(Ramp10, {201.663f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {207.663f, 0.8f, 0});
  d.SetObstacle(Group6, {238.442f, 0, 0});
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
  d.SetObstacle(Star, {143, 3.1f, 0});
  d.SetObstacle(Star, {161, 2.87f, 0});
  d.SetObstacle(Star, {179, 1.4f, 0});
  d.SetObstacle(Star, {197, 3.5f, 0});
  d.SetObstacle(Star, {215, 1.4f, 0});
  d.SetObstacle(Star, {233, 4.35f, 0});
  d.SetObstacle(Star, {251, 3.95f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
