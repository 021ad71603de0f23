// Level 18: trains and tanks. A locomotive roof, the sliding deck, the checkpoint on the
// ground, then the stacked crates and the two tank cars.
#include "game/LevelData.h"
#include "game/levels/Levels.h"

namespace game::levels {

// Sets up the level through successive SetObstacle calls on the LevelData passed in, and keeps no
// state of its own. The long raised runs are put together end to end from ramps, vehicles,
// containers and boards, with the length of each piece giving the x of the next. The scenery at z
// 6.5 to 12 is listed after the riding line, and some of it overlaps in x with what is ridden, so
// z is what keeps the two apart.
void Level18(LevelData& d) {
  using enum Obstacles;
  d.SetObstacle(Ground_Flat, {313, 0, 30});
  d.SetObstacle(Group9, {29, 0, 0});
  d.SetObstacle(Ramp10, {43.239f, 0.73f, 0}, {0, -90, 0});
  d.SetObstacle(BlastBarrel, {46.376f, 0, 0});
  // The centres of the two ramps are 6.273 apart and the barrel is halfway at 46.376. Moving only
  // one ramp changes the jump and leaves the barrel off centre.
  d.SetObstacle(Ramp10, {49.512f, 0.48f, 0}, {0, 90, 0}, {1, 0.658f, 1});
  d.SetObstacle(AnimGroup3, {70.251f, 0, 0});
  d.SetObstacle(Ramp7, {89.99f, 2, 0}, {0, -90, 0});
  d.SetObstacle(Train, {102.99f, 2, 0});
  // One locomotive length, 16, after the first, so the roofs join into a single deck at height 4
  // from 94.99 to 126.99. The ramp up ends and the ramp down starts at those two points.
  d.SetObstacle(Train, {118.99f, 2, 0});
  d.SetObstacle(Ramp1, {132.958f, 1.905f, 0}, {-18.435f, -90, 0}, {1, 1, 2.7498f});
  d.SetObstacle(Group12, {204.76f, 0, 0});
  d.SetObstacle(Ramp10, {219.499f, 0.803f, 0}, {0, -90, 0}, {1, 1.1f, 1});
  // The ramp before it is scaled to 1.46 * 1.1 = 1.6 so that it ends level with the top of a pipe
  // centred at 0.8. The second pipe follows 8 further on.
  d.SetObstacle(Pipe, {225.499f, 0.8f, 0});
  d.SetObstacle(Pipe, {233.499f, 0.8f, 0});
  d.SetObstacle(Group14, {268.237f, 0, 0});
  d.SetObstacle(Ramp6, {298.476f, 1.3f, 0}, {0, -90, 0});
  d.SetObstacle(Container2_GreyTeal, {308.476f, 1.3f, 0});
  // Its upper edge joins the container roof at 2.6 and x 314.476. The lower edge is at 0.6, so the
  // run ends with a small drop.
  d.SetObstacle(BoardDown, {317.476f, 1.6f, 0});
  d.SetObstacle(Ramp4, {329.952f, 1.25f, 0}, {0, -90, 0}, {1, 1, 1.5f});
  d.SetObstacle(BlastBarrel, {334.111f, 0, 0});
  d.SetObstacle(BoardDown, {335.7f, 1.5f, 0});
  d.SetObstacle(Ramp1, {353.1f, 1.405f, 0}, {17.354f, -90, 0}, {1, 1, 2.1865f});
  d.SetObstacle(Pillar, {358.471f, 0, 0}, {0, 0, 0}, {1, 0.45f, 1});
  d.SetObstacle(Pillar, {366.271f, 0, 0}, {0, 0, 0}, {1, 0.45f, 1});
  // The bridge deck's top is 2.85 + 0.15 = 3.0. The pillars (0.45 * 6 = 2.7, the underside), the
  // ramp up (4.6 * 2.1865 = 10.06 at 17.354 degrees, rising 3.0) and the sloping board (3.0 - 1.0
  // = 2) are all set from that height.
  d.SetObstacle(BoardB, {362.371f, 2.85f, 0});
  d.SetObstacle(BlastBarrel, {360.371f, 0, 0});
  d.SetObstacle(BlastBarrel, {361.571f, 0, 0});
  d.SetObstacle(BoardDown, {369.871f, 2, 0});
  // Takes over where the sloping board ends, 1.0 above the ground, and covers the rest over 5
  // units of x.
  d.SetObstacle(Ramp1, {375.351f, 0.402f, 0}, {-11.31f, -90, 0}, {1, 1, 1.1085f});
  d.SetObstacle(Ramp1, {384.898f, 0.764f, 0}, {15.996f, -90, 0}, {1, 1, 1.3569f});
  d.SetObstacle(Box_Grey, {388.731f, 0.86f, 0});
  d.SetObstacle(Box_Orange, {390.471f, 0.86f, 0});
  d.SetObstacle(Box_Grey, {392.211f, 0.86f, 0});
  d.SetObstacle(URodPillar, {406.829f, 0, 0}, {0, 90, 0});
  d.SetObstacle(Ramp5, {15, 1, 9}, {0, -90, 0});
  d.SetObstacle(TrainTrack, {49, 0, 12});
  d.SetObstacle(Barrel, {82.6f, 0, 6.5f}, {0, 12, 0});
  d.SetObstacle(Container2_GreenRed, {95, 1.3f, 9});
  d.SetObstacle(Container2_RedOrange, {110, 1.3f, 9});
  d.SetObstacle(Container_Blue, {122, 1.3f, 9});
  d.SetObstacle(OilBarrel_DarkBlue, {128.6f, 0.84f, 8.2f}, {0, 40, 0});
  d.SetObstacle(OilBarrel_LightBlue, {135.6f, 0.84f, 9.9f}, {0, 17, 0});
  d.SetObstacle(OilBarrel_Red, {136.9f, 0.84f, 6.5f}, {0, 54, 0});
  d.SetObstacle(OilBarrel_Yellow, {138.2f, 0.84f, 8.2f}, {0, 31, 0});
  d.SetObstacle(OilTankTrain_Yellow, {144.9f, 0.2f, 12});
  d.SetObstacle(BlastBarrel, {154.5f, 0, 6.5f}, {0, 45, 0});
  d.SetObstacle(BlastBarrel, {155.8f, 0, 8.2f}, {0, 22, 0});
  d.SetObstacle(BlastBarrel, {157.1f, 0, 9.9f}, {0, 59, 0});
  d.SetObstacle(BlastBarrel, {158.4f, 0, 6.5f}, {0, 36, 0});
  d.SetObstacle(BlastBarrel, {165.4f, 0, 8.2f}, {0, 13, 0});
  d.SetObstacle(BlastBarrel, {166.7f, 0, 9.9f}, {0, 50, 0});
  d.SetObstacle(BlastBarrel, {168, 0, 6.5f}, {0, 27, 0});
  d.SetObstacle(BlastBarrel, {169.3f, 0, 8.2f}, {0, 4, 0});
  d.SetObstacle(BlastBarrel, {176.3f, 0, 9.9f}, {0, 41, 0});
  d.SetObstacle(BlastBarrel, {177.6f, 0, 6.5f}, {0, 18, 0});
  d.SetObstacle(BlastBarrel, {178.9f, 0, 8.2f}, {0, 55, 0});
  d.SetObstacle(BlastBarrel, {180.2f, 0, 9.9f}, {0, 32, 0});
  d.SetObstacle(BlastBarrel, {187.2f, 0, 6.5f}, {0, 9, 0});
  d.SetObstacle(BlastBarrel, {188.5f, 0, 8.2f}, {0, 46, 0});
  d.SetObstacle(BlastBarrel, {189.8f, 0, 9.9f}, {0, 23, 0});
  d.SetObstacle(BlastBarrel, {191.1f, 0, 6.5f});
  d.SetObstacle(BlastBarrel, {198.1f, 0, 8.2f}, {0, 37, 0});
  d.SetObstacle(BlastBarrel, {199.4f, 0, 9.9f}, {0, 14, 0});
  d.SetObstacle(BlastBarrel, {200.7f, 0, 6.5f}, {0, 51, 0});
  d.SetObstacle(BlastBarrel, {202, 0, 8.2f}, {0, 28, 0});
  d.SetObstacle(TrainTrack, {70, 0, 12});
  d.SetObstacle(TrainTrack, {133, 0, 12});
  // The three locomotives beside the track are 19 apart, which leaves gaps of 3 between them,
  // unlike the joined pair on the riding line. They also sit 0.2 higher than that pair.
  d.SetObstacle(Train, {48, 2.2f, 12});
  d.SetObstacle(Train, {67, 2.2f, 12});
  d.SetObstacle(Train, {86, 2.2f, 12});
  d.SetObstacle(Container_Blue, {43, 1.5f, 12});
  d.SetObstacle(Pillar, {40.6f, 0.2f, 8.2f});
  d.SetObstacle(Pillar, {41.9f, 0.2f, 8.2f});
  d.SetObstacle(Pillar, {43.2f, 0.2f, 8.2f});
  d.SetObstacle(Star, {16.91f, 1.4f, 0});
  d.SetObstacle(Star, {34.74f, 4.65f, 0});
  d.SetObstacle(Star, {52.57f, 1.4f, 0});
  d.SetObstacle(Star, {70.39f, 4, 0});
  d.SetObstacle(Star, {88.22f, 2.69f, 0});
  d.SetObstacle(Star, {106.04f, 5.4f, 0});
  d.SetObstacle(Star, {123.87f, 5.4f, 0});
  d.SetObstacle(Star, {141.7f, 1.4f, 0});
  d.SetObstacle(Star, {159.52f, 1.4f, 0});
  d.SetObstacle(Star, {177.35f, 1.4f, 0});
  d.SetObstacle(Star, {195.17f, 1.4f, 0});
  d.SetObstacle(Star, {213, 3.9f, 0});
  d.SetObstacle(Star, {230.83f, 3, 0});
  d.SetObstacle(Star, {248.65f, 1.4f, 0});
  d.SetObstacle(Star, {266.48f, 5.4f, 0});
  d.SetObstacle(Star, {284.3f, 5.4f, 0});
  d.SetObstacle(Star, {302.13f, 3.89f, 0});
  // 1.4 above the sloping board: 1.6 - 2.484 / 3 = 0.77 at this x, plus 1.4 gives 2.17.
  d.SetObstacle(Star, {319.96f, 2.17f, 0});
  d.SetObstacle(Star, {337.78f, 2.65f, 0});
  d.SetObstacle(Star, {355.61f, 3.69f, 0});
  d.SetObstacle(Star, {373.43f, 2.29f, 0});
  d.SetObstacle(Star, {391.26f, 3.12f, 0});
  d.SetObstacle(Star, {409.09f, 1.4f, 0});
  // Stands on the open ground between the locomotive descent, which ends near 139, and the group
  // at 204.76, so its x can shift without matching a deck's height.
  d.SetObstacle(Checkpoint, {191.76f, 0.162f, 0});
}

}  // namespace game::levels
