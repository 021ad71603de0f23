// Level 8: more of the concrete yard, harder: the pillar bridge early, a tank car on its
// track, then a steep kicker and the stacked containers before the raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Stores a course in the given LevelData, opening with a barrel jump before the first group. The
// track set in the middle and the later barrel jump are separate runs of calls whose spacing has
// to be kept when they are moved. Scenery at z 6.5 to 12 and the stars come last. Nothing is
// returned or read back.
void Level08(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {100, 0, 0});
  d.SetObstacle(Ramp10, {22, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {24.821f, 0, 0});
  d.SetObstacle(Ramp10, {27.642f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group9, {53.945f, 0, 0});
  // The track is the reference for this set: the ramp stands 7 before it, the tank car 4 after it
  // and the exit plank 16.268 after it. Shift the four by the same amount.
  d.SetObstacle(TrainTrack, {86.749f, 0, 0});
  d.SetObstacle(Ramp7, {79.749f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Blue, {90.749f, 0.2f, 0});
  d.SetObstacle(Ramp1, {103.017f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Group5, {136.652f, 0, 0});
  d.SetObstacle(Ramp6, {163.956f, 1.3f, 0}, {0, -90, 0});
  // The long container needs its centre 10 after the ramp; a short one such as Container_Blue fits
  // this ramp at 7.
  d.SetObstacle(Container2_RedOrange, {173.956f, 1.3f, 0});
  d.SetObstacle(Group8, {208.259f, 0, 0});
  d.SetObstacle(Ramp4, {229.3f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {233.064f, 0, 0});
  // Ramp6 is placed 5.026 past the barrel while the take-off is 3.764 before it, so the gap is not
  // symmetric about the barrel by centres.
  d.SetObstacle(Ramp6, {238.09f, 1, 0}, {0, 90, 0}, {1, 0.769f, 1});
  d.SetObstacle(Group6, {271.393f, 0, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Box_Orange, {19.6f, 0.86f, 6.5f}, {0, 6, 0});
  d.SetObstacle(Container2_GreenRed, {26.3f, 1.3f, 9});
  d.SetObstacle(Container_Blue, {38.3f, 1.3f, 9});
  d.SetObstacle(OilTankTrain_Red, {50.3f, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {65.3f, 0.2f, 12});
  d.SetObstacle(Pillar, {74.9f, 0, 9.9f});
  d.SetObstacle(BlastBarrel, {76.2f, 0, 6.5f}, {0, 48, 0});
  d.SetObstacle(BlastBarrel, {83.2f, 0, 8.2f}, {0, 25, 0});
  d.SetObstacle(Star, {17.22f, 1.4f, 0});
  d.SetObstacle(Star, {35.66f, 1.4f, 0});
  d.SetObstacle(Star, {54.09f, 4.65f, 0});
  d.SetObstacle(Star, {72.53f, 1.4f, 0});
  d.SetObstacle(Star, {90.97f, 5.6f, 0});
  d.SetObstacle(Star, {109.41f, 1.4f, 0});
  d.SetObstacle(Star, {127.84f, 4, 0});
  d.SetObstacle(Star, {146.28f, 4, 0});
  d.SetObstacle(Star, {164.72f, 2.95f, 0});
  d.SetObstacle(Star, {183.16f, 1.4f, 0});
  d.SetObstacle(Star, {201.59f, 3.08f, 0});
  d.SetObstacle(Star, {220.03f, 1.4f, 0});
  d.SetObstacle(Star, {238.47f, 2.31f, 0});
  d.SetObstacle(Star, {256.91f, 1.4f, 0});
  d.SetObstacle(Star, {275.34f, 6.6f, 0});
  d.SetObstacle(Star, {293.78f, 1.4f, 0});
}

}  // namespace game::levels
