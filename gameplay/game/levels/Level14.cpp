// Level 14: moving crates. Time the swinging crate over the container decks, pass the
// checkpoint on a board high on pillars, and finish over the big gap.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Builds the level with a flat run of SetObstacle calls on the caller's LevelData, with no branch,
// loop or result. x runs along the course, y is height and z is depth: entries at z 0 form the
// riding line, while those from z 6.5 outwards stand beside it. Angles are in degrees. Positions
// are absolute, so moving a section means moving its ramps, supports, barrels and stars together.
void Level14(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {315, 0, 0});
  d.SetObstacle(Ramp10, {22, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {25.011f, 0, 0});
  // Turned the opposite way to the take-off ramp, so it serves as the landing. Its y follows its
  // scale to keep the base on the ground: 0.73 * 0.658 = 0.48.
  d.SetObstacle(Ramp10, {28.021f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group10, {59.699f, 0, 0});
  d.SetObstacle(AnimGroup1, {86.377f, 0, 0});
  d.SetObstacle(Ramp4, {107.975f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {116.895f, 1.3f, 0});
  d.SetObstacle(BoardDown, {125.895f, 1.6f, 0});
  d.SetObstacle(Ramp10, {143.573f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {149.573f, 0.8f, 0});
  d.SetObstacle(Pipe, {157.573f, 0.8f, 0});
  // The ramp has to end level with the board. With 4.6 as the unscaled length, 4.6 * 3.6458 =
  // 16.77, which at 17.439 degrees rises 5.026, the height of the checkpoint. If the board moves,
  // the pitch, z scale, x and y all have to be worked out again.
  d.SetObstacle(Ramp1, {199.03f, 2.418f, 0}, {17.439f, -90, 0}, {1, 1, 3.6458f});
  d.SetObstacle(Pillar, {207.6f, 0, 0}, {0, 0, 0}, {1, 0.796f, 1});
  d.SetObstacle(Pillar, {212.4f, 0, 0}, {0, 0, 0}, {1, 0.796f, 1});
  d.SetObstacle(BoardA, {210, 4.901f, 0});
  d.SetObstacle(BoardDown, {216, 4.026f, 0});
  d.SetObstacle(Group11, {237, 0, 0});
  d.SetObstacle(AnimGroup1, {269.678f, 0, 0});
  d.SetObstacle(Ramp1, {291.384f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {295.216f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {296.956f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {298.696f, 0.86f, 0});
  d.SetObstacle(Group13, {337.254f, 0, 0});
  d.SetObstacle(BlastBarrel, {329.254f, 0, 0});
  d.SetObstacle(BlastBarrel, {331.254f, 0, 0});
  d.SetObstacle(BlastBarrel, {333.254f, 0, 0});
  d.SetObstacle(OilBarrel_DarkBlue, {14.6f, 0.84f, 6.5f}, {0, 39, 0});
  d.SetObstacle(OilBarrel_Red, {15.9f, 0.84f, 8.2f}, {0, 16, 0});
  d.SetObstacle(OilBarrel_Yellow, {22.9f, 0.84f, 9.9f}, {0, 53, 0});
  d.SetObstacle(URodPillar, {25.6f, 0, 9});
  d.SetObstacle(BlastBarrel, {31.2f, 0, 8.2f}, {0, 7, 0});
  d.SetObstacle(BlastBarrel, {32.5f, 0, 9.9f}, {0, 44, 0});
  d.SetObstacle(BlastBarrel, {39.5f, 0, 6.5f}, {0, 21, 0});
  d.SetObstacle(BlastBarrel, {40.8f, 0, 8.2f}, {0, 58, 0});
  d.SetObstacle(BlastBarrel, {42.1f, 0, 9.9f}, {0, 35, 0});
  d.SetObstacle(BlastBarrel, {43.4f, 0, 6.5f}, {0, 12, 0});
  d.SetObstacle(BlastBarrel, {50.4f, 0, 8.2f}, {0, 49, 0});
  d.SetObstacle(BlastBarrel, {51.7f, 0, 9.9f}, {0, 26, 0});
  d.SetObstacle(BlastBarrel, {53, 0, 6.5f}, {0, 3, 0});
  d.SetObstacle(BlastBarrel, {54.3f, 0, 8.2f}, {0, 40, 0});
  d.SetObstacle(BlastBarrel, {61.3f, 0, 9.9f}, {0, 17, 0});
  d.SetObstacle(BoardA, {40.6f, 0.325f, 6.5f});
  // The stars sit at the midpoints of 21 equal slices of x 8 to 388: 380 / 21 = 18.095, so the
  // first is at 8 + 9.05 = 17.05.
  d.SetObstacle(Star, {17.05f, 1.4f, 0});
  d.SetObstacle(Star, {35.14f, 1.4f, 0});
  d.SetObstacle(Star, {53.24f, 4.7f, 0});
  d.SetObstacle(Star, {71.33f, 1.4f, 0});
  d.SetObstacle(Star, {89.43f, 4, 0});
  d.SetObstacle(Star, {107.52f, 2.46f, 0});
  d.SetObstacle(Star, {125.62f, 3.09f, 0});
  d.SetObstacle(Star, {143.71f, 2.26f, 0});
  d.SetObstacle(Star, {161.81f, 2.4f, 0});
  d.SetObstacle(Star, {179.9f, 1.4f, 0});
  d.SetObstacle(Star, {198, 3.6f, 0});
  d.SetObstacle(Star, {216.1f, 5.39f, 0});
  d.SetObstacle(Star, {234.19f, 5.4f, 0});
  d.SetObstacle(Star, {252.29f, 2.95f, 0});
  d.SetObstacle(Star, {270.38f, 4, 0});
  d.SetObstacle(Star, {288.48f, 1.43f, 0});
  d.SetObstacle(Star, {306.57f, 1.4f, 0});
  d.SetObstacle(Star, {324.67f, 5.4f, 0});
  d.SetObstacle(Star, {342.76f, 2.15f, 0});
  d.SetObstacle(Star, {360.86f, 1.4f, 0});
  d.SetObstacle(Star, {378.95f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {210, 5.026f, 0});
}

}  // namespace game::levels
