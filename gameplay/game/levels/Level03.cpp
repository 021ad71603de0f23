// Level 3: the rail yard. A long container, a low plank bridge on pillars, crates, the first
// locomotive roof to ride over and a siding curving away behind the track.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Builds a level as a flat list of placements written into the given LevelData. The ridden course
// lies along z = 0, where neighbouring pieces are fitted to each other by hand-worked coordinates.
// A second row at z 8.2 and beyond, starting again from low x, dresses the side of the track, and
// the stars close the list. Because no position is computed from another, moving one piece means
// moving those that touch it and the stars above.
void Level03(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {70, 0, 40});
  d.SetObstacle(Ramp4, {12.92f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {21.84f, 1.3f, 0});
  // With the same -90 yaw, a negative tilt makes the plank descend along x. 18.435° is a fall of 1
  // in 3, so leaving the 2.6 high roof takes 7.8 of track.
  d.SetObstacle(Ramp1, {31.708f, 1.205f, 0}, {-18.435f, -90, 0}, {1, 1, 1.7874f});
  d.SetObstacle(Ramp10, {45.285f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {50.611f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(Group3, {67.256f, 0, 0});
  d.SetObstacle(Ramp2, {84.941f, 1.881f, 0}, {18.435f, -90, 0}, {1, 1, 1.807f});
  d.SetObstacle(Train, {98.902f, 2, 0});
  // Same 1 in 3 slope as the plank off the container, so the z scale grows with the drop: 1.7874 *
  // 4 / 2.6 = 2.7498, where 4 is twice the locomotive's centre height of 2.
  d.SetObstacle(Ramp1, {112.87f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Ramp10, {128.547f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {134.547f, 0.8f, 0});
  d.SetObstacle(Ramp1, {155.061f, 1.105f, 0}, {17.354f, -90, 0}, {1, 1, 1.7492f});
  // The pillars stand 1.7 either side of the deck centre at 161.172. Their y scale sets how high
  // the deck can lie, so it has to change together with the deck's y of 2.3 and the tilts of both
  // planks.
  d.SetObstacle(Pillar, {159.472f, 0, 0}, {0, 0, 0}, {1, 0.3667f, 1});
  d.SetObstacle(Pillar, {162.872f, 0, 0}, {0, 0, 0}, {1, 0.3667f, 1});
  d.SetObstacle(Ramp1, {161.172f, 2.3f, 0}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {119.5f, 0.05f, 10}, {0, 65, 0});
  d.SetObstacle(Ramp1, {167.04f, 1.105f, 0}, {-18.435f, -90, 0}, {1, 1, 1.6499f});
  d.SetObstacle(Ramp4, {177.592f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  // The short container sits 5.92 after its ramp, where the long Container2 pieces in this level
  // sit 8.92 after theirs. Swapping one kind for the other therefore means shifting the neighbours
  // by 3.
  d.SetObstacle(Container_Blue, {183.512f, 1.3f, 0});
  d.SetObstacle(Ramp5, {201.657f, 1, 0}, {0, -90, 0});
  d.SetObstacle(Ramp4, {208.552f, 0.75f, 0}, {0, 90, 0}, {1, 0.6f, 1.5f});
  d.SetObstacle(Group4, {227.935f, 0, 0});
  d.SetObstacle(Ramp4, {241.5f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreyBlue, {250.42f, 1.3f, 0});
  d.SetObstacle(Box_Grey, {14.6f, 0.86f, 8.2f}, {0, 25, 0});
  d.SetObstacle(Box_Orange, {15.9f, 0.86f, 9.9f}, {0, 2, 0});
  d.SetObstacle(Container2_GreyGreen, {22.6f, 1.3f, 9});
  d.SetObstacle(Container_Red, {34.6f, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {41.2f, 0.84f, 9.9f}, {0, 53, 0});
  d.SetObstacle(OilBarrel_LightBlue, {42.5f, 0.84f, 6.5f}, {0, 30, 0});
  d.SetObstacle(OilBarrel_Yellow, {43.8f, 0.84f, 8.2f}, {0, 7, 0});
  d.SetObstacle(Box_Grey, {45.1f, 0.86f, 9.9f}, {0, 44, 0});
  d.SetObstacle(Box_Grey, {52.1f, 0.86f, 6.5f}, {0, 21, 0});
  d.SetObstacle(Box_Grey, {53.4f, 0.86f, 8.2f}, {0, 58, 0});
  d.SetObstacle(Box_Grey, {54.7f, 0.86f, 9.9f}, {0, 35, 0});
  d.SetObstacle(Box_Orange, {56, 0.86f, 6.5f}, {0, 12, 0});
  d.SetObstacle(Box_Orange, {63, 0.86f, 8.2f}, {0, 49, 0});
  d.SetObstacle(Box_Orange, {64.3f, 0.86f, 9.9f}, {0, 26, 0});
  d.SetObstacle(Box_Orange, {65.6f, 0.86f, 6.5f}, {0, 3, 0});
  d.SetObstacle(Box_Orange, {66.9f, 0.86f, 8.2f}, {0, 40, 0});
  d.SetObstacle(OilBarrel_Yellow, {73.9f, 0.84f, 9.9f}, {0, 17, 0});
  d.SetObstacle(OilBarrel_DarkBlue, {75.2f, 0.84f, 6.5f}, {0, 54, 0});
  d.SetObstacle(OilBarrel_LightBlue, {76.5f, 0.84f, 8.2f}, {0, 31, 0});
  d.SetObstacle(Pipe, {81.2f, 0.8f, 9});
  d.SetObstacle(Pipe, {92.2f, 0.8f, 9});
  d.SetObstacle(Pipe, {103.2f, 0.8f, 9});
  d.SetObstacle(Pipe, {114.2f, 0.8f, 9});
  d.SetObstacle(Pipe, {125.2f, 0.8f, 9});
  // Stars are spaced exactly 20 apart, from 18 to 278. On level ground they hang at 1.4, and over
  // a raised surface at that surface plus 1.4, as with 4 + 1.4 = 5.4 above the locomotive.
  d.SetObstacle(Star, {18, 4, 0});
  d.SetObstacle(Star, {38, 1.4f, 0});
  d.SetObstacle(Star, {58, 1.4f, 0});
  d.SetObstacle(Star, {78, 1.4f, 0});
  d.SetObstacle(Star, {98, 5.4f, 0});
  d.SetObstacle(Star, {118, 1.7f, 0});
  d.SetObstacle(Star, {138, 3, 0});
  d.SetObstacle(Star, {158, 3.53f, 0});
  d.SetObstacle(Star, {178, 2.82f, 0});
  d.SetObstacle(Star, {198, 1.4f, 0});
  d.SetObstacle(Star, {218, 1.4f, 0});
  d.SetObstacle(Star, {238, 1.4f, 0});
  d.SetObstacle(Star, {258, 1.4f, 0});
  d.SetObstacle(Star, {278, 1.4f, 0});
}

}  // namespace game::levels
