// Level 18: trains and tanks. A locomotive roof, the sliding deck, the checkpoint on the
// ground, then the stacked crates and the two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level18(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {313, 0, 30});
  d.SetObstacle(Group9, {19, 0, 0});
  d.SetObstacle(Ramp10, {32.5f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {35.944f, 0, 0});
  d.SetObstacle(Ramp10, {39.388f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup3, {59.388f, 0, 0});
  d.SetObstacle(Ramp7, {78.388f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {91.388f, 2, 0});
  d.SetObstacle(Train, {107.388f, 2, 0});
  d.SetObstacle(Ramp1, {121.357f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Group12, {204.76f, 0, 0});
  d.SetObstacle(Group14, {235.76f, 0, 0});
  d.SetObstacle(Ramp4, {258.585f, 1.25f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {262.215f, 0, 0});
  d.SetObstacle(BoardDown, {267.021f, 1.5f, 0});
  d.SetObstacle(Ramp1, {279.048f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {282.881f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {284.621f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {286.361f, 0.86f, 0});
  d.SetObstacle(Ramp5, {15, 1, 9}, {0, -90, 0});
  d.SetObstacle(Ramp6, {20, 1.3f, 9}, {0, -90, 0});
  d.SetObstacle(BoardB, {25, 0.15f, 9});
  d.SetObstacle(TrainTrack, {59, 0, 12});
  d.SetObstacle(Barrel, {93, 0, 9});
  d.SetObstacle(Container2_GreenRed, {103, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {118, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {133, 1.3f, 9});
  d.SetObstacle(Container_Blue, {145, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {152, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {157, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {162, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {167, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Yellow, {177, 0.2f, 12});
  d.SetObstacle(Pillar, {186.6f, 0, 9});
  d.SetObstacle(Pipe, {194.2f, 0.8f, 9});
  d.SetObstacle(URodPillar, {203.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {209.2f, 0, 9});
  d.SetObstacle(BlastBarrel, {214.2f, 0, 9});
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
  d.SetObstacle(Box_Grey, {344.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {349.2f, 0.86f, 9});
  d.SetObstacle(Box_Grey, {354.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {359.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {364.2f, 0.86f, 9});
  d.SetObstacle(Box_Orange, {369.2f, 0.86f, 9});
  d.SetObstacle(TrainTrack, {70, 0, 12});
  d.SetObstacle(TrainTrack, {133, 0, 12});
  d.SetObstacle(Train, {48, 2.2f, 12});
  d.SetObstacle(Train, {67, 2.2f, 12});
  d.SetObstacle(Train, {86, 2.2f, 12});
  d.SetObstacle(Star, {16.91f, 4.5f, 0});
  d.SetObstacle(Star, {34.74f, 1.4f, 0});
  d.SetObstacle(Star, {52.57f, 4, 0});
  d.SetObstacle(Star, {70.39f, 4, 0});
  d.SetObstacle(Star, {88.22f, 5.4f, 0});
  d.SetObstacle(Star, {106.04f, 5.4f, 0});
  d.SetObstacle(Star, {123.87f, 2.57f, 0});
  d.SetObstacle(Star, {141.7f, 1.4f, 0});
  d.SetObstacle(Star, {159.52f, 1.4f, 0});
  d.SetObstacle(Star, {177.35f, 1.4f, 0});
  d.SetObstacle(Star, {195.17f, 1.4f, 0});
  d.SetObstacle(Star, {213, 3.1f, 0});
  d.SetObstacle(Star, {230.83f, 5.4f, 0});
  d.SetObstacle(Star, {248.65f, 5.4f, 0});
  d.SetObstacle(Star, {266.48f, 3.08f, 0});
  d.SetObstacle(Star, {284.3f, 3.12f, 0});
  d.SetObstacle(Star, {302.13f, 1.4f, 0});
  d.SetObstacle(Star, {319.96f, 1.4f, 0});
  d.SetObstacle(Star, {337.78f, 1.4f, 0});
  d.SetObstacle(Star, {355.61f, 1.4f, 0});
  d.SetObstacle(Star, {373.43f, 1.4f, 0});
  d.SetObstacle(Star, {391.26f, 1.4f, 0});
  d.SetObstacle(Star, {409.09f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {191.76f, 0.162f, 0});
}

}  // namespace game::levels
