// Level 17: the powder yard. Blast barrels everywhere: over a barrel field, under the
// bridges and in the gaps, with the checkpoint on a high board halfway.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Builds the level as a flat run of SetObstacle calls on d, each giving a kind, a position and,
// where a piece needs them, a rotation in degrees and a scale. The ground comes first, then the
// course along z 0, a row of props at z 9 and 12, the stars and last the checkpoint. Nothing is
// computed or read back from d, so pieces that belong together are tied only by their numbers.
// Moving a jump or a bridge in x therefore means moving its ramps, barrels and stars by the same
// amount.
void Level17(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {94, 0, 0});
  d.SetObstacle(Ground_Flat, {757, 0, 30});
  // Yaws of -90 and 90 turn the two ramps towards each other, with the barrel at their midpoint:
  // (22 + 28.211) / 2 = 25.1055. Widening the gap from one side also shifts that midpoint.
  d.SetObstacle(Ramp10, {22, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {25.105f, 0, 0});
  d.SetObstacle(Ramp10, {28.211f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp5, {43.9f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {47.2f, 0, 0});
  d.SetObstacle(BlastBarrel, {48.2f, 0, 0});
  d.SetObstacle(BlastBarrel, {49.2f, 0, 0});
  d.SetObstacle(BlastBarrel, {50.2f, 0, 0});
  d.SetObstacle(Ramp6, {55, 1.3f, 0}, {0, 90, 0});
  // A positive pitch at yaw -90 climbs towards larger x. The z scale sets the slope's length: the
  // ramp at 222.01 has the same tilt but a scale of 2.0407, so its centre is lower, 1.305 against
  // 1.505.
  d.SetObstacle(Ramp1, {68.15f, 1.505f, 0}, {17.354f, -90, 0}, {1, 1, 2.3323f});
  // The pillars stand 3.9 either side of the board at 77.74, and their y scale follows its height.
  // Between the two bridges the board rises 1.41 and the scale 0.235, six units of height for each
  // unit of scale.
  d.SetObstacle(Pillar, {73.84f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(Pillar, {81.64f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(BoardB, {77.74f, 3.05f, 0});
  d.SetObstacle(BlastBarrel, {75.74f, 0, 0});
  d.SetObstacle(BlastBarrel, {76.94f, 0, 0});
  // Sits 7.5 past its BoardB and 0.85 below it, as at the second bridge: 203 to 210.5, and 4.46 to
  // 3.61.
  d.SetObstacle(BoardDown, {85.24f, 2.2f, 0});
  d.SetObstacle(Ramp1, {90.716f, 0.503f, 0}, {-13.496f, -90, 0}, {1, 1, 1.1178f});
  d.SetObstacle(AnimGroup3, {109.24f, 0, 0});
  d.SetObstacle(Ramp1, {191.029f, 2.209f, 0}, {17.084f, -90, 0}, {1, 1, 3.4114f});
  d.SetObstacle(Pillar, {199.1f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(Pillar, {206.9f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(BoardB, {203, 4.46f, 0});
  d.SetObstacle(BoardDown, {210.5f, 3.61f, 0});
  d.SetObstacle(Ramp1, {222.01f, 1.305f, 0}, {17.354f, -90, 0}, {1, 1, 2.0407f});
  d.SetObstacle(URodPillar, {228.46f, 0, 0}, {0, 0, 0}, {1, 0.7f, 1});
  d.SetObstacle(BlastBarrel, {228.96f, 0, 0});
  d.SetObstacle(BlastBarrel, {230.16f, 0, 0});
  d.SetObstacle(BoardDown, {233.46f, 1.8f, 0});
  d.SetObstacle(Ramp1, {238.944f, 0.301f, 0}, {-9.09f, -90, 0}, {1, 1, 1.1008f});
  d.SetObstacle(Ramp2, {248.494f, 0.74f, 0}, {15.996f, -90, 0}, {1, 1, 0.8917f});
  d.SetObstacle(Box_Grey, {252.32f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {254.06f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {255.8f, 0.86f, 0});
  d.SetObstacle(Group15, {281.869f, 0, 0});
  d.SetObstacle(BlastBarrel, {284.869f, 0, 0});
  d.SetObstacle(URodPillar, {309.059f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp4, {324.985f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {329.104f, 0, 0});
  d.SetObstacle(BoardDown, {333.486f, 1.5f, 0});
  // The y scale of 1.1 also raises the centre, 0.73 * 1.1 = 0.803. The pipes follow 6 and 14 units
  // after the ramp.
  d.SetObstacle(Ramp10, {349.675f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {355.675f, 0.8f, 0});
  d.SetObstacle(Pipe, {363.675f, 0.8f, 0});
  d.SetObstacle(Ramp7, {15, 2, 9}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {49, 0, 12});
  d.SetObstacle(Barrel, {83, 0, 9});
  d.SetObstacle(Container2_GreyBlue, {93, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {108, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {123, 1.3f, 9});
  d.SetObstacle(Container_Blue, {135, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {142, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {147, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {152, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {157, 0.84f, 9});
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
  // Stars are spread evenly in x, (399.3 - 16.7) / 22 = about 17.39 apart, and only y is fitted to
  // the course, with 1.4 as the lowest value.
  d.SetObstacle(Star, {16.7f, 1.4f, 0});
  d.SetObstacle(Star, {34.09f, 1.4f, 0});
  d.SetObstacle(Star, {51.48f, 3.84f, 0});
  d.SetObstacle(Star, {68.87f, 3.23f, 0});
  d.SetObstacle(Star, {86.26f, 3.26f, 0});
  d.SetObstacle(Star, {103.65f, 4, 0});
  d.SetObstacle(Star, {121.04f, 4, 0});
  d.SetObstacle(Star, {138.43f, 1.4f, 0});
  d.SetObstacle(Star, {155.83f, 1.4f, 0});
  d.SetObstacle(Star, {173.22f, 1.4f, 0});
  d.SetObstacle(Star, {190.61f, 3.58f, 0});
  d.SetObstacle(Star, {208, 5.84f, 0});
  d.SetObstacle(Star, {225.39f, 3.87f, 0});
  d.SetObstacle(Star, {242.78f, 1.4f, 0});
  d.SetObstacle(Star, {260.17f, 1.4f, 0});
  d.SetObstacle(Star, {277.57f, 6.4f, 0});
  d.SetObstacle(Star, {294.96f, 6.4f, 0});
  d.SetObstacle(Star, {312.35f, 1.4f, 0});
  d.SetObstacle(Star, {329.74f, 1.4f, 0});
  d.SetObstacle(Star, {347.13f, 1.4f, 0});
  d.SetObstacle(Star, {364.52f, 3, 0});
  d.SetObstacle(Star, {381.91f, 1.4f, 0});
  d.SetObstacle(Star, {399.3f, 1.4f, 0});
  // Shares the x of the second bridge's board and lies 0.15 above its centre, 4.46 + 0.15 = 4.61,
  // so it has to move with that board.
  d.SetObstacle(Checkpoint, {203, 4.61f, 0});
}

}  // namespace game::levels
