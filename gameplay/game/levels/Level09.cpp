// Level 9: the big groups. A container gap jump, a locomotive roof, stacked crates to clear
// and a drop from a container down the curved ramp.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level09(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 30});
  d.SetObstacle(Group9, {29, 0, 0});
  d.SetObstacle(Ramp4, {60.003f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {63.807f, 0, 0});
  d.SetObstacle(BoardDown, {67.873f, 1, 0});
  d.SetObstacle(Group10, {110.638f, 0, 0});
  // The ramp up to the blue container starts late and short: taken flat out it throws the bike
  // over the container nose first, so it is ridden with the lean or a little less throttle.
  d.SetObstacle(Ramp6, {142.904f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Blue, {148.404f, 1.3f, 0});
  d.SetObstacle(BoardDown, {154.404f, 1.6f, 0});
  d.SetObstacle(Group11, {194.17f, 0, 0});
  d.SetObstacle(URodPillar, {228.936f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Group12, {260.702f, 0, 0});
  d.SetObstacle(Ramp6, {293.468f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container_Red, {300.468f, 1.3f, 0});
  d.SetObstacle(SPRamp, {309.468f, 1.3f, 0}, {0, 90, 0}, {1, 0.52f, 1});
  d.SetObstacle(Box_Grey, {14.6f, 0.86f, 6.5f}, {0, 15, 0});
  d.SetObstacle(OilBarrel_Yellow, {15.9f, 0.84f, 8.2f}, {0, 52, 0});
  d.SetObstacle(BlastBarrel, {22.9f, 0, 9.9f}, {0, 29, 0});
  d.SetObstacle(BlastBarrel, {24.2f, 0, 6.5f}, {0, 6, 0});
  d.SetObstacle(BlastBarrel, {25.5f, 0, 8.2f}, {0, 43, 0});
  d.SetObstacle(BlastBarrel, {26.8f, 0, 9.9f}, {0, 20, 0});
  d.SetObstacle(BlastBarrel, {33.8f, 0, 6.5f}, {0, 57, 0});
  d.SetObstacle(BlastBarrel, {35.1f, 0, 8.2f}, {0, 34, 0});
  d.SetObstacle(BlastBarrel, {36.4f, 0, 9.9f}, {0, 11, 0});
  d.SetObstacle(BlastBarrel, {37.7f, 0, 6.5f}, {0, 48, 0});
  d.SetObstacle(Star, {18.62f, 1.4f, 0});
  d.SetObstacle(Star, {39.88f, 1.4f, 0});
  d.SetObstacle(Star, {61.12f, 3.16f, 0});
  d.SetObstacle(Star, {82.38f, 1.4f, 0});
  d.SetObstacle(Star, {103.62f, 4.7f, 0});
  d.SetObstacle(Star, {124.88f, 1.4f, 0});
  d.SetObstacle(Star, {146.12f, 4, 0});
  d.SetObstacle(Star, {167.38f, 1.4f, 0});
  d.SetObstacle(Star, {188.62f, 5.4f, 0});
  d.SetObstacle(Star, {209.88f, 1.4f, 0});
  d.SetObstacle(Star, {231.12f, 1.4f, 0});
  d.SetObstacle(Star, {252.38f, 1.4f, 0});
  d.SetObstacle(Star, {273.62f, 1.4f, 0});
  d.SetObstacle(Star, {294.88f, 3.16f, 0});
  d.SetObstacle(Star, {316.12f, 1.4f, 0});
  d.SetObstacle(Star, {337.38f, 1.4f, 0});
}

}  // namespace game::levels
