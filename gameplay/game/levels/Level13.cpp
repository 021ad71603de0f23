// Level 13: steep kickers. The checkpoint waits on a plank deck over the yard; after it the
// stacked crates, the special ramp and a plank bridge with barrels underneath.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level13(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Group3, {27, 0, 0});
  d.SetObstacle(Ramp4, {45.556f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {49.517f, 0, 0});
  d.SetObstacle(Ramp4, {53.478f, 1, 0}, {0, 90, 0}, {1, 0.8f, 1.5f});
  d.SetObstacle(Group4, {77.034f, 0, 0});
  d.SetObstacle(Ramp1, {94.384f, 0.705f, 0}, {17.745f, -90, 0}, {1, 1, 1.1413f});
  d.SetObstacle(Pipe, {100.853f, 0.8f, 0});
  d.SetObstacle(Pipe, {108.853f, 0.8f, 0});
  d.SetObstacle(Group6, {143.672f, 0, 0});
  d.SetObstacle(Ramp1, {171.531f, 1.21f, 0}, {18.069f, -90, 0}, {1, 1, 1.8293f});
  d.SetObstacle(Pillar, {176.1f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Pillar, {181.9f, 0, 0}, {0, 0, 0}, {1, 0.3933f, 1});
  d.SetObstacle(Ramp2, {179, 2.485f, 0}, {0, -90, 0});
  d.SetObstacle(Group12, {198.5f, 0, 0});
  // The kicker stands right at the crates: taken flat out it throws the bike off their far end
  // nose first, so the crates are ridden with a lean or a little less throttle.
  d.SetObstacle(Ramp1, {220.846f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {223.179f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {224.919f, 0.86f, 0});
  d.SetObstacle(Group15, {254.617f, 0, 0});
  d.SetObstacle(BlastBarrel, {257.617f, 0, 0});
  d.SetObstacle(URodPillar, {282.436f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp1, {301.884f, 1.655f, 0}, {17.354f, -90, 0}, {1, 1, 2.5509f});
  d.SetObstacle(Pillar, {308.054f, 0, 0}, {0, 0, 0}, {1, 0.55f, 1});
  d.SetObstacle(Pillar, {311.454f, 0, 0}, {0, 0, 0}, {1, 0.55f, 1});
  d.SetObstacle(Ramp1, {309.754f, 3.4f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {309.954f, 0, 0});
  d.SetObstacle(BlastBarrel, {311.154f, 0, 0});
  d.SetObstacle(Ramp4, {323.792f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {327.753f, 0, 0});
  d.SetObstacle(Ramp4, {331.714f, 1, 0}, {0, 90, 0}, {1, 0.8f, 1.5f});
  d.SetObstacle(Barrel, {14.6f, 0, 6.5f}, {0, 30, 0});
  d.SetObstacle(SPRamp, {16.3f, 2.5f, 9}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {20.9f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {27.9f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {29.2f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(Star, {18.28f, 1.4f, 0});
  d.SetObstacle(Star, {38.83f, 1.4f, 0});
  d.SetObstacle(Star, {59.39f, 3.15f, 0});
  d.SetObstacle(Star, {79.94f, 4.9f, 0});
  d.SetObstacle(Star, {100.5f, 3, 0});
  d.SetObstacle(Star, {121.06f, 1.4f, 0});
  d.SetObstacle(Star, {141.61f, 6.6f, 0});
  d.SetObstacle(Star, {162.17f, 1.4f, 0});
  d.SetObstacle(Star, {182.72f, 3.85f, 0});
  d.SetObstacle(Star, {203.28f, 3.9f, 0});
  d.SetObstacle(Star, {223.83f, 4.25f, 0});
  d.SetObstacle(Star, {244.39f, 1.4f, 0});
  d.SetObstacle(Star, {264.94f, 6.3f, 0});
  d.SetObstacle(Star, {285.5f, 1.4f, 0});
  d.SetObstacle(Star, {306.06f, 4.46f, 0});
  d.SetObstacle(Star, {326.61f, 4.3f, 0});
  d.SetObstacle(Star, {347.17f, 1.4f, 0});
  d.SetObstacle(Star, {367.72f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {179, 2.61f, 0});
}

}  // namespace game::levels
