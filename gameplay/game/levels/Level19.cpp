// Level 19: lifts and crushers. A row of rising and sinking blocks, the checkpoint just
// after them, a crusher over a container deck and a locomotive to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Fills the given LevelData with the level's fixed placements. The moving parts are placed like
// any other object, as AnimGroup entries with a position and at times a scale, and no timing is
// set here. Most of the riding line is listed before the objects beside it, but not all: one block
// of the rising row appears further down, so an entry's z, not its place in the list, tells
// whether it is ridden.
void Level19(LevelData& d) {
  using enum Obstacles;
  // The centre of this ground piece lies behind the start, at negative x. The second piece,
  // centred at 203.17, is the one placed under the middle of the course.
  d.SetObstacle(Ground_Flat, {-282.77f, 0, 30});
  d.SetObstacle(Ground1, {203.17f, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  d.SetObstacle(Ramp10, {42.298f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {45.466f, 0, 0});
  d.SetObstacle(Ramp10, {48.634f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group7, {67.932f, 0, 0});
  d.SetObstacle(AnimGroup3, {90.729f, 0, 0});
  // The blocks are 3 apart and start half a unit below ground level. The row goes on to 150.4 with
  // a sixth block, so a change to spacing or height has to reach that one too.
  d.SetObstacle(AnimGroup4, {135.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {138.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {141.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {144.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {147.4f, -0.5f, 0});
  d.SetObstacle(Group8, {187, 0, 0});
  d.SetObstacle(Ramp5, {200.798f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {204.758f, 0, 0});
  // With its centre at only 0.5, the board starts 1.5 up and meets the ground at about x 210.7.
  // The rest of its lower end is sunk in the ground, so there is no step to ride over.
  d.SetObstacle(BoardDown, {209.219f, 0.5f, 0});
  // The crusher's container is built big here: higher under the press and with longer ramps, so
  // the heavier bike has a window to pass under it and room to land before the crates.
  d.SetObstacle(AnimGroup5, {229.516f, 0, 0}, {0, 0, 0}, {1.4f, 1.4f, 1});
  // 4.6 * 1.3569 = 6.24 long at 15.996 degrees rises 1.72, twice the crates' centre height of
  // 0.86, so the bike rolls onto them without a lip. The crates follow at steps of 1.74.
  d.SetObstacle(Ramp1, {249.841f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {253.674f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {255.414f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {257.154f, 0.86f, 0});
  d.SetObstacle(Ramp7, {272.331f, 2, 0}, {0, -90, 0});
  // The ramp's centre is 5 before its upper edge and the locomotive's is 8 after its near end,
  // which gives the 13 between their x values. The ramp down begins 8 past this centre, at about
  // 293.3.
  d.SetObstacle(Train, {285.331f, 2, 0});
  d.SetObstacle(Ramp1, {299.3f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Ramp10, {315.629f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {321.629f, 0.8f, 0});
  d.SetObstacle(Pipe, {329.629f, 0.8f, 0});
  d.SetObstacle(Ramp6, {350.926f, 1.3f, 0}, {0, -90, 0});
  // Its roof is at 2.6, since it is centred at 1.3 and rests on the ground. The ramp before it is
  // centred at the same height and 10 back, and the sloping board is 9 ahead.
  d.SetObstacle(Container2_GreyGreen, {360.926f, 1.3f, 0});
  d.SetObstacle(BoardDown, {369.926f, 1.6f, 0});
  d.SetObstacle(Ramp4, {383.961f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {388.159f, 0, 0});
  d.SetObstacle(BoardDown, {392.62f, 1, 0});
  d.SetObstacle(URodPillar, {405.917f, 0, 0}, {0, 90, 0});
  d.SetObstacle(BoardB, {14.6f, 0.15f, 6.5f});
  d.SetObstacle(TrainTrack, {51, 0, 12});
  // The sixth block of the rising row: z is 0 and x is 147.4 + 3, so it is ridden despite standing
  // among the scenery entries.
  d.SetObstacle(AnimGroup4, {150.4f, -0.5f, 0});
  d.SetObstacle(Barrel, {84.6f, 0, 9.9f}, {0, 26, 0});
  d.SetObstacle(Container2_GreyBlue, {91.3f, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {106.3f, 1.3f, 9});
  d.SetObstacle(Container_Red, {118.3f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {124.9f, 0.84f, 6.5f}, {0, 54, 0});
  d.SetObstacle(OilBarrel_LightBlue, {126.2f, 0.84f, 8.2f}, {0, 31, 0});
  d.SetObstacle(OilBarrel_Red, {127.5f, 0.84f, 9.9f}, {0, 8, 0});
  d.SetObstacle(OilBarrel_Yellow, {134.5f, 0.84f, 6.5f}, {0, 45, 0});
  d.SetObstacle(OilTankTrain_Red, {141.2f, 0.2f, 12});
  d.SetObstacle(Pillar, {150.8f, 0, 9.9f});
  d.SetObstacle(BlastBarrel, {152.1f, 0, 6.5f}, {0, 36, 0});
  d.SetObstacle(BlastBarrel, {159.1f, 0, 8.2f}, {0, 13, 0});
  d.SetObstacle(BlastBarrel, {160.4f, 0, 9.9f}, {0, 50, 0});
  d.SetObstacle(BlastBarrel, {161.7f, 0, 6.5f}, {0, 27, 0});
  d.SetObstacle(BlastBarrel, {163, 0, 8.2f}, {0, 4, 0});
  d.SetObstacle(BlastBarrel, {170, 0, 9.9f}, {0, 41, 0});
  d.SetObstacle(BlastBarrel, {171.3f, 0, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {172.6f, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {173.9f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(BlastBarrel, {180.9f, 0, 6.5f}, {0, 9, 0});
  d.SetObstacle(BlastBarrel, {182.2f, 0, 8.2f}, {0, 46, 0});
  d.SetObstacle(BlastBarrel, {183.5f, 0, 9.9f}, {0, 23, 0});
  d.SetObstacle(BlastBarrel, {184.8f, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {191.8f, 0, 8.2f}, {0, 37, 0});
  d.SetObstacle(BlastBarrel, {193.1f, 0, 9.9f}, {0, 14, 0});
  d.SetObstacle(BlastBarrel, {194.4f, 0, 6.5f}, {0, 51, 0});
  d.SetObstacle(BlastBarrel, {195.7f, 0, 8.2f}, {0, 28, 0});
  d.SetObstacle(BlastBarrel, {202.7f, 0, 9.9f}, {0, 5, 0});
  d.SetObstacle(BlastBarrel, {204, 0, 6.5f}, {0, 42, 0});
  d.SetObstacle(BlastBarrel, {205.3f, 0, 8.2f}, {0, 19, 0});
  d.SetObstacle(BlastBarrel, {206.6f, 0, 9.9f}, {0, 56, 0});
  d.SetObstacle(BlastBarrel, {213.6f, 0, 6.5f}, {0, 33, 0});
  d.SetObstacle(Container_Red, {43, 1.5f, 12});
  // 26 stars over x 8 to 428 give a step of 420 / 26 = 16.154, starting half a step in at 16.08. A
  // longer course or another star changes every x in this list.
  d.SetObstacle(Star, {16.08f, 1.4f, 0});
  d.SetObstacle(Star, {32.23f, 4, 0});
  d.SetObstacle(Star, {48.38f, 3.15f, 0});
  d.SetObstacle(Star, {64.54f, 3.2f, 0});
  d.SetObstacle(Star, {80.69f, 4, 0});
  d.SetObstacle(Star, {96.85f, 4, 0});
  d.SetObstacle(Star, {113, 1.4f, 0});
  d.SetObstacle(Star, {129.15f, 1.4f, 0});
  // Over the rising blocks the star hangs at 1.9, half a unit above the 1.4 used over flat ground.
  d.SetObstacle(Star, {145.31f, 1.9f, 0});
  d.SetObstacle(Star, {161.46f, 1.4f, 0});
  d.SetObstacle(Star, {177.62f, 1.4f, 0});
  d.SetObstacle(Star, {193.77f, 3.08f, 0});
  d.SetObstacle(Star, {209.92f, 3.85f, 0});
  d.SetObstacle(Star, {226.08f, 4, 0});
  d.SetObstacle(Star, {242.23f, 3.9f, 0});
  d.SetObstacle(Star, {258.38f, 3.3f, 0});
  d.SetObstacle(Star, {274.54f, 4.28f, 0});
  d.SetObstacle(Star, {290.69f, 5.4f, 0});
  d.SetObstacle(Star, {306.85f, 1.4f, 0});
  d.SetObstacle(Star, {323, 3, 0});
  d.SetObstacle(Star, {339.15f, 1.4f, 0});
  d.SetObstacle(Star, {355.31f, 4, 0});
  d.SetObstacle(Star, {371.46f, 2.49f, 0});
  d.SetObstacle(Star, {387.62f, 4.35f, 0});
  d.SetObstacle(Star, {403.77f, 1.4f, 0});
  d.SetObstacle(Star, {419.92f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {173, 0.262f, 0});
}

}  // namespace game::levels
