// Level 11: the first checkpoint, on a high plank deck. Climb the long plank, pass the
// checkpoint at the top and ride down; then containers, a gap jump, the locomotive, the big
// gap and two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Stores a course with a checkpoint in the given LevelData. The climb, deck, descent and
// checkpoint are separate calls that share one height, 7.45, though the checkpoint is placed at
// the very end of the list. Groups and barrel jumps fill the rest of the line at z = 0, with
// scenery at z 6.5 to 9.9.
void Level11(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group3, {27, 0, 0});
  d.SetObstacle(Ramp10, {41.312f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {44.228f, 0, 0});
  d.SetObstacle(Ramp10, {47.143f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group8, {65.455f, 0, 0});
  // tan 17.245° is 7.45 / 24, so the plank gains 7.45 over 24 of track and ends level with the
  // deck.
  d.SetObstacle(Ramp1, {97.53f, 3.629f, 0}, {17.245f, -90, 0}, {1, 1, 5.463f});
  d.SetObstacle(Pillar, {110.1f, 0, 0}, {0, 0, 0}, {1, 1.2f, 1});
  d.SetObstacle(Pillar, {115.9f, 0, 0}, {0, 0, 0}, {1, 1.2f, 1});
  // The deck is centred between pillars 2.9 to either side. Its surface is 0.125 above its centre:
  // 7.325 + 0.125 = 7.45.
  d.SetObstacle(Ramp2, {113, 7.325f, 0}, {0, -90, 0});
  // Steeper than the way up: at 1 in 3 the same 7.45 is lost in 22.35 of track.
  d.SetObstacle(Ramp1, {127.643f, 3.63f, 0}, {-18.435f, -90, 0}, {1, 1, 5.1215f});
  d.SetObstacle(Group10, {159.85f, 0, 0});
  d.SetObstacle(URodPillar, {174.162f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Group11, {198.474f, 0, 0});
  d.SetObstacle(Ramp1, {219.813f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {223.645f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {225.385f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {227.125f, 0.86f, 0});
  d.SetObstacle(Group13, {261.317f, 0, 0});
  // The three barrels keep 8, 6 and 4 before the origin of Group13.
  d.SetObstacle(BlastBarrel, {253.317f, 0, 0});
  d.SetObstacle(BlastBarrel, {255.317f, 0, 0});
  d.SetObstacle(BlastBarrel, {257.317f, 0, 0});
  d.SetObstacle(Group14, {294.629f, 0, 0});
  d.SetObstacle(Ramp10, {324.441f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {330.441f, 0.8f, 0});
  d.SetObstacle(Pipe, {338.441f, 0.8f, 0});
  d.SetObstacle(Ramp4, {15, 1.25f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp5, {20, 1, 9}, {0, -90, 0});
  d.SetObstacle(BoardDown, {24.6f, 1, 8.2f});
  d.SetObstacle(Container2_GreyTeal, {37, 1.3f, 9});
  d.SetObstacle(BlastBarrel, {46.6f, 0, 6.5f}, {0, 30, 0});
  d.SetObstacle(BlastBarrel, {47.9f, 0, 8.2f}, {0, 7, 0});
  d.SetObstacle(BlastBarrel, {49.2f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {56.2f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {57.5f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(Star, {17.86f, 1.4f, 0});
  d.SetObstacle(Star, {37.58f, 1.4f, 0});
  d.SetObstacle(Star, {57.31f, 1.4f, 0});
  d.SetObstacle(Star, {77.03f, 1.4f, 0});
  d.SetObstacle(Star, {96.75f, 4.89f, 0});
  d.SetObstacle(Star, {116.47f, 8.85f, 0});
  d.SetObstacle(Star, {136.19f, 2.29f, 0});
  d.SetObstacle(Star, {155.92f, 4.7f, 0});
  d.SetObstacle(Star, {175.64f, 1.4f, 0});
  d.SetObstacle(Star, {195.36f, 5.4f, 0});
  d.SetObstacle(Star, {215.08f, 1.4f, 0});
  d.SetObstacle(Star, {234.81f, 1.4f, 0});
  d.SetObstacle(Star, {254.53f, 5.4f, 0});
  d.SetObstacle(Star, {274.25f, 1.4f, 0});
  d.SetObstacle(Star, {293.97f, 5.4f, 0});
  d.SetObstacle(Star, {313.69f, 5.4f, 0});
  d.SetObstacle(Star, {333.42f, 3, 0});
  d.SetObstacle(Star, {353.14f, 1.4f, 0});
  // Uses the deck's x and the height of its surface. If the deck is raised or moved, this has to
  // follow or the checkpoint floats or sinks.
  d.SetObstacle(Checkpoint, {113, 7.45f, 0});
}

}  // namespace game::levels
