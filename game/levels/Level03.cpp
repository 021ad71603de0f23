// Level 3: the rail yard. A long container, a low plank bridge on pillars, crates, the first
// locomotive roof to ride over and a siding curving away behind the track.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Fills the given LevelData with a fixed layout, one call per piece, in absolute coordinates with
// x along the ride. The ridden pieces lie on z 0 and are built from a few repeated arrangements
// whose spacing has to be kept when one is moved. Props beside the ride follow at z 9 and 12, and
// the stars come last, on z 0 again.
void Level03(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {70, 0, 40});
  d.SetObstacle(Ramp4, {12.92f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreenRed, {21.84f, 1.3f, 0});
  d.SetObstacle(Ramp1, {31.708f, 1.205f, 0}, {-18.435f, -90, 0}, {1, 1, 1.7874f});
  d.SetObstacle(Ramp10, {48.873f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {54.199f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group3, {74.432f, 0, 0});
  d.SetObstacle(Ramp1, {93.535f, 1.105f, 0}, {17.354f, -90, 0}, {1, 1, 1.7492f});
  // The bridge is centred on x 100.845: the pillars stand 2.9 to either side and the Ramp2 deck
  // lies across them. The y scale sets the pillar height, so it and the deck's 2.275 belong
  // together. The zero rotation is there only to reach the scale argument.
  d.SetObstacle(Pillar, {97.945f, 0, 0}, {0, 0, 0}, {1, 0.3583f, 1});
  d.SetObstacle(Pillar, {103.745f, 0, 0}, {0, 0, 0}, {1, 0.3583f, 1});
  d.SetObstacle(Ramp2, {100.845f, 2.275f, 0}, {0, -90, 0});
  d.SetObstacle(Ramp1, {107.914f, 1.105f, 0}, {-18.435f, -90, 0}, {1, 1, 1.6499f});
  // Plank and crates keep fixed offsets: the first crate is 3.832 past the plank and the crates
  // are 1.74 apart.
  d.SetObstacle(Ramp1, {118.573f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {122.405f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {124.145f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {125.885f, 0.86f, 0});
  d.SetObstacle(TrainTrack, {119.5f, 0.05f, 10}, {0, 65, 0});
  // The ramp stands 5.92 before this container but 8.92 before the longer Container2 at 21.84 and
  // 227.835. Swapping one kind for the other means shifting the ramps at its ends by 3.
  d.SetObstacle(Ramp4, {142.918f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container_Blue, {148.838f, 1.3f, 0});
  d.SetObstacle(Ramp1, {155.707f, 1.205f, 0}, {-18.435f, -90, 0}, {1, 1, 1.7874f});
  d.SetObstacle(Ramp5, {173.371f, 1, 0}, {0, -90, 0});
  d.SetObstacle(Ramp10, {179.529f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group4, {201.762f, 0, 0});
  d.SetObstacle(Ramp4, {218.915f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.6f});
  d.SetObstacle(Container2_GreyBlue, {227.835f, 1.3f, 0});
  d.SetObstacle(Container2_GreyGreen, {20, 1.3f, 9});
  d.SetObstacle(Container_Red, {32, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {39, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {44, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {49, 0.84f, 9});
  d.SetObstacle(Pipe, {57, 0.8f, 9});
  d.SetObstacle(Train, {72, 2.2f, 12});
  d.SetObstacle(Box_Grey, {84, 0.86f, 9});
  d.SetObstacle(Box_Grey, {89, 0.86f, 9});
  d.SetObstacle(Box_Grey, {94, 0.86f, 9});
  d.SetObstacle(Box_Orange, {99, 0.86f, 9});
  d.SetObstacle(Box_Orange, {104, 0.86f, 9});
  d.SetObstacle(Box_Orange, {109, 0.86f, 9});
  d.SetObstacle(Box_Orange, {114, 0.86f, 9});
  d.SetObstacle(Box_Orange, {119, 0.86f, 9});
  d.SetObstacle(OilBarrel_Yellow, {124, 0.84f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {129, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {134, 0.84f, 9});
  d.SetObstacle(Pipe, {142, 0.8f, 9});
  d.SetObstacle(Pipe, {153, 0.8f, 9});
  d.SetObstacle(Pipe, {164, 0.8f, 9});
  d.SetObstacle(Pipe, {175, 0.8f, 9});
  d.SetObstacle(Pipe, {186, 0.8f, 9});
  d.SetObstacle(Ramp4, {194, 1.25f, 9}, {0, -90, 0});
  // One star every 20 in x, from 18 to 278, so the last ones lie beyond the final container at
  // 227.835.
  d.SetObstacle(Star, {18, 4, 0});
  d.SetObstacle(Star, {38, 1.4f, 0});
  d.SetObstacle(Star, {58, 1.4f, 0});
  d.SetObstacle(Star, {78, 3.12f, 0});
  d.SetObstacle(Star, {98, 3.8f, 0});
  d.SetObstacle(Star, {118, 2.1f, 0});
  d.SetObstacle(Star, {138, 1.4f, 0});
  d.SetObstacle(Star, {158, 1.95f, 0});
  d.SetObstacle(Star, {178, 2.69f, 0});
  d.SetObstacle(Star, {198, 4, 0});
  d.SetObstacle(Star, {218, 2.26f, 0});
  d.SetObstacle(Star, {238, 1.4f, 0});
  d.SetObstacle(Star, {258, 1.4f, 0});
  d.SetObstacle(Star, {278, 1.4f, 0});
}

}  // namespace game::levels
