// Level 20: the last yard. Everything once more: lifts, the sliding deck, the locomotive,
// the crusher and the tank cars, and a last kicker to the star over the finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Fills the level's table from fixed coordinates, with x running along the course. The course
// pieces, the stars and the checkpoint are at z = 0, the props beside the course at z 6.5 to 12.
// Entries are grouped as course, side props, stars and checkpoint, not sorted by x overall, and
// the order of the calls is the order of the list.
void Level20(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {300, 0, 30});
  d.SetObstacle(Group1, {27.5f, 0, 0});
  d.SetObstacle(BlastBarrel, {25.5f, 0, 0});
  // This ramp and the next are turned opposite ways, with a blast barrel halfway between them:
  // (40.1 + 46.5) / 2 = 43.3. Moving one of the three means moving the others to keep the gap
  // even.
  d.SetObstacle(Ramp10, {40.1f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {43.3f, 0, 0});
  // The height is scaled to 0.658 and y is lowered by the same factor, 0.73 * 0.658 = 0.48, so
  // scale and y have to change together.
  d.SetObstacle(Ramp10, {46.5f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group8, {63.6f, 0, 0});
  // Six copies in a row, 3 units apart: 75.2 + 5 * 3 = 90.2.
  d.SetObstacle(AnimGroup4, {75.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {78.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {81.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {84.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {87.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {90.2f, -0.5f, 0});
  d.SetObstacle(AnimGroup3, {204.5f, 0, 0});
  d.SetObstacle(Group11, {233.6f, 0, 0});
  d.SetObstacle(AnimGroup5, {259.7f, 0, 0});
  d.SetObstacle(Group14, {290.8f, 0, 0});
  d.SetObstacle(Ramp5, {426.5f, 1, 0}, {0, -90, 0});
  d.SetObstacle(Ramp1, {15, 0.1f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp4, {20, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp6, {25, 1.3f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp7, {30, 2, 9}, {0, -90, 0});
  d.SetObstacle(BoardB, {34.6f, 0.15f, 8.2f});
  d.SetObstacle(TrainTrack, {65.3f, 0, 12});
  // The turned props follow one rule along the row: each place adds 37 degrees and wraps at 60, so
  // 48 is followed by 85 - 60 = 25 and then 62 - 60 = 2. Unturned pieces such as the containers
  // still use up a step.
  d.SetObstacle(Barrel, {98.9f, 0, 6.5f}, {0, 48, 0});
  d.SetObstacle(Box_Grey, {105.9f, 0.86f, 8.2f}, {0, 25, 0});
  d.SetObstacle(Box_Orange, {107.2f, 0.86f, 9.9f}, {0, 2, 0});
  d.SetObstacle(Container2_GreyTeal, {113.9f, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {128.9f, 1.3f, 9});
  d.SetObstacle(Container_Red, {140.9f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {147.5f, 0.84f, 6.5f}, {0, 30, 0});
  d.SetObstacle(OilBarrel_LightBlue, {148.8f, 0.84f, 8.2f}, {0, 7, 0});
  d.SetObstacle(OilBarrel_Red, {150.1f, 0.84f, 9.9f}, {0, 44, 0});
  d.SetObstacle(OilBarrel_Yellow, {157.1f, 0.84f, 6.5f}, {0, 21, 0});
  d.SetObstacle(Pillar, {158.4f, 0, 8.2f});
  d.SetObstacle(Pipe, {163.1f, 0.8f, 9});
  d.SetObstacle(Train, {178.1f, 2.2f, 12});
  d.SetObstacle(URodPillar, {191.1f, 0, 9});
  d.SetObstacle(BlastBarrel, {196.7f, 0, 9.9f}, {0, 26, 0});
  d.SetObstacle(BlastBarrel, {198, 0, 6.5f}, {0, 3, 0});
  d.SetObstacle(BlastBarrel, {199.3f, 0, 8.2f}, {0, 40, 0});
  // From here the props stand in fours, 1.3 apart, with 7 units to the next four: 206.3, 207.6,
  // 208.9, 210.2, then 217.2. Their z goes round 9.9, 6.5 and 8.2.
  d.SetObstacle(BlastBarrel, {206.3f, 0, 9.9f}, {0, 17, 0});
  d.SetObstacle(BlastBarrel, {207.6f, 0, 6.5f}, {0, 54, 0});
  d.SetObstacle(BlastBarrel, {208.9f, 0, 8.2f}, {0, 31, 0});
  d.SetObstacle(BlastBarrel, {210.2f, 0, 9.9f}, {0, 8, 0});
  d.SetObstacle(BlastBarrel, {217.2f, 0, 6.5f}, {0, 45, 0});
  d.SetObstacle(BlastBarrel, {218.5f, 0, 8.2f}, {0, 22, 0});
  d.SetObstacle(BlastBarrel, {219.8f, 0, 9.9f}, {0, 59, 0});
  d.SetObstacle(BlastBarrel, {221.1f, 0, 6.5f}, {0, 36, 0});
  d.SetObstacle(BlastBarrel, {228.1f, 0, 8.2f}, {0, 13, 0});
  d.SetObstacle(BlastBarrel, {229.4f, 0, 9.9f}, {0, 50, 0});
  d.SetObstacle(BlastBarrel, {230.7f, 0, 6.5f}, {0, 27, 0});
  d.SetObstacle(BlastBarrel, {232, 0, 8.2f}, {0, 4, 0});
  d.SetObstacle(BlastBarrel, {239, 0, 9.9f}, {0, 41, 0});
  d.SetObstacle(BlastBarrel, {240.3f, 0, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {241.6f, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {242.9f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(Box_Grey, {249.9f, 0.86f, 6.5f}, {0, 9, 0});
  d.SetObstacle(Box_Grey, {251.2f, 0.86f, 8.2f}, {0, 46, 0});
  d.SetObstacle(Box_Grey, {252.5f, 0.86f, 9.9f}, {0, 23, 0});
  // Has no rotation because the 37-degree step gives 23 + 37 = 60 here, which wraps to 0.
  d.SetObstacle(Box_Grey, {253.8f, 0.86f, 6.5f});
  d.SetObstacle(Box_Orange, {260.8f, 0.86f, 8.2f}, {0, 37, 0});
  d.SetObstacle(Box_Orange, {262.1f, 0.86f, 9.9f}, {0, 14, 0});
  d.SetObstacle(Box_Orange, {263.4f, 0.86f, 6.5f}, {0, 51, 0});
  d.SetObstacle(Box_Orange, {264.7f, 0.86f, 8.2f}, {0, 28, 0});
  d.SetObstacle(Box_Orange, {271.7f, 0.86f, 9.9f}, {0, 5, 0});
  d.SetObstacle(Barrel, {273, 0, 6.5f}, {0, 42, 0});
  d.SetObstacle(OilBarrel_Red, {274.3f, 0.84f, 8.2f}, {0, 19, 0});
  d.SetObstacle(OilBarrel_Red, {275.6f, 0.84f, 9.9f}, {0, 56, 0});
  d.SetObstacle(OilBarrel_Yellow, {282.6f, 0.84f, 6.5f}, {0, 33, 0});
  d.SetObstacle(OilBarrel_DarkBlue, {283.9f, 0.84f, 8.2f}, {0, 10, 0});
  d.SetObstacle(OilBarrel_LightBlue, {285.2f, 0.84f, 9.9f}, {0, 47, 0});
  // The stars up to x 414.96 are evenly spaced, (414.96 - 15.68) / 26 = about 15.36 apart; only
  // their height is fitted to the course, from 1.4 up to 10.5 near the AnimGroup5.
  d.SetObstacle(Star, {15.68f, 1.4f, 0});
  d.SetObstacle(Star, {31.04f, 3, 0});
  d.SetObstacle(Star, {46.39f, 3.25f, 0});
  d.SetObstacle(Star, {61.75f, 3.08f, 0});
  d.SetObstacle(Star, {77.11f, 1.9f, 0});
  d.SetObstacle(Star, {92.46f, 1.4f, 0});
  d.SetObstacle(Star, {107.82f, 1.4f, 0});
  d.SetObstacle(Star, {123.18f, 1.4f, 0});
  d.SetObstacle(Star, {138.54f, 1.4f, 0});
  d.SetObstacle(Star, {153.89f, 1.4f, 0});
  d.SetObstacle(Star, {169.25f, 1.4f, 0});
  d.SetObstacle(Star, {184.61f, 1.4f, 0});
  d.SetObstacle(Star, {199.96f, 4.9f, 0});
  d.SetObstacle(Star, {215.32f, 4, 0});
  d.SetObstacle(Star, {230.68f, 6.35f, 0});
  d.SetObstacle(Star, {246.04f, 5.4f, 0});
  d.SetObstacle(Star, {261.39f, 10.5f, 0});
  d.SetObstacle(Star, {276.75f, 5.4f, 0});
  d.SetObstacle(Star, {292.11f, 5.4f, 0});
  d.SetObstacle(Star, {307.46f, 5.4f, 0});
  d.SetObstacle(Star, {322.82f, 1.4f, 0});
  d.SetObstacle(Star, {338.18f, 1.4f, 0});
  d.SetObstacle(Star, {353.54f, 1.4f, 0});
  d.SetObstacle(Star, {368.89f, 1.4f, 0});
  d.SetObstacle(Star, {384.25f, 1.4f, 0});
  d.SetObstacle(Star, {399.61f, 1.4f, 0});
  d.SetObstacle(Star, {414.96f, 1.4f, 0});
  // Leaves the even spacing, which would give about x 430.3: this star hangs 11 units past the
  // Ramp5 at x 426.5.
  d.SetObstacle(Star, {437.5f, 3.7f, 0});
  // Stands in the long gap between the last AnimGroup4 at x 90.2 and the AnimGroup3 at x 204.5.
  d.SetObstacle(Checkpoint, {186.5f, 0.18f, 0});
}

}  // namespace game::levels
