// Level 6: a long, open yard with few but bigger features: the drum group, the plank bridge
// on pillars and a drop down the curved ramp from the top of a gate.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level06(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {275, 0, 30});
  d.SetObstacle(Group3, {27, 0, 0});
  d.SetObstacle(Ramp10, {51.056f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {53.814f, 0, 0});
  d.SetObstacle(Ramp10, {56.572f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group4, {85.628f, 0, 0});
  // A low gate just past the container's landing ramp: a bike that flies the container flat out
  // meets the bar; one that rides over it and down the ramp passes under.
  d.SetObstacle(URodPillar, {96, 0, 0}, {0, 90, 0}, {1, 0.68f, 1});
  d.SetObstacle(Group8, {140.74f, 0, 0});
  d.SetObstacle(Ramp1, {166.823f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {170.656f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {172.396f, 0.86f, 0});
  d.SetObstacle(Group9, {207.332f, 0, 0});
  d.SetObstacle(Ramp1, {239.919f, 2.155f, 0}, {17.819f, -90, 0}, {1, 1, 3.1968f});
  d.SetObstacle(URodPillar, {248.888f, 0, 0}, {0, 0, 0}, {1, 1.125f, 1});
  d.SetObstacle(SPRamp, {256.888f, 2.25f, 0}, {0, 90, 0}, {1, 0.9f, 1});
  d.SetObstacle(Star, {17.67f, 1.4f, 0});
  d.SetObstacle(Star, {37, 1.4f, 0});
  d.SetObstacle(Star, {56.33f, 1.94f, 0});
  d.SetObstacle(Star, {75.67f, 1.4f, 0});
  d.SetObstacle(Star, {95, 1.4f, 0});
  d.SetObstacle(Star, {114.33f, 1.4f, 0});
  d.SetObstacle(Star, {133.67f, 3.08f, 0});
  d.SetObstacle(Star, {153, 1.4f, 0});
  d.SetObstacle(Star, {172.33f, 3.12f, 0});
  d.SetObstacle(Star, {191.67f, 1.4f, 0});
  d.SetObstacle(Star, {211, 4.65f, 0});
  d.SetObstacle(Star, {230.33f, 1.4f, 0});
  d.SetObstacle(Star, {249.67f, 5.9f, 0});
  d.SetObstacle(Star, {269, 1.4f, 0});
  d.SetObstacle(Star, {288.33f, 1.4f, 0});
}

}  // namespace game::levels
