// Level 14: moving crates. Time the swinging crate over the container decks, pass the
// checkpoint on a board high on pillars, and finish over the big gap.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Hands d the level's placements in order of role: ride, props beside it, stars, checkpoint.
// AnimGroup1 is used twice, at X 87.177 and 268.578, with the raised checkpoint board between
// them. No motion is set up in this function; it passes the groups a position like the other
// pieces. Barrels that belong to a group are placed by their own calls, so they do not follow when
// its position is edited.
void Level14(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  // The ramp pair is 6.021 apart, a wider jump than the 5.39 of the same pair in Level 4, with the
  // barrel still in the middle.
  d.SetObstacle(Ramp10, {22, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {25.011f, 0, 0});
  d.SetObstacle(Ramp10, {28.021f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group10, {58.599f, 0, 0});
  // Three before the origin of Group10, the same offset the other levels use for this group.
  d.SetObstacle(BlastBarrel, {55.599f, 0, 0});
  d.SetObstacle(AnimGroup1, {87.177f, 0, 0});
  d.SetObstacle(Ramp4, {107.675f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {116.595f, 1.3f, 0});
  d.SetObstacle(BoardDown, {125.595f, 1.6f, 0});
  d.SetObstacle(Ramp10, {142.173f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {148.173f, 0.8f, 0});
  d.SetObstacle(Pipe, {156.173f, 0.8f, 0});
  d.SetObstacle(Ramp1, {199.03f, 2.418f, 0}, {17.439f, -90, 0}, {1, 1, 3.6458f});
  // Pillars at 2.4 either side of the board's centre. 6 * 0.796 = 4.776, and half the board's
  // thickness, 0.125, brings the board to 4.901.
  d.SetObstacle(Pillar, {207.6f, 0, 0}, {0, 0, 0}, {1, 0.796f, 1});
  d.SetObstacle(Pillar, {212.4f, 0, 0}, {0, 0, 0}, {1, 0.796f, 1});
  d.SetObstacle(BoardA, {210, 4.901f, 0});
  // Leads down from the checkpoint board. Its origin is 1 below the board's top, 5.026 - 1 =
  // 4.026, as it is 1 below a container roof elsewhere.
  d.SetObstacle(BoardDown, {216, 4.026f, 0});
  d.SetObstacle(Group11, {237, 0, 0});
  d.SetObstacle(AnimGroup1, {268.578f, 0, 0});
  d.SetObstacle(Ramp1, {289.184f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {293.016f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {294.756f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {296.496f, 0.86f, 0});
  d.SetObstacle(Group13, {330.954f, 0, 0});
  // The three barrels sit at -6, 0 and +6 from the origin of Group13.
  d.SetObstacle(BlastBarrel, {324.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {330.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {336.954f, 0, 0});
  d.SetObstacle(OilBarrel_DarkBlue, {15, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {20, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {25, 0.84f, 9});
  d.SetObstacle(URodPillar, {31, 0, 9});
  d.SetObstacle(BlastBarrel, {37, 0, 9});
  d.SetObstacle(BlastBarrel, {42, 0, 9});
  d.SetObstacle(BlastBarrel, {47, 0, 9});
  d.SetObstacle(BlastBarrel, {52, 0, 9});
  d.SetObstacle(BlastBarrel, {57, 0, 9});
  d.SetObstacle(BlastBarrel, {62, 0, 9});
  d.SetObstacle(BlastBarrel, {67, 0, 9});
  d.SetObstacle(BlastBarrel, {72, 0, 9});
  d.SetObstacle(BlastBarrel, {77, 0, 9});
  d.SetObstacle(BlastBarrel, {82, 0, 9});
  // Set behind the row of barrels at Z 12, so it is off the riding line.
  d.SetObstacle(BoardA, {41, 0.325f, 12});
  d.SetObstacle(Star, {17.05f, 1.4f, 0});
  d.SetObstacle(Star, {35.14f, 1.4f, 0});
  d.SetObstacle(Star, {53.24f, 4, 0});
  d.SetObstacle(Star, {71.33f, 1.4f, 0});
  d.SetObstacle(Star, {89.43f, 4, 0});
  d.SetObstacle(Star, {107.52f, 2.59f, 0});
  d.SetObstacle(Star, {125.62f, 2.99f, 0});
  d.SetObstacle(Star, {143.71f, 2.82f, 0});
  d.SetObstacle(Star, {161.81f, 1.4f, 0});
  d.SetObstacle(Star, {179.9f, 1.4f, 0});
  d.SetObstacle(Star, {198, 3.6f, 0});
  d.SetObstacle(Star, {216.1f, 5.39f, 0});
  d.SetObstacle(Star, {234.19f, 5.4f, 0});
  d.SetObstacle(Star, {252.29f, 1.4f, 0});
  d.SetObstacle(Star, {270.38f, 4, 0});
  d.SetObstacle(Star, {288.48f, 2.07f, 0});
  d.SetObstacle(Star, {306.57f, 1.4f, 0});
  d.SetObstacle(Star, {324.67f, 5.4f, 0});
  d.SetObstacle(Star, {342.76f, 5.4f, 0});
  d.SetObstacle(Star, {360.86f, 1.4f, 0});
  d.SetObstacle(Star, {378.95f, 1.4f, 0});
  // The board's centre plus half its thickness, 4.901 + 0.125, so it has to rise or sink with the
  // board.
  d.SetObstacle(Checkpoint, {210, 5.026f, 0});
}

}  // namespace game::levels
