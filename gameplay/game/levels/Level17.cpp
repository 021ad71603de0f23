// Level 17: the powder yard. Blast barrels everywhere: over a barrel field, under the
// bridges and in the gaps, with the checkpoint on a high board halfway.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Writes the level into the caller's LevelData as one straight sequence of absolute placements.
// The ground is made of two pieces, and the riding line, the objects beside it, the stars and the
// checkpoint are then set on top. Many barrels at z 0 belong to the ramp or bridge listed around
// them, and their x values are worked out from that structure, so they have to move with it.
void Level17(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {94, 0, 0});
  d.SetObstacle(Ground_Flat, {757, 0, 30});
  d.SetObstacle(Ramp10, {22, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {25.105f, 0, 0});
  d.SetObstacle(Ramp10, {28.211f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Ramp5, {43.718f, 1, 0}, {0, -90, 0});
  // Four barrels one unit apart fill the gap between the take-off and the landing ramp, which
  // begins at about 50.8, right behind the last of them.
  d.SetObstacle(BlastBarrel, {47.018f, 0, 0});
  d.SetObstacle(BlastBarrel, {48.018f, 0, 0});
  d.SetObstacle(BlastBarrel, {49.018f, 0, 0});
  d.SetObstacle(BlastBarrel, {50.018f, 0, 0});
  // Flattened to 0.577 of its height, which makes the landing edge 2.6 * 0.577 = 1.5 high. y is
  // scaled alike, 1.3 * 0.577 = 0.75, or the ramp would float.
  d.SetObstacle(Ramp6, {54.818f, 0.75f, 0}, {0, 90, 0}, {1, 0.577f, 1});
  d.SetObstacle(Ramp1, {67.968f, 1.505f, 0}, {17.354f, -90, 0}, {1, 1, 2.3323f});
  d.SetObstacle(Pillar, {73.658f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(Pillar, {81.458f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(BoardB, {77.558f, 3.05f, 0});
  // This barrel and the next stand under the board, between the pillars at 73.658 and 81.458.
  d.SetObstacle(BlastBarrel, {75.558f, 0, 0});
  d.SetObstacle(BlastBarrel, {76.758f, 0, 0});
  d.SetObstacle(BoardDown, {85.058f, 2.2f, 0});
  // Carries on from the sloping board, which drops from 3.2 to 1.2. 4.6 * 1.1178 = 5.14 long at
  // 13.496 degrees falls the remaining 1.2 to the ground. The shallower pitch softens the change
  // of slope.
  d.SetObstacle(Ramp1, {90.535f, 0.503f, 0}, {-13.496f, -90, 0}, {1, 1, 1.1178f});
  d.SetObstacle(AnimGroup3, {109.058f, 0, 0});
  d.SetObstacle(Ramp1, {191.029f, 2.209f, 0}, {17.084f, -90, 0}, {1, 1, 3.4114f});
  d.SetObstacle(Pillar, {199.1f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(Pillar, {206.9f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(BoardB, {203, 4.46f, 0});
  // Centred 1.0 below the deck's top, 4.61 - 1.0 = 3.61, so its upper edge is flush with the
  // board. Its lower edge is still 2.61 up at x 213.5 and no ramp follows: the bike drops from
  // there, with about 4 units of ground before the next ramp.
  d.SetObstacle(BoardDown, {210.5f, 3.61f, 0});
  d.SetObstacle(Ramp1, {222.01f, 1.305f, 0}, {17.354f, -90, 0}, {1, 1, 2.0407f});
  // The scale of 0.7 brings the top to 2.8, which is where the ramp before it ends (4.6 * 2.0407 =
  // 9.39 at 17.354 degrees) and where the sloping board after it begins. The descent then runs
  // from 2.8 to 0.8 on the board and from 0.8 to 0 on the last ramp.
  d.SetObstacle(URodPillar, {228.46f, 0, 0}, {0, 0, 0}, {1, 0.7f, 1});
  d.SetObstacle(BlastBarrel, {228.96f, 0, 0});
  d.SetObstacle(BlastBarrel, {230.16f, 0, 0});
  d.SetObstacle(BoardDown, {233.46f, 1.8f, 0});
  d.SetObstacle(Ramp1, {238.944f, 0.301f, 0}, {-9.09f, -90, 0}, {1, 1, 1.1008f});
  // Rises to 1.72, the top of a crate centred at 0.86, and ends at about 251.5 where the first
  // crate begins.
  d.SetObstacle(Ramp2, {248.494f, 0.74f, 0}, {15.996f, -90, 0}, {1, 1, 0.8917f});
  d.SetObstacle(Box_Grey, {252.32f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {254.06f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {255.8f, 0.86f, 0});
  d.SetObstacle(Group15, {284.687f, 0, 0});
  d.SetObstacle(BlastBarrel, {287.687f, 0, 0});
  d.SetObstacle(URodPillar, {311.695f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp4, {327.44f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {331.559f, 0, 0});
  d.SetObstacle(BoardDown, {335.94f, 1, 0});
  d.SetObstacle(Ramp10, {351.948f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {357.948f, 0.8f, 0});
  d.SetObstacle(Pipe, {365.948f, 0.8f, 0});
  d.SetObstacle(Ramp7, {15, 2, 9}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {49, 0, 12});
  d.SetObstacle(Barrel, {82.6f, 0, 8.2f}, {0, 22, 0});
  d.SetObstacle(Container2_GreyBlue, {89.3f, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {104.3f, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {119.3f, 1.3f, 9});
  d.SetObstacle(Container_Blue, {131.3f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {137.9f, 0.84f, 6.5f}, {0, 27, 0});
  d.SetObstacle(OilBarrel_LightBlue, {139.2f, 0.84f, 8.2f}, {0, 4, 0});
  d.SetObstacle(OilBarrel_Red, {146.2f, 0.84f, 9.9f}, {0, 41, 0});
  d.SetObstacle(OilBarrel_Yellow, {147.5f, 0.84f, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {148.8f, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {150.1f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(BlastBarrel, {157.1f, 0, 6.5f}, {0, 9, 0});
  d.SetObstacle(BlastBarrel, {158.4f, 0, 8.2f}, {0, 46, 0});
  d.SetObstacle(BlastBarrel, {159.7f, 0, 9.9f}, {0, 23, 0});
  d.SetObstacle(BlastBarrel, {161, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {168, 0, 8.2f}, {0, 37, 0});
  d.SetObstacle(BlastBarrel, {169.3f, 0, 9.9f}, {0, 14, 0});
  d.SetObstacle(BlastBarrel, {170.6f, 0, 6.5f}, {0, 51, 0});
  d.SetObstacle(BlastBarrel, {171.9f, 0, 8.2f}, {0, 28, 0});
  d.SetObstacle(BlastBarrel, {178.9f, 0, 9.9f}, {0, 5, 0});
  d.SetObstacle(BlastBarrel, {180.2f, 0, 6.5f}, {0, 42, 0});
  d.SetObstacle(BlastBarrel, {181.5f, 0, 8.2f}, {0, 19, 0});
  d.SetObstacle(BlastBarrel, {182.8f, 0, 9.9f}, {0, 56, 0});
  d.SetObstacle(BlastBarrel, {189.8f, 0, 6.5f}, {0, 33, 0});
  d.SetObstacle(BlastBarrel, {191.1f, 0, 8.2f}, {0, 10, 0});
  d.SetObstacle(BlastBarrel, {192.4f, 0, 9.9f}, {0, 47, 0});
  d.SetObstacle(BlastBarrel, {193.7f, 0, 6.5f}, {0, 24, 0});
  // 23 stars share x 8 to 408, one in the middle of each slice of 400 / 23 = 17.39.
  d.SetObstacle(Star, {16.7f, 1.4f, 0});
  d.SetObstacle(Star, {34.09f, 1.4f, 0});
  d.SetObstacle(Star, {51.48f, 2.78f, 0});
  d.SetObstacle(Star, {68.87f, 3.29f, 0});
  d.SetObstacle(Star, {86.26f, 3.2f, 0});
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
  d.SetObstacle(Star, {277.57f, 1.6f, 0});
  d.SetObstacle(Star, {294.96f, 5.4f, 0});
  d.SetObstacle(Star, {312.35f, 1.4f, 0});
  d.SetObstacle(Star, {329.74f, 3.7f, 0});
  d.SetObstacle(Star, {347.13f, 1.4f, 0});
  d.SetObstacle(Star, {364.52f, 3, 0});
  d.SetObstacle(Star, {381.91f, 1.4f, 0});
  d.SetObstacle(Star, {399.3f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {203, 4.61f, 0});
}

}  // namespace game::levels
