// Level 17: the powder yard. Blast barrels everywhere: over a barrel field, under the
// bridges and in the gaps, with the checkpoint on a high board halfway.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

void Level17(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground1, {94, 0, 0});
  d.SetObstacle(Ground_Flat, {757, 0, 30});
  d.SetObstacle(Ramp10, {12, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {15.406f, 0, 0});
  d.SetObstacle(Ramp10, {18.813f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp5, {30.313f, 1, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {33.613f, 0, 0});
  d.SetObstacle(BlastBarrel, {34.613f, 0, 0});
  d.SetObstacle(BlastBarrel, {35.613f, 0, 0});
  d.SetObstacle(BlastBarrel, {36.613f, 0, 0});
  d.SetObstacle(Ramp6, {41.413f, 1.3f, 0}, {0, 90, 0});
  d.SetObstacle(Ramp1, {54.562f, 1.505f, 0}, {17.354f, -90, 0}, {1, 1, 2.3323f});
  d.SetObstacle(Pillar, {60.253f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(Pillar, {68.053f, 0, 0}, {0, 0, 0}, {1, 0.4833f, 1});
  d.SetObstacle(BoardB, {64.153f, 3.05f, 0});
  d.SetObstacle(BlastBarrel, {62.153f, 0, 0});
  d.SetObstacle(BlastBarrel, {63.353f, 0, 0});
  d.SetObstacle(BoardDown, {71.653f, 2.2f, 0});
  d.SetObstacle(Ramp1, {77.129f, 0.503f, 0}, {-13.496f, -90, 0}, {1, 1, 1.1178f});
  d.SetObstacle(AnimGroup3, {95.653f, 0, 0});
  d.SetObstacle(Ramp1, {191.029f, 2.209f, 0}, {17.084f, -90, 0}, {1, 1, 3.4114f});
  d.SetObstacle(Pillar, {199.1f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(Pillar, {206.9f, 0, 0}, {0, 0, 0}, {1, 0.7183f, 1});
  d.SetObstacle(BoardB, {203, 4.46f, 0});
  d.SetObstacle(BoardDown, {210.5f, 3.61f, 0});
  d.SetObstacle(Ramp1, {222.01f, 1.305f, 0}, {17.354f, -90, 0}, {1, 1, 2.0407f});
  d.SetObstacle(URodPillar, {228.46f, 0, 0}, {0, 0, 0}, {1, 0.7f, 1});
  d.SetObstacle(BlastBarrel, {228.96f, 0, 0});
  d.SetObstacle(BlastBarrel, {230.16f, 0, 0});
  d.SetObstacle(BoardDown, {233.46f, 1.8f, 0});
  d.SetObstacle(Ramp1, {238.944f, 0.301f, 0}, {-9.09f, -90, 0}, {1, 1, 1.1008f});
  d.SetObstacle(Group15, {257.46f, 0, 0});
  d.SetObstacle(BlastBarrel, {260.46f, 0, 0});
  d.SetObstacle(Ramp4, {280.285f, 1.25f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {283.868f, 0, 0});
  d.SetObstacle(BoardDown, {288.626f, 1.5f, 0});
  d.SetObstacle(Ramp10, {300.626f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {306.626f, 0.8f, 0});
  d.SetObstacle(Pipe, {314.626f, 0.8f, 0});
  d.SetObstacle(Ramp2, {15, 0.125f, 9}, {0, -90, 0});
  d.SetObstacle(Ramp7, {20, 2, 9}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {54, 0, 12});
  d.SetObstacle(Barrel, {88, 0, 9});
  d.SetObstacle(Box_Grey, {93, 0.86f, 9});
  d.SetObstacle(Box_Orange, {98, 0.86f, 9});
  d.SetObstacle(Container2_GreyBlue, {108, 1.3f, 9});
  d.SetObstacle(Container2_GreyGreen, {123, 1.3f, 9});
  d.SetObstacle(Container2_GreyTeal, {138, 1.3f, 9});
  d.SetObstacle(Container_Blue, {150, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {157, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {162, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {167, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {172, 0.84f, 9});
  d.SetObstacle(BlastBarrel, {177, 0, 9});
  d.SetObstacle(BlastBarrel, {182, 0, 9});
  d.SetObstacle(BlastBarrel, {187, 0, 9});
  d.SetObstacle(BlastBarrel, {192, 0, 9});
  d.SetObstacle(BlastBarrel, {197, 0, 9});
  d.SetObstacle(BlastBarrel, {202, 0, 9});
  d.SetObstacle(BlastBarrel, {207, 0, 9});
  d.SetObstacle(BlastBarrel, {212, 0, 9});
  d.SetObstacle(BlastBarrel, {217, 0, 9});
  d.SetObstacle(BlastBarrel, {222, 0, 9});
  d.SetObstacle(BlastBarrel, {227, 0, 9});
  d.SetObstacle(BlastBarrel, {232, 0, 9});
  d.SetObstacle(BlastBarrel, {237, 0, 9});
  d.SetObstacle(BlastBarrel, {242, 0, 9});
  d.SetObstacle(BlastBarrel, {247, 0, 9});
  d.SetObstacle(BlastBarrel, {252, 0, 9});
  d.SetObstacle(BlastBarrel, {257, 0, 9});
  d.SetObstacle(BlastBarrel, {262, 0, 9});
  d.SetObstacle(Container_Blue, {43, 1.5f, 12});
  d.SetObstacle(Pillar, {40.6f, 0.2f, 12});
  d.SetObstacle(Star, {16.7f, 1.4f, 0});
  d.SetObstacle(Star, {34.09f, 1.4f, 0});
  d.SetObstacle(Star, {51.48f, 2.05f, 0});
  d.SetObstacle(Star, {68.87f, 4.53f, 0});
  d.SetObstacle(Star, {86.26f, 4, 0});
  d.SetObstacle(Star, {103.65f, 4, 0});
  d.SetObstacle(Star, {121.04f, 1.4f, 0});
  d.SetObstacle(Star, {138.43f, 1.4f, 0});
  d.SetObstacle(Star, {155.83f, 1.4f, 0});
  d.SetObstacle(Star, {173.22f, 1.4f, 0});
  d.SetObstacle(Star, {190.61f, 3.58f, 0});
  d.SetObstacle(Star, {208, 5.84f, 0});
  d.SetObstacle(Star, {225.39f, 3.87f, 0});
  d.SetObstacle(Star, {242.78f, 1.4f, 0});
  d.SetObstacle(Star, {260.17f, 6.4f, 0});
  d.SetObstacle(Star, {277.57f, 1.4f, 0});
  d.SetObstacle(Star, {294.96f, 1.4f, 0});
  d.SetObstacle(Star, {312.35f, 3, 0});
  d.SetObstacle(Star, {329.74f, 1.4f, 0});
  d.SetObstacle(Star, {347.13f, 1.4f, 0});
  d.SetObstacle(Star, {364.52f, 1.4f, 0});
  d.SetObstacle(Star, {381.91f, 1.4f, 0});
  d.SetObstacle(Star, {399.3f, 1.4f, 0});
  d.SetObstacle(Checkpoint, {203, 4.61f, 0});
}

}  // namespace game::levels
