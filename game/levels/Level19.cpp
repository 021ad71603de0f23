// Level 19: lifts and crushers. A row of rising and sinking blocks, the checkpoint just
// after them, a crusher over a container deck and a locomotive to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Describes the level to d as constant SetObstacle calls: ground, the course along z 0, props at z
// 9 and 12, stars and the checkpoint. The course runs from ramps and groups through a row of
// AnimGroup4 blocks to the checkpoint, then over AnimGroup5, a train, pipes and a container. No
// position is derived in code, so spacing between neighbours holds only as long as the numbers are
// edited together. One course piece is listed among the props, so a search by x is surer than
// reading in order.
void Level19(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {-282.77f, 0, 30});
  d.SetObstacle(Ground1, {203.17f, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  // The barrel is centred between the facing ramps, (42.431 + 48.768) / 2 = 45.5995, and the ramps
  // are 6.337 apart.
  d.SetObstacle(Ramp10, {42.431f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {45.599f, 0, 0});
  d.SetObstacle(Ramp10, {48.768f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group7, {67.199f, 0, 0});
  d.SetObstacle(AnimGroup3, {92.629f, 0, 0});
  // The blocks stand 3 apart with their origin half a unit below zero. The row goes on with a
  // sixth block at 150.4, listed further down, so a change of spacing or height has to reach that
  // one too.
  d.SetObstacle(AnimGroup4, {135.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {138.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {141.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {144.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {147.4f, -0.5f, 0});
  d.SetObstacle(Group8, {187, 0, 0});
  // Ramp, barrel and board form one jump. The board is 8.421 past the ramp, and the barrel lies in
  // the gap between them.
  d.SetObstacle(Ramp5, {200.931f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {204.891f, 0, 0});
  d.SetObstacle(BoardDown, {209.352f, 1, 0});
  d.SetObstacle(AnimGroup5, {229.783f, 0, 0});
  d.SetObstacle(Ramp1, {246.241f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {250.074f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {251.814f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {253.554f, 0.86f, 0});
  // The train needs this ramp 13 before it and the slope down about 13.97 after it. To add a
  // second train, the slope and all that follows would have to move on as well.
  d.SetObstacle(Ramp7, {269.864f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {282.864f, 2, 0});
  d.SetObstacle(Ramp1, {296.833f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  // Stretched to 1.1 in height, so its centre rises from the usual 0.73 to 0.803.
  d.SetObstacle(Ramp10, {313.295f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {319.295f, 0.8f, 0});
  d.SetObstacle(Pipe, {327.295f, 0.8f, 0});
  d.SetObstacle(Ramp6, {345.726f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyGreen, {355.726f, 1.3f, 0});
  d.SetObstacle(BoardDown, {364.726f, 1.6f, 0});
  d.SetObstacle(Ramp4, {378.895f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {383.093f, 0, 0});
  d.SetObstacle(BoardDown, {387.553f, 1.5f, 0});
  d.SetObstacle(URodPillar, {400.984f, 0, 0}, {0, 90, 0});
  d.SetObstacle(BoardB, {15, 0.15f, 9});
  d.SetObstacle(TrainTrack, {49, 0, 12});
  // Last block of the row that starts at 135.4: 147.4 + 3 = 150.4. It belongs to the course at z
  // 0, not to the props around it.
  d.SetObstacle(AnimGroup4, {150.4f, -0.5f, 0});
  d.SetObstacle(Barrel, {83, 0, 9});
  d.SetObstacle(Container2_GreyBlue, {93, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {108, 1.3f, 9});
  d.SetObstacle(Container_Red, {120, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {127, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {132, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {137, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {142, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Red, {152, 0.2f, 12});
  d.SetObstacle(Pillar, {161.6f, 0, 9});
  // From here the barrels repeat every 5 units, 22 of them up to 271.2.
  d.SetObstacle(BlastBarrel, {166.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {171.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {176.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {181.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {186.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {191.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {196.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {201.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {206.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {211.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {216.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {221.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {226.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {231.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {236.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {241.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {246.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {251.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {256.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {261.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {266.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {271.2f, 0, 9});
  d.SetObstacle(Container_Red, {43, 1.5f, 12});
  // Even steps again, (419.92 - 16.08) / 25 = about 16.15, with y chosen for what lies below.
  d.SetObstacle(Star, {16.08f, 1.4f, 0});
  d.SetObstacle(Star, {32.23f, 4, 0});
  d.SetObstacle(Star, {48.38f, 2.27f, 0});
  d.SetObstacle(Star, {64.54f, 2.6f, 0});
  d.SetObstacle(Star, {80.69f, 4, 0});
  d.SetObstacle(Star, {96.85f, 4, 0});
  d.SetObstacle(Star, {113, 1.4f, 0});
  d.SetObstacle(Star, {129.15f, 1.4f, 0});
  // Half a unit above the usual 1.4 because it hangs over the AnimGroup4 row, between the blocks
  // at 144.4 and 147.4.
  d.SetObstacle(Star, {145.31f, 1.9f, 0});
  d.SetObstacle(Star, {161.46f, 1.4f, 0});
  d.SetObstacle(Star, {177.62f, 1.4f, 0});
  d.SetObstacle(Star, {193.77f, 3.08f, 0});
  d.SetObstacle(Star, {209.92f, 2.21f, 0});
  d.SetObstacle(Star, {226.08f, 4, 0});
  d.SetObstacle(Star, {242.23f, 1.4f, 0});
  d.SetObstacle(Star, {258.38f, 1.4f, 0});
  d.SetObstacle(Star, {274.54f, 5.27f, 0});
  d.SetObstacle(Star, {290.69f, 5.4f, 0});
  d.SetObstacle(Star, {306.85f, 1.4f, 0});
  d.SetObstacle(Star, {323, 3, 0});
  d.SetObstacle(Star, {339.15f, 1.4f, 0});
  d.SetObstacle(Star, {355.31f, 4, 0});
  d.SetObstacle(Star, {371.46f, 1.4f, 0});
  d.SetObstacle(Star, {387.62f, 2.88f, 0});
  d.SetObstacle(Star, {403.77f, 1.4f, 0});
  d.SetObstacle(Star, {419.92f, 1.4f, 0});
  // Lies 22.6 past the last block at 150.4 and 14 before Group8 at 187, on a stretch with no other
  // course piece.
  d.SetObstacle(Checkpoint, {173, 0.262f, 0});
}

}  // namespace game::levels
