// Level 15: everything moves. Swinging crates, a turning bar, a locomotive and a tank car,
// the checkpoint on a low board, then the big gap.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Issues one long list of placements to d, in which moving groups alternate with static ramps, a
// locomotive, a tank car and the checkpoint board. The ride is at Z 0, and a long row of props at
// Z 9 and 12 runs beside it to X 257. Stars are about 21.67 apart and take their heights from
// whatever lies below. Since the numbers are independent literals, inserting a section means
// adding the same amount to each later X on the ride, stars and checkpoint included.
void Level15(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  // Scaled by 1.3 in Y and Z, so the origin goes up from 0.73 to about 0.95 and the foot stays at
  // ground level.
  d.SetObstacle(Ramp10, {11, 0.95f, 0}, {0, -90, 0}, {1, 1.3f, 1.3f});
  d.SetObstacle(Box_Grey, {14.46f, 0.86f, 0});
  // Lies at Z 3.1, to the side of the crates rather than on them.
  d.SetObstacle(BoardA, {15, 2, 3.1f}, {0, -180, 0});
  d.SetObstacle(Box_Orange, {16.2f, 0.86f, 0});
  d.SetObstacle(Group4, {32, 0, 0});
  d.SetObstacle(Ramp10, {46.802f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {49.844f, 0, 0});
  d.SetObstacle(Ramp10, {52.886f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup1, {74.688f, 0, 0});
  // Unscaled here, since the locomotive's roof is at 4, while the tank cars in Levels 7 and 16
  // need the same ramp stretched by 1.05.
  d.SetObstacle(Ramp7, {95.49f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {108.49f, 2, 0});
  d.SetObstacle(Ramp1, {122.458f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(AnimGroup2, {147.291f, 0, 0});
  d.SetObstacle(Ramp1, {177.529f, 0.817f, 0}, {16.918f, -90, 0}, {1, 1, 1.3634f});
  // Pillars stand 3.9 either side of the board, wider than under BoardA in Level 14. 6 * 0.2542 is
  // about 1.525, and half of BoardB's thickness, 0.15, gives 1.675.
  d.SetObstacle(Pillar, {181.1f, 0, 0}, {0, 0, 0}, {1, 0.2542f, 1});
  d.SetObstacle(Pillar, {188.9f, 0, 0}, {0, 0, 0}, {1, 0.2542f, 1});
  d.SetObstacle(BoardB, {185, 1.675f, 0});
  d.SetObstacle(TrainTrack, {207.5f, 0, 0});
  d.SetObstacle(Ramp1, {201.533f, 2.006f, 0}, {19.29f, -90, 0}, {1, 1, 2.7639f});
  // Six past the track's origin and raised 0.2 to stand on it. The descent follows 12.268 after
  // the car, as in Level 4.
  d.SetObstacle(OilTankTrain_Red, {213.5f, 0.2f, 0});
  d.SetObstacle(Ramp1, {225.768f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Group13, {261.902f, 0, 0});
  // Three barrels at -6, 0 and +6 around the group's origin, to be moved along with it.
  d.SetObstacle(BlastBarrel, {255.902f, 0, 0});
  d.SetObstacle(BlastBarrel, {261.902f, 0, 0});
  d.SetObstacle(BlastBarrel, {267.902f, 0, 0});
  d.SetObstacle(AnimGroup1, {297.704f, 0, 0});
  d.SetObstacle(Ramp4, {316.243f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {320.283f, 0, 0});
  // Starts from the ramp's top height of 2.5, so its origin is at 1.5; the board after the
  // container at X 351.387 uses 1.6 for the 2.6 roof.
  d.SetObstacle(BoardDown, {324.586f, 1.5f, 0});
  d.SetObstacle(Ramp6, {341.387f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {351.387f, 1.3f, 0});
  d.SetObstacle(BoardDown, {360.387f, 1.6f, 0});
  d.SetObstacle(Barrel, {15, 0, 9});
  d.SetObstacle(Container2_GreenRed, {25, 1.3f, 9});
  d.SetObstacle(Container2_GreyBlue, {40, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {55, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {70, 1.3f, 9});
  d.SetObstacle(Container_Red, {82, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {89, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {94, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {99, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {104, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Blue, {114, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {129, 0.2f, 12});
  d.SetObstacle(Pipe, {142, 0.8f, 9});
  d.SetObstacle(URodPillar, {151, 0, 9});
  // From here the row continues as barrels 5 units apart up to X 257.
  d.SetObstacle(BlastBarrel, {157, 0, 9});
  d.SetObstacle(BlastBarrel, {162, 0, 9});
  d.SetObstacle(BlastBarrel, {167, 0, 9});
  d.SetObstacle(BlastBarrel, {172, 0, 9});
  d.SetObstacle(BlastBarrel, {177, 0, 9});
  d.SetObstacle(BlastBarrel, {182, 0, 9});
  d.SetObstacle(BlastBarrel, {187, 0, 9});
  d.SetObstacle(BlastBarrel, {192, 0, 9});
  d.SetObstacle(BlastBarrel, {197, 0, 9});
  d.SetObstacle(BlastBarrel, {202, 0, 9});
  d.SetObstacle(BlastBarrel, {207, 0, 9});
  d.SetObstacle(BlastBarrel, {212, 0, 9});
  d.SetObstacle(BlastBarrel, {217, 0, 9});
  d.SetObstacle(BlastBarrel, {222, 0, 9});
  d.SetObstacle(BlastBarrel, {227, 0, 9});
  d.SetObstacle(BlastBarrel, {232, 0, 9});
  d.SetObstacle(BlastBarrel, {237, 0, 9});
  d.SetObstacle(BlastBarrel, {242, 0, 9});
  d.SetObstacle(BlastBarrel, {247, 0, 9});
  d.SetObstacle(BlastBarrel, {252, 0, 9});
  d.SetObstacle(BlastBarrel, {257, 0, 9});
  d.SetObstacle(Star, {18.83f, 1.4f, 0});
  d.SetObstacle(Star, {40.5f, 1.4f, 0});
  d.SetObstacle(Star, {62.17f, 1.4f, 0});
  d.SetObstacle(Star, {83.83f, 4, 0});
  d.SetObstacle(Star, {105.5f, 5.4f, 0});
  d.SetObstacle(Star, {127.17f, 1.84f, 0});
  d.SetObstacle(Star, {148.83f, 2.9f, 0});
  d.SetObstacle(Star, {170.5f, 1.4f, 0});
  d.SetObstacle(Star, {192.17f, 1.4f, 0});
  // Car roof at 4.2 plus 1.4 clearance gives 5.6, against 5.4 over the locomotive, which has no
  // track under it.
  d.SetObstacle(Star, {213.83f, 5.6f, 0});
  d.SetObstacle(Star, {235.5f, 1.4f, 0});
  d.SetObstacle(Star, {257.17f, 5.4f, 0});
  d.SetObstacle(Star, {278.83f, 5.4f, 0});
  d.SetObstacle(Star, {300.5f, 4, 0});
  d.SetObstacle(Star, {322.17f, 3.71f, 0});
  d.SetObstacle(Star, {343.83f, 3.49f, 0});
  d.SetObstacle(Star, {365.5f, 1.4f, 0});
  d.SetObstacle(Star, {387.17f, 1.4f, 0});
  // On top of the board: 1.675 + 0.15 = 1.825.
  d.SetObstacle(Checkpoint, {185, 1.825f, 0});
}

}  // namespace game::levels
