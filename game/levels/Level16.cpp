// Level 16: the sliding deck. A turning bar, the checkpoint high on a board, a platform that
// slides between two containers, the container gap and two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Passes the whole level to d as fixed positions, with the ride at Z 0, a dense row beside it at Z
// 9 and 12, then the stars and the checkpoint. From X 131 to 173 the pieces form one chain: climb,
// pillars, board, a raised ramp down and AnimGroup3. Each link is set from the height of the one
// before, so a new board height affects the chain and the checkpoint together. The sliding itself
// is not set here; the group only receives its position.
void Level16(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group4, {29, 0, 0});
  d.SetObstacle(Ramp10, {47.371f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {50.445f, 0, 0});
  d.SetObstacle(Ramp10, {53.519f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup2, {77.89f, 0, 0});
  // Long climb to the board. The Z scale of 3.654 reaches the height at a pitch of 17.842 degrees,
  // and shortening it would leave a gap at the foot or the top.
  d.SetObstacle(Ramp1, {131.931f, 2.48f, 0}, {17.842f, -90, 0}, {1, 1, 3.654f});
  // 6 * 0.8083 is about 4.85, and half the board's thickness, 0.15, puts the board at 5.
  d.SetObstacle(Pillar, {140.5f, 0, 0}, {0, 0, 0}, {1, 0.8083f, 1});
  d.SetObstacle(Pillar, {148.3f, 0, 0}, {0, 0, 0}, {1, 0.8083f, 1});
  d.SetObstacle(BoardB, {144.4f, 5, 0});
  // Raised off the ground to bridge two heights. The ramp reaches 1.3 above and below its origin,
  // so it runs from 5.15, the board's top, down to 2.55, close to a container roof at 2.6.
  d.SetObstacle(Ramp6, {152.9f, 3.85f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup3, {172.9f, 0, 0});
  d.SetObstacle(Group10, {211.271f, 0, 0});
  d.SetObstacle(BlastBarrel, {208.271f, 0, 0});
  d.SetObstacle(TrainTrack, {249.642f, 0, 0});
  // Comes 11 before the first car, the same distance as in Level 7, and is stretched by 1.05 to
  // reach the car's roof.
  d.SetObstacle(Ramp7, {236.642f, 2.1f, 0}, {0, -90, 0}, {1, 1.05f, 1});
  d.SetObstacle(OilTankTrain_Blue, {247.642f, 0.2f, 0});
  // The second car is 12 after the first, which makes one long roof to ride. The ramp down is
  // placed from this car, 12.269 further on, not from the track.
  d.SetObstacle(OilTankTrain_Blue, {259.642f, 0.2f, 0});
  d.SetObstacle(Ramp1, {271.911f, 2.005f, 0}, {-18.435f, -90, 0}, {1, 1, 2.8873f});
  d.SetObstacle(Group14, {310.614f, 0, 0});
  d.SetObstacle(Ramp4, {341.722f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {345.802f, 0, 0});
  // Lands the jump over the barrel. The board is 4.342 past it, while the take-off ramp is 4.08
  // before it.
  d.SetObstacle(BoardDown, {350.144f, 1.5f, 0});
  d.SetObstacle(Barrel, {15, 0, 9});
  d.SetObstacle(Box_Grey, {20, 0.86f, 9});
  d.SetObstacle(Box_Orange, {25, 0.86f, 9});
  d.SetObstacle(Container2_GreyBlue, {35, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {50, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {65, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {80, 1.3f, 9});
  d.SetObstacle(Container_Red, {92, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {99, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {104, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Red, {114, 0.2f, 12});
  d.SetObstacle(OilTankTrain_Yellow, {129, 0.2f, 12});
  d.SetObstacle(Pipe, {142, 0.8f, 9});
  d.SetObstacle(Train, {157, 2.2f, 12});
  d.SetObstacle(URodPillar, {170, 0, 9});
  d.SetObstacle(BlastBarrel, {176, 0, 9});
  d.SetObstacle(BlastBarrel, {181, 0, 9});
  d.SetObstacle(BlastBarrel, {186, 0, 9});
  d.SetObstacle(BlastBarrel, {191, 0, 9});
  d.SetObstacle(BlastBarrel, {196, 0, 9});
  d.SetObstacle(BlastBarrel, {201, 0, 9});
  d.SetObstacle(BlastBarrel, {206, 0, 9});
  d.SetObstacle(BlastBarrel, {211, 0, 9});
  d.SetObstacle(BlastBarrel, {216, 0, 9});
  d.SetObstacle(BlastBarrel, {221, 0, 9});
  d.SetObstacle(BlastBarrel, {226, 0, 9});
  d.SetObstacle(BlastBarrel, {231, 0, 9});
  d.SetObstacle(BlastBarrel, {236, 0, 9});
  d.SetObstacle(BlastBarrel, {241, 0, 9});
  d.SetObstacle(BlastBarrel, {246, 0, 9});
  d.SetObstacle(BlastBarrel, {251, 0, 9});
  d.SetObstacle(BlastBarrel, {256, 0, 9});
  d.SetObstacle(BlastBarrel, {261, 0, 9});
  d.SetObstacle(BlastBarrel, {266, 0, 9});
  d.SetObstacle(BlastBarrel, {271, 0, 9});
  d.SetObstacle(BlastBarrel, {276, 0, 9});
  d.SetObstacle(BlastBarrel, {281, 0, 9});
  d.SetObstacle(BlastBarrel, {286, 0, 9});
  // Listed after the barrels although its X of 46 places it near the start, behind the containers
  // at Z 9.
  d.SetObstacle(OilTankTrain_Red, {46, 0.2f, 12});
  d.SetObstacle(Star, {18.26f, 1.4f, 0});
  d.SetObstacle(Star, {38.79f, 1.4f, 0});
  d.SetObstacle(Star, {59.32f, 1.4f, 0});
  d.SetObstacle(Star, {79.84f, 2.9f, 0});
  d.SetObstacle(Star, {100.37f, 1.4f, 0});
  d.SetObstacle(Star, {120.89f, 1.4f, 0});
  // Board top at 5.15 plus the usual 1.4 gives 6.55, the highest star of this level.
  d.SetObstacle(Star, {141.42f, 6.55f, 0});
  d.SetObstacle(Star, {161.95f, 4, 0});
  d.SetObstacle(Star, {182.47f, 4, 0});
  d.SetObstacle(Star, {203, 4, 0});
  d.SetObstacle(Star, {223.53f, 1.4f, 0});
  d.SetObstacle(Star, {244.05f, 5.6f, 0});
  d.SetObstacle(Star, {264.58f, 5.6f, 0});
  d.SetObstacle(Star, {285.11f, 1.4f, 0});
  d.SetObstacle(Star, {305.63f, 5.4f, 0});
  d.SetObstacle(Star, {326.16f, 5.4f, 0});
  d.SetObstacle(Star, {346.68f, 1.4f, 0});
  d.SetObstacle(Star, {367.21f, 1.4f, 0});
  d.SetObstacle(Star, {387.74f, 1.4f, 0});
  // Shares X 144.4 with the board and sits on its top, 5 + 0.15.
  d.SetObstacle(Checkpoint, {144.4f, 5.15f, 0});
}

}  // namespace game::levels
