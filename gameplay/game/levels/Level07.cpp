// Level 7: the concrete yard. Long container groups, a tank car, the stacked containers and
// a steep kicker over a barrel to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Describes a course as literal placements stored through the given LevelData. Groups alternate
// with hand-fitted sets: a barrel jump, a climb over a tank car, and a container run-up. Scenery
// at z 6.5 to 12 and a line of evenly spaced stars follow. Each x is absolute, so lengthening one
// set means shifting what comes after it.
void Level07(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {100, 0, 0});
  d.SetObstacle(Group5, {32, 0, 0});
  d.SetObstacle(Ramp10, {54.303f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {57.093f, 0, 0});
  d.SetObstacle(Ramp10, {59.882f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(TrainTrack, {86.185f, 0, 0});
  // Ramp, tank car and exit plank form one fitted set. The ramp's centre height of 2.1 is half the
  // 4.2 it has to climb, and the plank beyond falls those 4.2 at 1 in 3, taking 12.6 of track.
  d.SetObstacle(Ramp7, {79.185f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Red, {90.185f, 0.2f, 0});
  d.SetObstacle(Ramp1, {102.454f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Ramp6, {125.089f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {132.089f, 1.3f, 0});
  d.SetObstacle(Group6, {166.392f, 0, 0});
  d.SetObstacle(Group7, {197.695f, 0, 0});
  d.SetObstacle(Ramp4, {215.236f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {218.96f, 0, 0});
  // The landing is lower than the take-off: 1.3 * 0.769 gives a centre of 1 against 1.25.
  d.SetObstacle(Ramp6, {223.947f, 1, 0}, {0, 90, 0}, {1, 0.769f, 1});
  d.SetObstacle(Group8, {248.25f, 0, 0});
  d.SetObstacle(Ramp4, {266.474f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreyGreen, {275.394f, 1.3f, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Box_Orange, {19.6f, 0.86f, 9.9f}, {0, 20, 0});
  d.SetObstacle(Container2_GreyTeal, {32, 1.3f, 9});
  d.SetObstacle(OilTankTrain_Blue, {47, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {62, 0.2f, 12});
  d.SetObstacle(Pillar, {71.6f, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {78.6f, 0, 8.2f}, {0, 25, 0});
  d.SetObstacle(BlastBarrel, {79.9f, 0, 9.9f}, {0, 2, 0});
  d.SetObstacle(BlastBarrel, {81.2f, 0, 6.5f}, {0, 39, 0});
  // Sixteen stars about 18.44 apart. The one at 90.97 hangs at 5.6, which is the tank car's 4.2
  // plus 1.4.
  d.SetObstacle(Star, {17.22f, 1.4f, 0});
  d.SetObstacle(Star, {35.66f, 4, 0});
  d.SetObstacle(Star, {54.09f, 2.05f, 0});
  d.SetObstacle(Star, {72.53f, 1.4f, 0});
  d.SetObstacle(Star, {90.97f, 5.6f, 0});
  d.SetObstacle(Star, {109.41f, 1.4f, 0});
  d.SetObstacle(Star, {127.84f, 3.6f, 0});
  d.SetObstacle(Star, {146.28f, 1.4f, 0});
  d.SetObstacle(Star, {164.72f, 6.6f, 0});
  d.SetObstacle(Star, {183.16f, 1.4f, 0});
  d.SetObstacle(Star, {201.59f, 3.2f, 0});
  d.SetObstacle(Star, {220.03f, 3.38f, 0});
  d.SetObstacle(Star, {238.47f, 1.4f, 0});
  d.SetObstacle(Star, {256.91f, 1.4f, 0});
  d.SetObstacle(Star, {275.34f, 4, 0});
  d.SetObstacle(Star, {293.78f, 1.4f, 0});
}

}  // namespace game::levels
