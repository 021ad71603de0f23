// Level 7: the concrete yard. Long container groups, a tank car, the stacked containers and
// a steep kicker over a barrel to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Writes the level into d in three passes: the pieces to ride at Z 0, the row beside them at Z 9
// and 12, and then the stars. Nothing is computed here, so a change in one position does not carry
// over to its neighbours. Whole sections, such as the climb, tank car and descent, have to be
// shifted as a unit.
void Level07(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {100, 0, 0});
  d.SetObstacle(Group5, {32, 0, 0});
  d.SetObstacle(Ramp10, {54.553f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {57.343f, 0, 0});
  d.SetObstacle(Ramp10, {60.132f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(TrainTrack, {86.685f, 0, 0});
  // A tank car sits 0.2 up on the track, so this ramp is stretched to match: 2 * 1.05 = 2.1 at its
  // centre and 4.2 at its top.
  d.SetObstacle(Ramp7, {79.685f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Red, {90.685f, 0.2f, 0});
  d.SetObstacle(Ramp1, {102.954f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp6, {125.839f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {132.839f, 1.3f, 0});
  d.SetObstacle(Group6, {164.392f, 0, 0});
  d.SetObstacle(Group7, {192.945f, 0, 0});
  d.SetObstacle(Ramp4, {213.236f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  // The two ramps are of different types, so the barrel is not midway between their origins: it is
  // 3.724 from the first and 4.987 from the second.
  d.SetObstacle(BlastBarrel, {216.96f, 0, 0});
  d.SetObstacle(Ramp6, {221.947f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Group8, {246.5f, 0, 0});
  d.SetObstacle(Ramp4, {264.974f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreyGreen, {273.894f, 1.3f, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Box_Orange, {20, 0.86f, 9});
  d.SetObstacle(Container2_GreyTeal, {30, 1.3f, 9});
  d.SetObstacle(OilTankTrain_Blue, {45, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {60, 0.2f, 12});
  d.SetObstacle(Pillar, {69.6f, 0, 9});
  d.SetObstacle(BlastBarrel, {74.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {79.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {84.2f, 0, 9});
  // Stars are about 18.44 apart in X. Over bare ground they hang at 1.4, and on a container roof
  // at 2.6 + 1.4 = 4.
  d.SetObstacle(Star, {17.22f, 1.4f, 0});
  d.SetObstacle(Star, {35.66f, 4, 0});
  d.SetObstacle(Star, {54.09f, 1.96f, 0});
  d.SetObstacle(Star, {72.53f, 1.4f, 0});
  d.SetObstacle(Star, {90.97f, 5.6f, 0});
  d.SetObstacle(Star, {109.41f, 1.4f, 0});
  d.SetObstacle(Star, {127.84f, 3.35f, 0});
  d.SetObstacle(Star, {146.28f, 1.4f, 0});
  d.SetObstacle(Star, {164.72f, 6.6f, 0});
  d.SetObstacle(Star, {183.16f, 1.4f, 0});
  d.SetObstacle(Star, {201.59f, 2.6f, 0});
  d.SetObstacle(Star, {220.03f, 3.32f, 0});
  d.SetObstacle(Star, {238.47f, 1.4f, 0});
  d.SetObstacle(Star, {256.91f, 1.4f, 0});
  d.SetObstacle(Star, {275.34f, 4, 0});
  d.SetObstacle(Star, {293.78f, 1.4f, 0});
}

}  // namespace game::levels
