// Level 11: the first checkpoint, on a high plank deck. Climb the long plank, pass the
// checkpoint at the top and ride down; then containers, a gap jump, the locomotive, the big
// gap and two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Places the course in d, with its middle taken up by a deck that carries the checkpoint. The
// climb, the two pillars, the deck, the descent and the checkpoint all depend on one deck height,
// so they have to be changed together. Stars are spread about 19.72 apart along the whole ride,
// and a short row of props stands at Z 9.
void Level11(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group3, {27, 0, 0});
  d.SetObstacle(Ramp10, {40.721f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {43.637f, 0, 0});
  d.SetObstacle(Ramp10, {46.552f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group8, {64.273f, 0, 0});
  // Pitch, centre height and Z scale belong together: a change to one of them moves both ends,
  // lifting the foot off the ground or missing the deck.
  d.SetObstacle(Ramp1, {97.53f, 3.629f, 0}, {17.245f, -90, 0}, {1, 1, 5.463f});
  // The pillars stand 2.9 either side of the deck's centre at 113. Their Y scale sets the deck
  // height: 6 * 1.2 = 7.2, plus half the deck's thickness, 0.125, gives 7.325.
  d.SetObstacle(Pillar, {110.1f, 0, 0}, {0, 0, 0}, {1, 1.2f, 1});
  d.SetObstacle(Pillar, {115.9f, 0, 0}, {0, 0, 0}, {1, 1.2f, 1});
  d.SetObstacle(Ramp2, {113, 7.325f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp1, {127.643f, 3.63f, 0}, {-18.435f, -90, 0}, {1, 1, 5.1215f});
  d.SetObstacle(Group10, {159.85f, 0, 0});
  d.SetObstacle(BlastBarrel, {156.85f, 0, 0});
  d.SetObstacle(URodPillar, {176.571f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Group11, {200.292f, 0, 0});
  d.SetObstacle(Ramp1, {221.04f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {224.873f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {226.613f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {228.353f, 0.86f, 0});
  d.SetObstacle(Group13, {258.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {252.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {258.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {264.954f, 0, 0});
  d.SetObstacle(Group14, {301.675f, 0, 0});
  d.SetObstacle(Ramp10, {326.395f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {332.395f, 0.8f, 0});
  d.SetObstacle(Pipe, {340.395f, 0.8f, 0});
  d.SetObstacle(Ramp4, {15, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp5, {20, 1, 9}, {0, -90, 0});
  d.SetObstacle(BoardDown, {25, 1, 9});
  d.SetObstacle(Container2_GreyTeal, {35, 1.3f, 9});
  d.SetObstacle(BlastBarrel, {45, 0, 9});
  d.SetObstacle(BlastBarrel, {50, 0, 9});
  d.SetObstacle(BlastBarrel, {55, 0, 9});
  d.SetObstacle(BlastBarrel, {60, 0, 9});
  d.SetObstacle(Star, {17.86f, 1.4f, 0});
  d.SetObstacle(Star, {37.58f, 1.4f, 0});
  d.SetObstacle(Star, {57.31f, 3.08f, 0});
  d.SetObstacle(Star, {77.03f, 1.4f, 0});
  // On the climb a star hangs about 1.5 above the ramp's centre line: 3.629 - 0.78 * tan 17.245 is
  // about 3.39, which leads to 4.89.
  d.SetObstacle(Star, {96.75f, 4.89f, 0});
  d.SetObstacle(Star, {116.47f, 8.85f, 0});
  d.SetObstacle(Star, {136.19f, 2.29f, 0});
  d.SetObstacle(Star, {155.92f, 4, 0});
  d.SetObstacle(Star, {175.64f, 1.4f, 0});
  d.SetObstacle(Star, {195.36f, 5.4f, 0});
  d.SetObstacle(Star, {215.08f, 1.4f, 0});
  d.SetObstacle(Star, {234.81f, 1.4f, 0});
  d.SetObstacle(Star, {254.53f, 5.4f, 0});
  d.SetObstacle(Star, {274.25f, 5.4f, 0});
  d.SetObstacle(Star, {293.97f, 5.4f, 0});
  d.SetObstacle(Star, {313.69f, 5.4f, 0});
  d.SetObstacle(Star, {333.42f, 3, 0});
  d.SetObstacle(Star, {353.14f, 1.4f, 0});
  // Rests on top of the deck, 7.325 + 0.125 = 7.45, and shares its X.
  d.SetObstacle(Checkpoint, {113, 7.45f, 0});
}

}  // namespace game::levels
