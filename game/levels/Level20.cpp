// Level 20: the last yard. Everything once more: lifts, the sliding deck, the locomotive,
// the crusher and the tank cars, and a last kicker to the star over the finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Sets up the level through constant SetObstacle calls on d: ground, the course along z 0, a long
// row of props at z 9 and 12, stars and the checkpoint. The course is built mostly from ready-made
// groups, so few loose ramps and boards have to be matched by hand. It leaves two long stretches
// of bare floor, one from the blocks to AnimGroup3 and one from Group14 to the last ramp. The
// stars cross both, so they carry the course where no obstacle does.
void Level20(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {300, 0, 30});
  d.SetObstacle(Group1, {27, 0, 0});
  // Placed 2 units before the centre of Group1, so it has to move along with that group.
  d.SetObstacle(BlastBarrel, {25, 0, 0});
  // The ramps are 6.4 apart with the barrel exactly halfway, 38.7 + 3.2 = 41.9.
  d.SetObstacle(Ramp10, {38.7f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {41.9f, 0, 0});
  d.SetObstacle(Ramp10, {45.1f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group8, {61.8f, 0, 0});
  // Six blocks 3 apart, from 73 to 88. The star at 77.11 is raised to 1.9 to hang over them.
  d.SetObstacle(AnimGroup4, {73, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {76, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {79, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {82, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {85, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {88, -0.5f, 0});
  d.SetObstacle(AnimGroup3, {204.5f, 0, 0});
  d.SetObstacle(Group11, {233.2f, 0, 0});
  d.SetObstacle(AnimGroup5, {258.9f, 0, 0});
  d.SetObstacle(Group14, {289.6f, 0, 0});
  // The only course piece after Group14. It serves the last star, which hangs 11 units further on.
  d.SetObstacle(Ramp5, {426.5f, 1, 0}, {0, -90, 0});
  // The ramps here are props at z 9, not part of the course. They keep the y their kinds have on
  // the course, such as 1.25 for Ramp4 and 2 for Ramp7, because each kind has its own resting
  // height.
  d.SetObstacle(Ramp1, {15, 0.1f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp4, {20, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp6, {25, 1.3f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp7, {30, 2, 9}, {0, -90, 0});
  d.SetObstacle(BoardB, {35, 0.15f, 9});
  d.SetObstacle(TrainTrack, {69, 0, 12});
  d.SetObstacle(Barrel, {103, 0, 9});
  d.SetObstacle(Box_Grey, {108, 0.86f, 9});
  d.SetObstacle(Box_Orange, {113, 0.86f, 9});
  d.SetObstacle(Container2_GreyTeal, {123, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {138, 1.3f, 9});
  d.SetObstacle(Container_Red, {150, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {157, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {162, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {167, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {172, 0.84f, 9});
  d.SetObstacle(Pillar, {176.6f, 0, 9});
  d.SetObstacle(Pipe, {184.2f, 0.8f, 9});
  d.SetObstacle(Train, {199.2f, 2.2f, 12});
  d.SetObstacle(URodPillar, {212.2f, 0, 9});
  // From this barrel to the drum at 383.2 the props stand 5 units apart, so adding one in the
  // middle means shifting the rest.
  d.SetObstacle(BlastBarrel, {218.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {223.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {228.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {233.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {238.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {243.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {248.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {253.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {258.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {263.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {268.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {273.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {278.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {283.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {288.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {293.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {298.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {303.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {308.2f, 0, 9});
  // The kinds change here but the 5 unit step goes on. The y has to change with the kind: 0.86 for
  // boxes, 0 for Barrel and 0.84 for the oil drums.
  d.SetObstacle(Box_Grey, {313.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {318.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {323.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {328.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {333.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {338.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {343.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {348.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {353.2f, 0.86f, 9});
  d.SetObstacle(Barrel, {358.2f, 0, 9});
  d.SetObstacle(OilBarrel_Red, {363.2f, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {368.2f, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {373.2f, 0.84f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {378.2f, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {383.2f, 0.84f, 9});
  // The first 27 stars are evenly spaced, (414.96 - 15.68) / 26 = about 15.36.
  d.SetObstacle(Star, {15.68f, 1.4f, 0});
  d.SetObstacle(Star, {31.04f, 2.6f, 0});
  d.SetObstacle(Star, {46.39f, 1.66f, 0});
  d.SetObstacle(Star, {61.75f, 3.08f, 0});
  d.SetObstacle(Star, {77.11f, 1.9f, 0});
  d.SetObstacle(Star, {92.46f, 1.4f, 0});
  d.SetObstacle(Star, {107.82f, 1.4f, 0});
  d.SetObstacle(Star, {123.18f, 1.4f, 0});
  d.SetObstacle(Star, {138.54f, 1.4f, 0});
  d.SetObstacle(Star, {153.89f, 1.4f, 0});
  d.SetObstacle(Star, {169.25f, 1.4f, 0});
  d.SetObstacle(Star, {184.61f, 1.4f, 0});
  d.SetObstacle(Star, {199.96f, 4, 0});
  d.SetObstacle(Star, {215.32f, 4, 0});
  d.SetObstacle(Star, {230.68f, 5.4f, 0});
  d.SetObstacle(Star, {246.04f, 5.4f, 0});
  d.SetObstacle(Star, {261.39f, 4, 0});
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
  // Breaks the even spacing, which would put it near 430.32. Its place depends on the ramp at
  // 426.5 instead, so the two have to be moved together.
  d.SetObstacle(Star, {437.5f, 3.7f, 0});
  // On the bare floor 18 units before AnimGroup3 at 204.5, close after the star at 184.61.
  d.SetObstacle(Checkpoint, {186.5f, 0.18f, 0});
}

}  // namespace game::levels
