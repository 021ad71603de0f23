// Level 4: tank cars. Gap jumps over blast barrels, a tank car on its track to ride across, and
// the stacked containers of the last group.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Fills d through a straight run of SetObstacle calls with no branches, so the same layout comes
// out on each run. The riding line follows X at Z 0, and pieces at Z 9 and 12 stand beside it. The
// arguments are position, then rotation in degrees, then scale. The stars come last at heights
// that suit the pieces under them, so moving a piece means checking the star above it.
void Level04(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {100, 0, 30});
  d.SetObstacle(Group1, {27, 0, 0});
  d.SetObstacle(BlastBarrel, {25, 0, 0});
  // The barrel stands halfway between the mirrored ramps, (40.279 + 45.669) / 2 = 42.974, so the
  // three have to move together.
  d.SetObstacle(Ramp10, {40.279f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {42.974f, 0, 0});
  d.SetObstacle(Ramp10, {45.669f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp6, {59.948f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {69.948f, 1.3f, 0});
  d.SetObstacle(Ramp6, {79.948f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group2, {100.227f, 0, 0});
  d.SetObstacle(TrainTrack, {124.506f, 0, 0});
  d.SetObstacle(Ramp2, {118.547f, 1.982f, 0}, {19.29f, -90, 0}, {1, 1, 1.8163f});
  d.SetObstacle(OilTankTrain_Blue, {130.506f, 0.2f, 0});
  // Keeps the yaw of the climb and reverses the pitch to lead down. A pitch of 18.435 degrees is a
  // slope of 1 in 3.
  d.SetObstacle(Ramp1, {142.774f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp1, {160.412f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {164.245f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {165.985f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {167.725f, 0.86f, 0});
  d.SetObstacle(Group4, {187.884f, 0, 0});
  // The origin rises with the Y scale, 0.73 * 1.1 = 0.803, which keeps the foot of the taller ramp
  // at ground level.
  d.SetObstacle(Ramp10, {201.163f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {207.163f, 0.8f, 0});
  d.SetObstacle(Group6, {235.442f, 0, 0});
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
  d.SetObstacle(Star, {17, 1.4f, 0});
  d.SetObstacle(Star, {35, 1.4f, 0});
  d.SetObstacle(Star, {53, 1.4f, 0});
  d.SetObstacle(Star, {71, 4, 0});
  d.SetObstacle(Star, {89, 1.4f, 0});
  d.SetObstacle(Star, {107, 4, 0});
  d.SetObstacle(Star, {125, 5.6f, 0});
  d.SetObstacle(Star, {143, 3.44f, 0});
  d.SetObstacle(Star, {161, 2.44f, 0});
  d.SetObstacle(Star, {179, 4, 0});
  d.SetObstacle(Star, {197, 1.4f, 0});
  d.SetObstacle(Star, {215, 1.4f, 0});
  d.SetObstacle(Star, {233, 6.6f, 0});
  d.SetObstacle(Star, {251, 1.4f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
}

}  // namespace game::levels
