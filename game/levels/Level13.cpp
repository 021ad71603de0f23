// Level 13: steep kickers. The checkpoint waits on a plank deck over the yard; after it the
// stacked crates, the special ramp and a plank bridge with barrels underneath.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level13(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group3, {17, 0, 0});
  d.SetObstacle(Ramp4, {29.825f, 1.25f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {33.218f, 0, 0});
  d.SetObstacle(Ramp4, {36.612f, 1.25f, 0}, {0, 90, 0});
  d.SetObstacle(Group4, {54.437f, 0, 0});
  d.SetObstacle(Ramp1, {66.967f, 0.705f, 0}, {17.745f, -90, 0}, {1, 1, 1.1413f});
  d.SetObstacle(Pipe, {73.437f, 0.8f, 0});
  d.SetObstacle(Pipe, {81.437f, 0.8f, 0});
  d.SetObstacle(Group6, {108.437f, 0, 0});
  d.SetObstacle(Ramp1, {171.531f, 1.21f, 0}, {18.069f, -90, 0}, {1, 1, 1.8293f});
  d.SetObstacle(Pillar, {176.1f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Pillar, {181.9f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Ramp2, {179, 2.485f, 0}, {0, -90, 0});
  d.SetObstacle(Group12, {195.5f, 0, 0});
  d.SetObstacle(Group15, {220.5f, 0, 0});
  d.SetObstacle(BlastBarrel, {223.5f, 0, 0});
  d.SetObstacle(Ramp1, {247.13f, 1.655f, 0}, {17.354f, -90, 0}, {1, 1, 2.5509f});
  d.SetObstacle(URodPillar, {254.7f, 0, 0}, {0, 0, 0}, {1, 0.875f, 1});
  d.SetObstacle(BlastBarrel, {255.2f, 0, 0});
  d.SetObstacle(BlastBarrel, {256.4f, 0, 0});
  d.SetObstacle(Ramp1, {261.918f, 1.655f, 0}, {-18.435f, -90, 0}, {1, 1, 2.4061f});
  d.SetObstacle(Barrel, {15, 0, 9});
  d.SetObstacle(Box_Grey, {20, 0.86f, 9});
  d.SetObstacle(SPRamp, {25, 2.5f, 9}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {30, 0, 9});
  d.SetObstacle(BlastBarrel, {35, 0, 9});
  d.SetObstacle(BlastBarrel, {40, 0, 9});
  d.SetObstacle(BlastBarrel, {45, 0, 9});
  d.SetObstacle(BlastBarrel, {50, 0, 9});
  d.SetObstacle(BlastBarrel, {55, 0, 9});
  d.SetObstacle(BlastBarrel, {60, 0, 9});
  d.SetObstacle(BlastBarrel, {65, 0, 9});
  d.SetObstacle(BlastBarrel, {70, 0, 9});
  d.SetObstacle(BlastBarrel, {75, 0, 9});
  d.SetObstacle(Star, {18.28f, 3.12f, 0});
  d.SetObstacle(Star, {38.83f, 1.4f, 0});
  d.SetObstacle(Star, {59.39f, 4, 0});
  d.SetObstacle(Star, {79.94f, 3, 0});
  d.SetObstacle(Star, {100.5f, 6.6f, 0});
  d.SetObstacle(Star, {121.06f, 1.4f, 0});
  d.SetObstacle(Star, {141.61f, 1.4f, 0});
  d.SetObstacle(Star, {162.17f, 1.4f, 0});
  d.SetObstacle(Star, {182.72f, 1.4f, 0});
  d.SetObstacle(Star, {203.28f, 3.1f, 0});
  d.SetObstacle(Star, {223.83f, 6.4f, 0});
  d.SetObstacle(Star, {244.39f, 2.3f, 0});
  d.SetObstacle(Star, {264.94f, 2.15f, 0});
  d.SetObstacle(Star, {285.5f, 1.4f, 0});
  d.SetObstacle(Star, {306.06f, 1.4f, 0});
  d.SetObstacle(Star, {326.61f, 1.4f, 0});
  d.SetObstacle(Star, {347.17f, 1.4f, 0});
  d.SetObstacle(Star, {367.72f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {179, 2.61f, 0});
}

}  // namespace game::levels
