// Level 12: the high gate. Climb a plank onto the crossbar of a tall gate where the checkpoint
// stands, drop in down the curved ramp, then three of the biggest groups in a row.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Puts together a course in the given LevelData around a raised checkpoint near x 130. Plank,
// gate, curved ramp and checkpoint agree on one height, 5.04, and have to be changed together.
// Large groups follow, separated by a plank and board set that is used three times. Scenery is
// sparse, and 17 stars about 21.18 apart end the course.
void Level12(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group1, {27.5f, 0, 0});
  d.SetObstacle(BlastBarrel, {25.5f, 0, 0});
  d.SetObstacle(Group2, {51.864f, 0, 0});
  d.SetObstacle(URodPillar, {70.727f, 0, 0}, {0, 90, 0});
  // tan 15.945° is 2 / 7, and 2 is twice the board's centre height of 1. The board follows 6.473
  // after the plank, a spacing repeated at 191.391 and 315.482.
  d.SetObstacle(Ramp1, {89.118f, 0.904f, 0}, {15.945f, -90, 0}, {1, 1, 1.5826f});
  d.SetObstacle(BoardDown, {95.591f, 1, 0});
  d.SetObstacle(Ramp1, {120.03f, 2.425f, 0}, {17.484f, -90, 0}, {1, 1, 3.6467f});
  // Left unturned because it is ridden over; the gates turned by 90 are passed under. The plank
  // before it climbs 5.04 over 16 to reach the bar.
  d.SetObstacle(URodPillar, {130, 0, 0}, {0, 0, 0}, {1, 1.26f, 1});
  // Centre height is half the drop, 5.04 / 2 = 2.52.
  d.SetObstacle(SPRamp, {138, 2.52f, 0}, {0, 90, 0}, {1, 1.008f, 1});
  d.SetObstacle(Group13, {169, 0, 0});
  d.SetObstacle(BlastBarrel, {161, 0, 0});
  d.SetObstacle(BlastBarrel, {163, 0, 0});
  d.SetObstacle(BlastBarrel, {165, 0, 0});
  d.SetObstacle(Ramp1, {191.391f, 0.904f, 0}, {15.945f, -90, 0}, {1, 1, 1.5826f});
  d.SetObstacle(BoardDown, {197.864f, 1, 0});
  d.SetObstacle(Group14, {223.864f, 0, 0});
  d.SetObstacle(URodPillar, {258.227f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Group15, {285.091f, 0, 0});
  // Placed 3 past the origin of Group15, so it moves with that group.
  d.SetObstacle(BlastBarrel, {288.091f, 0, 0});
  d.SetObstacle(Ramp1, {315.482f, 0.904f, 0}, {15.945f, -90, 0}, {1, 1, 1.5826f});
  d.SetObstacle(BoardDown, {321.955f, 1, 0});
  d.SetObstacle(BlastBarrel, {14.6f, 0, 8.2f}, {0, 34, 0});
  d.SetObstacle(BlastBarrel, {15.9f, 0, 9.9f}, {0, 11, 0});
  d.SetObstacle(BlastBarrel, {17.2f, 0, 6.5f}, {0, 48, 0});
  d.SetObstacle(BlastBarrel, {24.2f, 0, 8.2f}, {0, 25, 0});
  d.SetObstacle(Star, {18.59f, 1.4f, 0});
  d.SetObstacle(Star, {39.76f, 1.4f, 0});
  d.SetObstacle(Star, {60.94f, 1.4f, 0});
  d.SetObstacle(Star, {82.12f, 1.4f, 0});
  d.SetObstacle(Star, {103.29f, 1.4f, 0});
  d.SetObstacle(Star, {124.47f, 5.33f, 0});
  d.SetObstacle(Star, {145.65f, 1.4f, 0});
  d.SetObstacle(Star, {166.82f, 5.4f, 0});
  d.SetObstacle(Star, {188, 1.44f, 0});
  d.SetObstacle(Star, {209.18f, 5.4f, 0});
  d.SetObstacle(Star, {230.35f, 5.4f, 0});
  d.SetObstacle(Star, {251.53f, 1.4f, 0});
  d.SetObstacle(Star, {272.71f, 1.4f, 0});
  d.SetObstacle(Star, {293.88f, 5.4f, 0});
  d.SetObstacle(Star, {315.06f, 2.29f, 0});
  d.SetObstacle(Star, {336.24f, 1.4f, 0});
  d.SetObstacle(Star, {357.41f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {130, 5.04f, 0});
}

}  // namespace game::levels
