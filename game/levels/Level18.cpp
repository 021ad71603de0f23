// Level 18: trains and tanks. A locomotive roof, the sliding deck, the checkpoint on the
// ground, then the stacked crates and the two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Lays out the level with constant SetObstacle calls on d: ground, the course along z 0, props at
// z 9 and 12, stars, then the checkpoint. The course has a stretch over two trains, a long empty
// floor around the checkpoint, and a second half of pipes, a container and a bridge. Several set
// pieces keep fixed offsets between their parts, so they are best moved as a whole. A few z 12
// props are listed after the z 9 row, so the order of the calls is not the order along x.
void Level18(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {313, 0, 30});
  d.SetObstacle(Group9, {29, 0, 0});
  d.SetObstacle(Ramp10, {43.739f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {46.876f, 0, 0});
  d.SetObstacle(Ramp10, {50.012f, 0.73f, 0}, {0, 90, 0});
  d.SetObstacle(AnimGroup3, {71.251f, 0, 0});
  // This ramp, the trains and the slope after them form one piece: the first train is 13 past the
  // ramp, the second 16 further on, and the slope down about 13.97 after that.
  d.SetObstacle(Ramp7, {91.49f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {104.49f, 2, 0});
  d.SetObstacle(Train, {120.49f, 2, 0});
  // A negative pitch descends towards larger x. 18.435 degrees is a slope of one in three, since
  // tan(18.435) = 0.333.
  d.SetObstacle(Ramp1, {134.458f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Group12, {204.76f, 0, 0});
  d.SetObstacle(Ramp10, {219.999f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  d.SetObstacle(Pipe, {225.999f, 0.8f, 0});
  d.SetObstacle(Pipe, {233.999f, 0.8f, 0});
  d.SetObstacle(Group14, {266.237f, 0, 0});
  d.SetObstacle(Ramp6, {292.476f, 1.3f, 0}, {0, -90, 0});
  // Ramp, container and board down keep steps of 10 and 9 in x: 292.476, 302.476, 311.476.
  d.SetObstacle(Container2_GreyTeal, {302.476f, 1.3f, 0});
  d.SetObstacle(BoardDown, {311.476f, 1.6f, 0});
  d.SetObstacle(Ramp4, {324.452f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {328.611f, 0, 0});
  d.SetObstacle(BoardDown, {333.032f, 1.5f, 0});
  // At a fixed tilt the z scale grows with the deck height: 2.1865 goes with the board at 2.85,
  // whose upper face at 3 is the height the slope has to reach.
  d.SetObstacle(Ramp1, {348.1f, 1.405f, 0}, {17.354f, -90, 0}, {1, 1, 2.1865f});
  d.SetObstacle(Pillar, {353.471f, 0, 0}, {0, 0, 0}, {1, 0.45f, 1});
  d.SetObstacle(Pillar, {361.271f, 0, 0}, {0, 0, 0}, {1, 0.45f, 1});
  d.SetObstacle(BoardB, {357.371f, 2.85f, 0});
  // Both barrels lie under the board, 2 and 0.8 short of its centre at 357.371 and between its
  // pillars.
  d.SetObstacle(BlastBarrel, {355.371f, 0, 0});
  d.SetObstacle(BlastBarrel, {356.571f, 0, 0});
  d.SetObstacle(BoardDown, {364.871f, 2, 0});
  d.SetObstacle(Ramp1, {370.351f, 0.402f, 0}, {-11.31f, -90, 0}, {1, 1, 1.1085f});
  d.SetObstacle(Ramp1, {379.898f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {383.731f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {385.471f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {387.211f, 0.86f, 0});
  d.SetObstacle(URodPillar, {399.329f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp5, {15, 1, 9}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {49, 0, 12});
  d.SetObstacle(Barrel, {83, 0, 9});
  d.SetObstacle(Container2_GreenRed, {93, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {108, 1.3f, 9});
  d.SetObstacle(Container_Blue, {120, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {127, 0.84f, 9});
  d.SetObstacle(OilBarrel_LightBlue, {132, 0.84f, 9});
  d.SetObstacle(OilBarrel_Red, {137, 0.84f, 9});
  d.SetObstacle(OilBarrel_Yellow, {142, 0.84f, 9});
  d.SetObstacle(OilTankTrain_Yellow, {152, 0.2f, 12});
  d.SetObstacle(BlastBarrel, {162, 0, 9});
  d.SetObstacle(BlastBarrel, {167, 0, 9});
  d.SetObstacle(BlastBarrel, {172, 0, 9});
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
  d.SetObstacle(TrainTrack, {70, 0, 12});
  d.SetObstacle(TrainTrack, {133, 0, 12});
  // Pieces at the track's z of 12 are raised by 0.2: a train rests at 2 on the course and at 2.2
  // here, and the container below at 1.5 instead of 1.3.
  d.SetObstacle(Train, {48, 2.2f, 12});
  d.SetObstacle(Train, {67, 2.2f, 12});
  d.SetObstacle(Train, {86, 2.2f, 12});
  d.SetObstacle(Container_Blue, {43, 1.5f, 12});
  d.SetObstacle(Pillar, {40.6f, 0.2f, 12});
  d.SetObstacle(Pillar, {44.8f, 0.2f, 12});
  d.SetObstacle(Pillar, {49, 0.2f, 12});
  // The stars step by about 17.83 in x, (409.09 - 16.91) / 22, whatever stands below them. Those
  // over the trains are lifted to 5.4, and the four from 141.7 to 195.17 stay at 1.4 over empty
  // floor.
  d.SetObstacle(Star, {16.91f, 1.4f, 0});
  d.SetObstacle(Star, {34.74f, 4.5f, 0});
  d.SetObstacle(Star, {52.57f, 1.4f, 0});
  d.SetObstacle(Star, {70.39f, 4, 0});
  d.SetObstacle(Star, {88.22f, 2.09f, 0});
  d.SetObstacle(Star, {106.04f, 5.4f, 0});
  d.SetObstacle(Star, {123.87f, 5.4f, 0});
  d.SetObstacle(Star, {141.7f, 1.4f, 0});
  d.SetObstacle(Star, {159.52f, 1.4f, 0});
  d.SetObstacle(Star, {177.35f, 1.4f, 0});
  d.SetObstacle(Star, {195.17f, 1.4f, 0});
  d.SetObstacle(Star, {213, 3.1f, 0});
  d.SetObstacle(Star, {230.83f, 3, 0});
  d.SetObstacle(Star, {248.65f, 5.4f, 0});
  d.SetObstacle(Star, {266.48f, 5.4f, 0});
  d.SetObstacle(Star, {284.3f, 5.4f, 0});
  d.SetObstacle(Star, {302.13f, 4, 0});
  d.SetObstacle(Star, {319.96f, 1.4f, 0});
  d.SetObstacle(Star, {337.78f, 1.4f, 0});
  d.SetObstacle(Star, {355.61f, 4.4f, 0});
  d.SetObstacle(Star, {373.43f, 1.4f, 0});
  d.SetObstacle(Star, {391.26f, 1.4f, 0});
  d.SetObstacle(Star, {409.09f, 1.4f, 0});
  // Stands on the empty floor 13 units before Group12 at 204.76, so shifting that group changes
  // the run-up from here.
  d.SetObstacle(Checkpoint, {191.76f, 0.162f, 0});
}

}  // namespace game::levels
