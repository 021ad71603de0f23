// Level 13: steep kickers. The checkpoint waits on a plank deck over the yard; after it the
// stacked crates, the special ramp and a plank bridge with barrels underneath.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Sends the level to d as constants: first the ride at Z 0, then a few props at Z 9, then the
// stars and last the checkpoint. Two raised sections are built from several separate pieces, the
// deck around X 179 and the bridge around X 305. Their supports, ramps and stars agree in height
// only because the numbers were chosen to match, so raising one part calls for changing the
// others.
void Level13(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group3, {27, 0, 0});
  d.SetObstacle(Ramp4, {45.314f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {49.276f, 0, 0});
  d.SetObstacle(Ramp4, {53.237f, 1.25f, 0}, {0, 90, 0}, {1, 1, 1.5f});
  d.SetObstacle(Group4, {76.551f, 0, 0});
  d.SetObstacle(Ramp1, {93.659f, 0.705f, 0}, {17.745f, -90, 0}, {1, 1, 1.1413f});
  d.SetObstacle(Pipe, {100.128f, 0.8f, 0});
  d.SetObstacle(Pipe, {108.128f, 0.8f, 0});
  d.SetObstacle(Group6, {139.705f, 0, 0});
  d.SetObstacle(Ramp1, {171.531f, 1.21f, 0}, {18.069f, -90, 0}, {1, 1, 1.8293f});
  // The same deck as in Level 11 on shorter pillars: 6 * 0.3933 is about 2.36, and 0.125 more
  // gives the deck's 2.485.
  d.SetObstacle(Pillar, {176.1f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Pillar, {181.9f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Ramp2, {179, 2.485f, 0}, {0, -90, 0});
  d.SetObstacle(Group12, {195.5f, 0, 0});
  d.SetObstacle(Ramp1, {216.104f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {219.937f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {221.677f, 0.86f, 0});
  d.SetObstacle(Group15, {248.134f, 0, 0});
  // This barrel is 3 past the group's origin, so it has to follow if the group moves.
  d.SetObstacle(BlastBarrel, {251.134f, 0, 0});
  d.SetObstacle(URodPillar, {275.711f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp1, {294.917f, 1.655f, 0}, {17.354f, -90, 0}, {1, 1, 2.5509f});
  // Scaled to 0.875 to meet the ramps of the bridge, 4 * 0.875 = 3.5. The two barrels after it
  // stand on the ground, under the descending ramp.
  d.SetObstacle(URodPillar, {302.488f, 0, 0}, {0, 0, 0}, {1, 0.875f, 1});
  d.SetObstacle(BlastBarrel, {302.988f, 0, 0});
  d.SetObstacle(BlastBarrel, {304.188f, 0, 0});
  d.SetObstacle(Ramp1, {309.706f, 1.655f, 0}, {-18.435f, -90, 0}, {1, 1, 2.4061f});
  d.SetObstacle(Ramp4, {321.725f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {325.686f, 0, 0});
  d.SetObstacle(Ramp4, {329.647f, 1.25f, 0}, {0, 90, 0}, {1, 1, 1.5f});
  d.SetObstacle(Barrel, {15, 0, 9});
  d.SetObstacle(SPRamp, {20, 2.5f, 9}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {25, 0, 9});
  d.SetObstacle(BlastBarrel, {30, 0, 9});
  d.SetObstacle(BlastBarrel, {35, 0, 9});
  d.SetObstacle(BlastBarrel, {40, 0, 9});
  d.SetObstacle(Star, {18.28f, 1.4f, 0});
  d.SetObstacle(Star, {38.83f, 1.4f, 0});
  d.SetObstacle(Star, {59.39f, 1.4f, 0});
  d.SetObstacle(Star, {79.94f, 4, 0});
  d.SetObstacle(Star, {100.5f, 3, 0});
  d.SetObstacle(Star, {121.06f, 1.4f, 0});
  d.SetObstacle(Star, {141.61f, 6.6f, 0});
  d.SetObstacle(Star, {162.17f, 1.4f, 0});
  d.SetObstacle(Star, {182.72f, 1.4f, 0});
  d.SetObstacle(Star, {203.28f, 3.1f, 0});
  d.SetObstacle(Star, {223.83f, 1.4f, 0});
  d.SetObstacle(Star, {244.39f, 6.4f, 0});
  d.SetObstacle(Star, {264.94f, 6.4f, 0});
  d.SetObstacle(Star, {285.5f, 1.4f, 0});
  // Over the descent, 3.646 before the ramp's centre: 1.655 + 3.646 / 3 is about 2.87, and roughly
  // 1.5 more gives 4.38.
  d.SetObstacle(Star, {306.06f, 4.38f, 0});
  d.SetObstacle(Star, {326.61f, 1.4f, 0});
  d.SetObstacle(Star, {347.17f, 1.4f, 0});
  d.SetObstacle(Star, {367.72f, 1.4f, 0});
  // Deck centre 2.485 plus half its thickness, 0.125, gives 2.61.
  d.SetObstacle(Checkpoint, {179, 2.61f, 0});
}

}  // namespace game::levels
