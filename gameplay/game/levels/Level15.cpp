// Level 15: everything moves. Swinging crates, a turning bar, a locomotive and a tank car,
// the checkpoint on a low board, then the big gap.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Lays out the course as absolute placements in the LevelData it is given, riding line first, then
// the yard beside it, then the stars and the checkpoint. Neighbouring pieces are fitted by their
// numbers alone: a ramp's pitch and length, a deck's height and the next piece's x have to agree,
// and nothing in this function checks that they do.
void Level15(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Ramp10, {11, 0.95f, 0}, {0, -90, 0}, {1, 1.3f, 1.3f});
  d.SetObstacle(Box_Grey, {14.46f, 0.86f, 0});
  d.SetObstacle(BoardA, {15, 2, 3.1f}, {0, -180, 0});
  d.SetObstacle(Box_Orange, {16.2f, 0.86f, 0});
  d.SetObstacle(Group4, {32, 0, 0});
  d.SetObstacle(Ramp10, {47.802f, 0.73f, 0}, {0, -90, 0});
  // Stands midway between the two ramps: (47.802 + 53.886) / 2 = 50.844. Widening the jump means
  // moving this too.
  d.SetObstacle(BlastBarrel, {50.844f, 0, 0});
  d.SetObstacle(Ramp10, {53.886f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(AnimGroup1, {76.688f, 0, 0});
  d.SetObstacle(Ramp7, {98.49f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {111.49f, 2, 0});
  // The negative pitch makes this the way down from the locomotive roof. 4.6 * 2.7498 = 12.65 long
  // at 18.435 degrees drops 4.0 over 12 units of x, from about 119.46 to 131.46, so it starts
  // where the roof ends and reaches the ground.
  d.SetObstacle(Ramp1, {125.458f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(AnimGroup2, {151.291f, 0, 0});
  d.SetObstacle(Ramp1, {177.529f, 0.817f, 0}, {16.918f, -90, 0}, {1, 1, 1.3634f});
  d.SetObstacle(Pillar, {181.1f, 0, 0}, {0, 0, 0}, {1, 0.2542f, 1});
  // The pillar's y scale sets the deck height: 0.2542 * 6 = 1.525, plus 0.15 for half the board's
  // thickness gives the board's y of 1.675. Another 0.15 gives the checkpoint's 1.825. These three
  // numbers change together.
  d.SetObstacle(Pillar, {188.9f, 0, 0}, {0, 0, 0}, {1, 0.2542f, 1});
  d.SetObstacle(BoardB, {185, 1.675f, 0});
  d.SetObstacle(TrainTrack, {210.5f, 0, 0});
  // Steeper than the ramp on the far side, because it climbs to the tank car's 4.2 top in 12 units
  // of x, while the descent takes 12.6.
  d.SetObstacle(Ramp1, {204.533f, 2.006f, 0}, {19.29f, -90, 0}, {1, 1, 2.7639f});
  d.SetObstacle(OilTankTrain_Red, {216.5f, 0.2f, 0});
  d.SetObstacle(Ramp1, {228.768f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Group13, {265.902f, 0, 0});
  d.SetObstacle(BlastBarrel, {257.902f, 0, 0});
  d.SetObstacle(BlastBarrel, {259.902f, 0, 0});
  d.SetObstacle(BlastBarrel, {261.902f, 0, 0});
  d.SetObstacle(AnimGroup1, {292.704f, 0, 0});
  d.SetObstacle(Ramp4, {312.243f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {316.283f, 0, 0});
  // At this height the sloping board runs from 2.0 down to ground level, so it needs no ramp after
  // it.
  d.SetObstacle(BoardDown, {320.586f, 1, 0});
  d.SetObstacle(Ramp6, {338.387f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {348.387f, 1.3f, 0});
  d.SetObstacle(BoardDown, {357.387f, 1.6f, 0});
  d.SetObstacle(Barrel, {14.6f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(Container2_GreenRed, {21.3f, 1.3f, 9});
  d.SetObstacle(Container2_GreyBlue, {36.3f, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {51.3f, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {66.3f, 1.3f, 9});
  d.SetObstacle(Container_Red, {78.3f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {84.9f, 0.84f, 6.5f}, {0, 3, 0});
  d.SetObstacle(OilBarrel_LightBlue, {86.2f, 0.84f, 8.2f}, {0, 40, 0});
  d.SetObstacle(OilBarrel_Red, {93.2f, 0.84f, 9.9f}, {0, 17, 0});
  d.SetObstacle(OilBarrel_Yellow, {94.5f, 0.84f, 6.5f}, {0, 54, 0});
  d.SetObstacle(OilTankTrain_Blue, {101.2f, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {116.2f, 0.2f, 12});
  d.SetObstacle(Pipe, {129.2f, 0.8f, 9});
  d.SetObstacle(URodPillar, {138.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {143.8f, 0, 9.9f}, {0, 59, 0});
  d.SetObstacle(BlastBarrel, {145.1f, 0, 6.5f}, {0, 36, 0});
  d.SetObstacle(BlastBarrel, {152.1f, 0, 8.2f}, {0, 13, 0});
  d.SetObstacle(BlastBarrel, {153.4f, 0, 9.9f}, {0, 50, 0});
  d.SetObstacle(BlastBarrel, {154.7f, 0, 6.5f}, {0, 27, 0});
  d.SetObstacle(BlastBarrel, {156, 0, 8.2f}, {0, 4, 0});
  d.SetObstacle(BlastBarrel, {163, 0, 9.9f}, {0, 41, 0});
  d.SetObstacle(BlastBarrel, {164.3f, 0, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {165.6f, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {166.9f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(BlastBarrel, {173.9f, 0, 6.5f}, {0, 9, 0});
  d.SetObstacle(BlastBarrel, {175.2f, 0, 8.2f}, {0, 46, 0});
  d.SetObstacle(BlastBarrel, {176.5f, 0, 9.9f}, {0, 23, 0});
  // The yaws in this row step by 37 and wrap at 60. Here 23 + 37 wraps to 0, so no rotation is
  // passed, and the next entry carries on at 37.
  d.SetObstacle(BlastBarrel, {177.8f, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {184.8f, 0, 8.2f}, {0, 37, 0});
  d.SetObstacle(BlastBarrel, {186.1f, 0, 9.9f}, {0, 14, 0});
  d.SetObstacle(BlastBarrel, {187.4f, 0, 6.5f}, {0, 51, 0});
  d.SetObstacle(BlastBarrel, {188.7f, 0, 8.2f}, {0, 28, 0});
  d.SetObstacle(BlastBarrel, {195.7f, 0, 9.9f}, {0, 5, 0});
  d.SetObstacle(BlastBarrel, {197, 0, 6.5f}, {0, 42, 0});
  d.SetObstacle(BlastBarrel, {198.3f, 0, 8.2f}, {0, 19, 0});
  d.SetObstacle(Star, {18.83f, 1.4f, 0});
  d.SetObstacle(Star, {40.5f, 1.4f, 0});
  d.SetObstacle(Star, {62.17f, 1.4f, 0});
  d.SetObstacle(Star, {83.83f, 4, 0});
  d.SetObstacle(Star, {105.5f, 5.4f, 0});
  d.SetObstacle(Star, {127.17f, 2.84f, 0});
  d.SetObstacle(Star, {148.83f, 2.9f, 0});
  d.SetObstacle(Star, {170.5f, 1.4f, 0});
  d.SetObstacle(Star, {192.17f, 1.4f, 0});
  d.SetObstacle(Star, {213.83f, 5.6f, 0});
  d.SetObstacle(Star, {235.5f, 1.4f, 0});
  d.SetObstacle(Star, {257.17f, 5.4f, 0});
  d.SetObstacle(Star, {278.83f, 1.4f, 0});
  d.SetObstacle(Star, {300.5f, 4, 0});
  // Hangs 1.4 above the sloping board: the board falls 1 in 3, so at 322.17 its surface is 1 -
  // 1.584 / 3 = 0.47, and 0.47 + 1.4 = 1.87.
  d.SetObstacle(Star, {322.17f, 1.87f, 0});
  d.SetObstacle(Star, {343.83f, 4, 0});
  d.SetObstacle(Star, {365.5f, 1.4f, 0});
  d.SetObstacle(Star, {387.17f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {185, 1.825f, 0});
}

}  // namespace game::levels
