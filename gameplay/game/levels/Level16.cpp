// Level 16: the sliding deck. A turning bar, the checkpoint high on a board, a platform that
// slides between two containers, the container gap and two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Describes the whole level as a fixed list of placements added to the caller's LevelData. The
// riding line at z 0 comes first, roughly in the order it is ridden, followed by the objects
// beside the track, the stars and the checkpoint. The raised sections are chains in which each
// piece starts at the x and height where the one before it ends, so a change to one link carries
// through to the rest.
void Level16(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  d.SetObstacle(Ramp10, {47.649f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {50.723f, 0, 0});
  d.SetObstacle(Ramp10, {53.796f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(AnimGroup2, {78.445f, 0, 0});
  d.SetObstacle(Ramp1, {131.931f, 2.48f, 0}, {17.842f, -90, 0}, {1, 1, 3.654f});
  d.SetObstacle(Pillar, {140.5f, 0, 0}, {0, 0, 0}, {1, 0.8083f, 1});
  // The pillars stand 3.9 to either side of the board's centre at 144.4. Their scale gives 0.8083
  // * 6 = 4.85, which is the underside of a board centred at 5 and 0.3 thick.
  d.SetObstacle(Pillar, {148.3f, 0, 0}, {0, 0, 0}, {1, 0.8083f, 1});
  d.SetObstacle(BoardB, {144.4f, 5, 0});
  // A ramp turned round and lifted off the ground to lead down from the board. It is 2.6 high, so
  // with its centre at 5.15 - 1.3 = 3.85 its upper edge meets the board's top at 5.15 and its
  // lower edge is at 2.55, just under the 2.6 of a container roof.
  d.SetObstacle(Ramp6, {152.9f, 3.85f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup3, {172.9f, 0, 0});
  d.SetObstacle(Group10, {211.549f, 0, 0});
  d.SetObstacle(TrainTrack, {247.198f, 0, 0});
  // Stretched by 1.05 because a tank car on the track is 4.2 high, against 4.0 for the locomotive
  // this ramp fits unscaled. y grows by the same factor, 2 * 1.05 = 2.1, to keep the base on the
  // ground.
  d.SetObstacle(Ramp7, {234.198f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Blue, {245.198f, 0.2f, 0});
  // Exactly one car length, 12, after the first, so the two tops form one deck from 239.2 to
  // 263.2. The ramp down begins at that far end, so adding or removing a car means moving it by
  // 12.
  d.SetObstacle(OilTankTrain_Blue, {257.198f, 0.2f, 0});
  d.SetObstacle(Ramp1, {269.466f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Group14, {308.447f, 0, 0});
  d.SetObstacle(Ramp4, {344.333f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {348.413f, 0, 0});
  d.SetObstacle(BoardDown, {352.755f, 1, 0});
  d.SetObstacle(Barrel, {14.6f, 0, 8.2f}, {0, 34, 0});
  d.SetObstacle(Box_Grey, {15.9f, 0.86f, 9.9f}, {0, 11, 0});
  d.SetObstacle(Box_Orange, {17.2f, 0.86f, 6.5f}, {0, 48, 0});
  d.SetObstacle(Container2_GreyBlue, {29.6f, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {44.6f, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {59.6f, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {74.6f, 1.3f, 9});
  d.SetObstacle(Container_Red, {86.6f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {93.2f, 0.84f, 6.5f}, {0, 30, 0});
  d.SetObstacle(OilBarrel_Red, {94.5f, 0.84f, 8.2f}, {0, 7, 0});
  d.SetObstacle(OilTankTrain_Red, {101.2f, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {116.2f, 0.2f, 12});
  d.SetObstacle(Pipe, {129.2f, 0.8f, 9});
  d.SetObstacle(Train, {144.2f, 2.2f, 12});
  d.SetObstacle(URodPillar, {157.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {162.8f, 0, 8.2f}, {0, 49, 0});
  d.SetObstacle(BlastBarrel, {164.1f, 0, 9.9f}, {0, 26, 0});
  d.SetObstacle(BlastBarrel, {165.4f, 0, 6.5f}, {0, 3, 0});
  d.SetObstacle(BlastBarrel, {166.7f, 0, 8.2f}, {0, 40, 0});
  d.SetObstacle(BlastBarrel, {173.7f, 0, 9.9f}, {0, 17, 0});
  d.SetObstacle(BlastBarrel, {175, 0, 6.5f}, {0, 54, 0});
  d.SetObstacle(BlastBarrel, {176.3f, 0, 8.2f}, {0, 31, 0});
  d.SetObstacle(BlastBarrel, {177.6f, 0, 9.9f}, {0, 8, 0});
  d.SetObstacle(BlastBarrel, {184.6f, 0, 6.5f}, {0, 45, 0});
  d.SetObstacle(BlastBarrel, {185.9f, 0, 8.2f}, {0, 22, 0});
  d.SetObstacle(BlastBarrel, {187.2f, 0, 9.9f}, {0, 59, 0});
  d.SetObstacle(BlastBarrel, {188.5f, 0, 6.5f}, {0, 36, 0});
  d.SetObstacle(BlastBarrel, {195.5f, 0, 8.2f}, {0, 13, 0});
  d.SetObstacle(BlastBarrel, {196.8f, 0, 9.9f}, {0, 50, 0});
  d.SetObstacle(BlastBarrel, {198.1f, 0, 6.5f}, {0, 27, 0});
  d.SetObstacle(BlastBarrel, {199.4f, 0, 8.2f}, {0, 4, 0});
  d.SetObstacle(BlastBarrel, {206.4f, 0, 9.9f}, {0, 41, 0});
  d.SetObstacle(BlastBarrel, {207.7f, 0, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {209, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {210.3f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(BlastBarrel, {217.3f, 0, 6.5f}, {0, 9, 0});
  d.SetObstacle(BlastBarrel, {218.6f, 0, 8.2f}, {0, 46, 0});
  d.SetObstacle(BlastBarrel, {219.9f, 0, 9.9f}, {0, 23, 0});
  d.SetObstacle(BlastBarrel, {221.2f, 0, 6.5f});
  d.SetObstacle(OilTankTrain_Red, {46, 0.2f, 12});
  // Star x values come from equal spacing, not from the obstacles: 390 / 19 = 20.526 apart. Only y
  // follows the terrain, for example 5.15 + 1.4 = 6.55 over the high board, so a deck that changes
  // height needs the stars above it changed as well.
  d.SetObstacle(Star, {18.26f, 1.4f, 0});
  d.SetObstacle(Star, {38.79f, 1.4f, 0});
  d.SetObstacle(Star, {59.32f, 1.4f, 0});
  d.SetObstacle(Star, {79.84f, 2.9f, 0});
  d.SetObstacle(Star, {100.37f, 1.4f, 0});
  d.SetObstacle(Star, {120.89f, 1.4f, 0});
  d.SetObstacle(Star, {141.42f, 6.55f, 0});
  d.SetObstacle(Star, {161.95f, 4, 0});
  d.SetObstacle(Star, {182.47f, 4, 0});
  d.SetObstacle(Star, {203, 4.7f, 0});
  d.SetObstacle(Star, {223.53f, 1.4f, 0});
  d.SetObstacle(Star, {244.05f, 5.6f, 0});
  d.SetObstacle(Star, {264.58f, 5.14f, 0});
  d.SetObstacle(Star, {285.11f, 1.4f, 0});
  d.SetObstacle(Star, {305.63f, 5.4f, 0});
  d.SetObstacle(Star, {326.16f, 5.4f, 0});
  d.SetObstacle(Star, {346.68f, 3.72f, 0});
  d.SetObstacle(Star, {367.21f, 1.4f, 0});
  d.SetObstacle(Star, {387.74f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {144.4f, 5.15f, 0});
}

}  // namespace game::levels
