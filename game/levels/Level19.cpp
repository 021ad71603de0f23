// Level 19: lifts and crushers. A row of rising and sinking blocks, the checkpoint just
// after them, a crusher over a container deck and a locomotive to a raised finish.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level19(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {-282.77f, 0, 30});
  d.SetObstacle(Ground1, {203.17f, 0, 0});
  d.SetObstacle(Group4, {19, 0, 0});
  d.SetObstacle(Ramp10, {30, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {33.482f, 0, 0});
  d.SetObstacle(Ramp10, {36.964f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Group7, {52.964f, 0, 0});
  d.SetObstacle(AnimGroup3, {75.964f, 0, 0});
  d.SetObstacle(AnimGroup4, {135.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {138.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {141.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {144.4f, -0.5f, 0});
  d.SetObstacle(AnimGroup4, {147.4f, -0.5f, 0});
  d.SetObstacle(Group8, {187, 0, 0});
  d.SetObstacle(AnimGroup5, {205, 0, 0});
  d.SetObstacle(Ramp7, {221, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {234, 2, 0});
  d.SetObstacle(Ramp1, {247.968f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Ramp4, {261.825f, 1.25f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {265.503f, 0, 0});
  d.SetObstacle(BoardDown, {270.355f, 1.5f, 0});
  d.SetObstacle(Ramp5, {15, 1, 9}, {0, -90, 0});
  d.SetObstacle(Ramp6, {20, 1.3f, 9}, {0, -90, 0});
  d.SetObstacle(BoardB, {25, 0.15f, 9});
  d.SetObstacle(TrainTrack, {59, 0, 12});
  d.SetObstacle(Barrel, {93, 0, 9});
  d.SetObstacle(Box_Grey, {98, 0.86f, 9});
  d.SetObstacle(Box_Orange, {103, 0.86f, 9});
  d.SetObstacle(Container2_GreyBlue, {113, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {128, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {143, 1.3f, 9});
  d.SetObstacle(Container_Red, {155, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {162, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {167, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {172, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {177, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Red, {187, 0.2f, 12});
  d.SetObstacle(AnimGroup4, {150.4f, -0.5f, 0});
  d.SetObstacle(Pillar, {196.6f, 0, 9});
  d.SetObstacle(Pipe, {204.2f, 0.8f, 9});
  d.SetObstacle(URodPillar, {213.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {219.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {224.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {229.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {234.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {239.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {244.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {249.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {254.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {259.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {264.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {269.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {274.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {279.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {284.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {289.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {294.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {299.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {304.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {309.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {314.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {319.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {324.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {329.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {334.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {339.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {344.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {349.2f, 0, 9});
  d.SetObstacle(Box_Grey, {354.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {359.2f, 0.86f, 9});
  d.SetObstacle(Container_Red, {43, 1.5f, 12});
  d.SetObstacle(Star, {16.08f, 4, 0});
  d.SetObstacle(Star, {32.23f, 1.4f, 0});
  d.SetObstacle(Star, {48.38f, 2.6f, 0});
  d.SetObstacle(Star, {64.54f, 4, 0});
  d.SetObstacle(Star, {80.69f, 4, 0});
  d.SetObstacle(Star, {96.85f, 1.4f, 0});
  d.SetObstacle(Star, {113, 1.4f, 0});
  d.SetObstacle(Star, {129.15f, 1.4f, 0});
  d.SetObstacle(Star, {145.31f, 1.9f, 0});
  d.SetObstacle(Star, {161.46f, 1.4f, 0});
  d.SetObstacle(Star, {177.62f, 1.4f, 0});
  d.SetObstacle(Star, {193.77f, 3.08f, 0});
  d.SetObstacle(Star, {209.92f, 4, 0});
  d.SetObstacle(Star, {226.08f, 5.4f, 0});
  d.SetObstacle(Star, {242.23f, 5.32f, 0});
  d.SetObstacle(Star, {258.38f, 1.4f, 0});
  d.SetObstacle(Star, {274.54f, 1.4f, 0});
  d.SetObstacle(Star, {290.69f, 1.4f, 0});
  d.SetObstacle(Star, {306.85f, 1.4f, 0});
  d.SetObstacle(Star, {323, 1.4f, 0});
  d.SetObstacle(Star, {339.15f, 1.4f, 0});
  d.SetObstacle(Star, {355.31f, 1.4f, 0});
  d.SetObstacle(Star, {371.46f, 1.4f, 0});
  d.SetObstacle(Star, {387.62f, 1.4f, 0});
  d.SetObstacle(Star, {403.77f, 1.4f, 0});
  d.SetObstacle(Star, {419.92f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {173, 0.262f, 0});
}

}  // namespace game::levels
