// The level content table against the facts the rest of the game is built on: how long each
// level is, its stars, ground, checkpoint, which kinds of obstacle it uses and how many copies
// of each kind the largest level needs, the whole of level 1 and the further listed entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "game/LevelContent.h"
#include "game/LevelData.h"

namespace game {
namespace {

// One row of the level table, gathered from its four parallel arrays. Rotation 0 and scale 1 are
// the values SetObstacle stores when they are left out, so an expected entry can leave them out
// too and still have them checked.
struct Entry {
  Obstacles kind;
  glm::vec3 position;
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
};

// The tests share one filled LevelData and only read it; a test that needs to write makes its own.
// Level arguments are zero-based, while the trace messages print the level plus one.
class LevelTable : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The helpers below read arrays that
  // SetupLevelObstacleOrder fills, so it has to come before any of them.
  static void SetUpTestSuite() {
    table = new LevelData();
    table->SetupLevelObstacleOrder();
  }
  static void TearDownTestSuite() {
    delete table;
    table = nullptr;
  }
  static int kind(int level, int entry) {
    return table->iObstacleOrder[static_cast<size_t>(level)][static_cast<size_t>(entry)];
  }
  // Reads the same index from all four arrays without a range check; expectEntry makes that check
  // before it calls this.
  static Entry entry(int level, int i) {
    const auto l = static_cast<size_t>(level);
    const auto e = static_cast<size_t>(i);
    return {static_cast<Obstacles>(table->iObstacleOrder[l][e]), table->v3ObstaclePositions[l][e],
            table->v3ObstacleRotations[l][e], table->v3ObstacleScales[l][e]};
  }
  // Looks through the whole level, so it also finds copies that stand outside their expected
  // place.
  static int count(int level, Obstacles k) {
    const auto& order = table->iObstacleOrder[static_cast<size_t>(level)];
    return static_cast<int>(std::count(order.begin(), order.end(), enumIndex(k)));
  }
  // Compares a whole row. The ASSERT on the index leaves only this helper, so a bad index is
  // reported without being read and the calling test goes on with its next entry.
  static void expectEntry(int level, int i, const Entry& want) {
    SCOPED_TRACE(testing::Message() << "level " << level + 1 << ", entry " << i);
    ASSERT_LT(i, table->entryCount(level));
    const Entry got = entry(level, i);
    EXPECT_EQ(enumIndex(got.kind), enumIndex(want.kind)) << obstacleName(got.kind);
    // Goes through x, y and z. Rotations are compared as plain numbers and not as directions, so
    // -180 and 180 count as different; level 1 lists both.
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(got.position[a], want.position[a], 1e-4f) << "position " << a;
      EXPECT_NEAR(got.rotation[a], want.rotation[a], 1e-4f) << "rotation " << a;
      EXPECT_NEAR(got.scale[a], want.scale[a], 1e-4f) << "scale " << a;
    }
  }
  static inline LevelData* table = nullptr;
};

// The count is checked twice: in the shared table, where the arrays end at the level's size, and
// in a roomy copy, where a level function that writes too much can be seen doing so.
TEST_F(LevelTable, EveryLevelWritesExactlyItsEntryCount) {
  int total = 0;
  for (int L = 0; L < LevelContent::kLevels; ++L) {
    EXPECT_EQ(table->entryCount(L), LevelContent::kEntriesPerLevel[static_cast<size_t>(L)]);
    total += table->entryCount(L);
    // The level's function writes neither fewer entries (leaving unset ones behind) nor more
    // (which the fill would have to drop): with room to spare, it stops at its count.
    LevelData roomy;
    // The limit and the four arrays are raised together, since SetObstacle writes to the same
    // index in each of them.
    roomy.iObstaclesPerLevel.fill(400);
    for (int l = 0; l < LevelContent::kLevels; ++l) {
      const auto lu = static_cast<size_t>(l);
      roomy.iObstacleOrder[lu].assign(400, 0);
      roomy.v3ObstaclePositions[lu].assign(400, glm::vec3(0));
      roomy.v3ObstacleRotations[lu].assign(400, glm::vec3(0));
      roomy.v3ObstacleScales[lu].assign(400, glm::vec3(1));
    }
    // These two form the write cursor: the level being filled and its next free entry. Each
    // accepted entry moves the second on by one, so starting from 0 it ends as the number of
    // entries written.
    roomy.iLevelNum = L;
    roomy.iObstacleNum = 0;
    LevelContent::writeLevel(L, roomy);
    EXPECT_EQ(roomy.iObstacleNum, LevelContent::kEntriesPerLevel[static_cast<size_t>(L)])
        << "level " << L + 1;
  }
  EXPECT_EQ(total, LevelContent::kTotalEntries);
  // The first and the last level are pinned to plain numbers as well, so a change made to the
  // table and to kEntriesPerLevel together still shows up here.
  EXPECT_EQ(table->entryCount(0), 40);
  EXPECT_EQ(table->entryCount(19), 101);
}

// The total and the run are checked together: if the level has exactly this many stars and the run
// consists of nothing else, no star can stand elsewhere in the table.
TEST_F(LevelTable, StarsComeLastAsOneRunBeforeTheCheckpoint) {
  for (int L = 0; L < LevelContent::kLevels; ++L) {
    SCOPED_TRACE(testing::Message() << "level " << L + 1);
    const int n = table->entryCount(L);
    const int stars = LevelContent::kStarsPerLevel[static_cast<size_t>(L)];
    EXPECT_EQ(count(L, Obstacles::Star), stars);
    // Level 1 has 40 entries and 12 stars, so its run is 28 to 39. Level 20 has 101 entries and 28
    // stars; its last entry is the checkpoint, so end is 100 and the run is 72 to 99.
    const int end = L >= 10 ? n - 1 : n;  // the checkpoint closes levels 11 to 20
    for (int i = end - stars; i < end; ++i) EXPECT_EQ(kind(L, i), enumIndex(Obstacles::Star)) << i;
  }
}

TEST_F(LevelTable, GroundPiecesOpenEveryLevel) {
  // The level is a zero-based index here, and the pieces are listed in table order, starting at
  // entry 0.
  struct Ground {
    int level;
    std::vector<Entry> pieces;
  };
  using enum Obstacles;
  // Indices 16 and 18 have two pieces, in opposite order: Ground1 comes first in 16 and
  // Ground_Flat first in 18. Swapping them in the table would fail the test.
  const std::vector<Ground> grounds = {
      {0, {{Ground_Flat, {0, 0, 30}}}},
      {1, {{Ground_Flat, {150, 0, 40}}}},
      {2, {{Ground_Flat, {70, 0, 40}}}},
      {3, {{Ground_Flat, {100, 0, 30}}}},
      {4, {{Ground_Flat, {25, 0, 30}}}},
      {5, {{Ground_Flat, {275, 0, 30}}}},
      {6, {{Ground1, {100, 0, 0}}}},
      {7, {{Ground1, {100, 0, 0}}}},
      {8, {{Ground_Flat, {315, 0, 30}}}},
      {9, {{Ground1, {97.5f, 0, 0}}}},
      {10, {{Ground_Flat, {315, 0, 0}}}},
      {11, {{Ground_Flat, {315, 0, 0}}}},
      {12, {{Ground_Flat, {315, 0, 0}}}},
      {13, {{Ground_Flat, {315, 0, 0}}}},
      {14, {{Ground_Flat, {315, 0, 0}}}},
      {15, {{Ground_Flat, {315, 0, 0}}}},
      {16, {{Ground1, {94, 0, 0}}, {Ground_Flat, {757, 0, 30}}}},
      {17, {{Ground_Flat, {313, 0, 30}}}},
      {18, {{Ground_Flat, {-282.77f, 0, 30}}, {Ground1, {203.17f, 0, 0}}}},
      {19, {{Ground_Flat, {300, 0, 30}}}},
  };
  ASSERT_EQ(grounds.size(), 20u);
  for (const Ground& g : grounds) {
    for (size_t i = 0; i < g.pieces.size(); ++i)
      expectEntry(g.level, static_cast<int>(i), g.pieces[i]);
    // No other ground piece anywhere in the level.
    const int pieces = count(g.level, Ground_Flat) + count(g.level, Ground1);
    // The pieces above are already matched at the front of the level, so an equal total leaves
    // none further back.
    EXPECT_EQ(pieces, static_cast<int>(g.pieces.size())) << "level " << g.level + 1;
  }
}

TEST_F(LevelTable, TheCheckpointClosesLevels11To20BetweenStartAndFinish) {
  // Starts at level 11, so level index L is found at L - 10.
  const std::array<glm::vec3, 10> at = {{{113, 7.45f, 0},
                                         {130, 5.04f, 0},
                                         {179, 2.61f, 0},
                                         {210, 5.026f, 0},
                                         {185, 1.825f, 0},
                                         {144.4f, 5.15f, 0},
                                         {203, 4.61f, 0},
                                         {191.76f, 0.162f, 0},
                                         {173, 0.262f, 0},
                                         {186.5f, 0.18f, 0}}};
  for (int L = 0; L < LevelContent::kLevels; ++L) {
    SCOPED_TRACE(testing::Message() << "level " << L + 1);
    if (L < 10) {
      EXPECT_EQ(count(L, Obstacles::Checkpoint), 0);
      continue;
    }
    EXPECT_EQ(count(L, Obstacles::Checkpoint), 1);
    const int last = table->entryCount(L) - 1;
    // Rotation and scale are left out, so the checkpoint must also stand unturned and at its
    // normal size.
    expectEntry(L, last, {Obstacles::Checkpoint, at[static_cast<size_t>(L - 10)]});
    // The bike starts at x = 0, so a checkpoint between 0 and the finish gives the checkpoint bar
    // a value between 0 and 1: in level 11 it is 113 of 375.
    const float x = entry(L, last).position.x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, LevelContent::kFinishLine[static_cast<size_t>(L)].x);
  }
}

// Works out both facts from the table itself: the set of levels in which a kind occurs, and the
// largest number of its copies in one level. A level that gains or loses a kind needs a change in
// the list below, and one that needs more copies than before also needs a larger pool.
TEST_F(LevelTable, EachKindIsUsedByExactlyItsLevelsAndTheLargestUseIsThePoolSize) {
  // Levels (one-based) that use each kind, by kind value.
  const std::array<std::set<int>, LevelContent::kKinds> uses = {{
      /* Star                 */ {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Ramp1                */
      {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Ramp2                */ {2, 3, 4, 7, 8, 11, 13, 17},
      /* Ramp4                */ {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Ramp5                */ {2, 3, 10, 11, 17, 18, 19, 20},
      /* Ramp6                */ {2, 4, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20},
      /* Ramp7                */ {7, 8, 15, 16, 17, 18, 19, 20},
      /* Ramp10               */ {2, 3, 4, 5, 6, 7, 8, 11, 14, 15, 16, 17, 18, 19, 20},
      /* BoardA               */ {14, 15},
      /* BoardB               */ {15, 16, 17, 18, 19, 20},
      /* BoardDown            */ {5, 9, 11, 12, 14, 15, 16, 17, 18, 19},
      /* Factory_Large        */ {10},
      /* Ground1              */ {7, 8, 10, 17, 19},
      /* Ground_Flat          */ {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Shed_Small           */ {10},
      /* TrainTrack           */ {3, 4, 7, 8, 15, 16, 17, 18, 19, 20},
      /* BlastBarrel          */
      {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Barrel               */ {2, 5, 13, 15, 16, 17, 18, 19, 20},
      /* Box_Grey             */ {1, 2, 3, 4, 5, 6, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Box_Orange           */ {1, 2, 3, 4, 5, 7, 8, 10, 11, 14, 15, 16, 17, 18, 19, 20},
      /* Container2_GreenRed  */ {1, 3, 5, 8, 14, 15, 18},
      /* Container2_GreyBlue  */ {1, 3, 5, 10, 15, 16, 17, 19},
      /* Container2_GreyGreen */ {2, 3, 5, 7, 10, 15, 16, 17, 19},
      /* Container2_GreyTeal  */ {4, 5, 7, 11, 15, 16, 17, 18, 20},
      /* Container2_RedOrange */ {4, 8, 15, 16, 18, 19, 20},
      /* Container_Blue       */ {2, 3, 5, 7, 8, 9, 17, 18},
      /* Container_Red        */ {2, 3, 5, 9, 15, 16, 19, 20},
      /* OilBarrel_DarkBlue   */ {1, 3, 10, 14, 15, 16, 17, 18, 19, 20},
      /* OilBarrel_LightBlue  */ {2, 3, 4, 15, 17, 18, 19, 20},
      /* OilBarrel_Red        */ {1, 2, 4, 14, 15, 16, 17, 18, 19, 20},
      /* OilBarrel_Yellow     */ {2, 3, 4, 9, 10, 14, 15, 17, 18, 19, 20},
      /* OilTank_Blue         */ {},
      /* OilTank_Red          */ {},
      /* OilTank_Yellow       */ {},
      /* OilTankTrain_Blue    */ {4, 7, 8, 15, 16},
      /* OilTankTrain_Red     */ {2, 4, 7, 8, 15, 16, 19},
      /* OilTankTrain_Yellow  */ {2, 7, 8, 15, 16, 18},
      /* Pillar               */ {3, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Pipe                 */ {2, 3, 4, 5, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Train                */ {2, 3, 4, 10, 15, 16, 18, 19, 20},
      /* TrafficCone          */ {},
      /* SPRamp               */ {5, 6, 9, 12, 13},
      /* URodPillar           */ {5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      /* Group1               */ {1, 4, 5, 12, 20},
      /* Group2               */ {1, 2, 4, 12},
      /* Group3               */ {1, 3, 6, 11, 13},
      /* Group4               */ {1, 2, 3, 4, 6, 10, 13, 15, 16, 19},
      /* Group5               */ {2, 7, 8},
      /* Group6               */ {2, 4, 7, 8, 10, 13},
      /* Group7               */ {5, 7, 10, 19},
      /* Group8               */ {6, 7, 8, 11, 19, 20},
      /* Group9               */ {6, 8, 9, 18},
      /* Group10              */ {9, 11, 14, 16},
      /* Group11              */ {9, 10, 11, 14, 20},
      /* Group12              */ {9, 10, 13, 18},
      /* Group13              */ {10, 11, 12, 14, 15},
      /* Group14              */ {11, 12, 16, 18, 20},
      /* Group15              */ {12, 13, 17},
      /* AnimGroup1           */ {14, 15},
      /* AnimGroup2           */ {15, 16},
      /* AnimGroup3           */ {16, 17, 18, 19, 20},
      /* AnimGroup4           */ {19, 20},
      /* AnimGroup5           */ {19, 20},
      /* Checkpoint           */ {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
  }};
  for (int k = 0; k < LevelContent::kKinds; ++k) {
    SCOPED_TRACE(obstacleName(static_cast<Obstacles>(k)));
    std::set<int> used;
    int most = 0;
    for (int L = 0; L < LevelContent::kLevels; ++L) {
      const int c = count(L, static_cast<Obstacles>(k));
      // The list above counts levels from one, the loop from zero.
      if (c > 0) used.insert(L + 1);
      most = std::max(most, c);
    }
    EXPECT_EQ(used, uses[static_cast<size_t>(k)]);
    // Equality is asked for in both directions. A smaller pool would run out of copies in the
    // level that uses the most, and a larger one would hold copies that no level ever places. A
    // kind with an empty set, such as TrafficCone, must have a size of 0.
    EXPECT_EQ(most, LevelContent::kMinimumPoolSize[static_cast<size_t>(k)]);
  }
  // Plain numbers for levels 20 and 17, which do not depend on the pool sizes and so still hold
  // the table in place if both are changed together.
  EXPECT_EQ(count(19, Obstacles::Star), 28);
  EXPECT_EQ(count(19, Obstacles::BlastBarrel), 21);
  EXPECT_EQ(count(16, Obstacles::BlastBarrel), 29);
}

TEST_F(LevelTable, Level1IsLaidOutEntryByEntry) {
  using enum Obstacles;
  // Position in this list is the entry's index in the table, so the order counts as much as the
  // values. There are 28 pieces first and then the 12 stars.
  const std::vector<Entry> level1 = {
      {Ground_Flat, {0, 0, 30}},
      {Group1, {23, 0, 0}},
      {BlastBarrel, {21, 0, 0}},
      {Group2, {55, 0, 0}},
      {Ramp4, {75.96f, 1.574f, 0}, {16, -90, 0}, {1, 1, 1.643f}},
      {Box_Orange, {77.73f, 0.83f, 0}},
      {Box_Grey, {79.51f, 0.83f, 0}, {0, -180, 0}},
      {Box_Orange, {81.26f, 0.83f, 0}, {0, 90, 0}},
      {Box_Grey, {83.02f, 0.83f, 0}, {0, 180, 0}},
      {Box_Orange, {84.8f, 0.83f, 0}, {0, 180, 0}},
      {Box_Orange, {86.62f, 0.83f, 0}},
      {Box_Orange, {79.915f, 2.568f, 0}},
      {OilBarrel_Red, {81.37f, 2.557f, 0}, {0, 10, 0}},
      {Box_Orange, {82.85f, 2.568f, 0}, {-90, 0, 0}},
      {OilBarrel_Red, {88.83f, 0.58f, 0}, {-80, 90, -90}},
      {Ramp1, {87.51f, 1.72f, 0}, {22.83f, 90, 0}, {1, 1, 1.66f}},
      {Group3, {115, 0, 0}},
      {Ramp1, {140.06f, 0.4273f, 0}, {-16, 90, 0}, {1, 1, 0.8556f}},
      {Container2_GreyBlue, {147.63f, -0.19f, 0}},
      {Ramp1, {150.63f, 1.658f, 0}, {-17.255f, 90, 0}, {0.679f, 1, 1.0488f}},
      {OilBarrel_DarkBlue, {152.55f, 1.618f, 0}, {-16, 90, -90}},
      {Container2_GreenRed, {158.657f, 1.232f, 0}},
      {Box_Grey, {166.4f, 0.865f, 0}, {0, 90, 0}},
      {Box_Grey, {168.14f, 0.865f, 0}, {0, 0, 90}},
      {Box_Grey, {169.84f, 0.865f, 0}},
      {OilBarrel_Red, {172.72f, 0.57f, 0}, {-90, 0, 0}},
      {Ramp1, {174.66f, 0.744f, 0}, {12.48f, 90, 0}, {0.72f, 1, 1.63f}},
      {Group4, {195, 0, 0}},
      {Star, {10, 2, 0}},
      {Star, {24, 3, 0}},
      {Star, {42, 1, 0}},
      {Star, {54, 3.5f, 0}},
      {Star, {69, 1, 0}},
      {Star, {84.4f, 5, 0}},
      {Star, {100, 1, 0}},
      {Star, {118, 3, 0}},
      {Star, {142, 2, 0}},
      {Star, {159, 4, 0}},
      {Star, {184, 1, 0}},
      {Star, {206, 2, 0}},
  };
  // Makes sure that the list covers the whole level and not just its beginning; the count of the
  // table itself is checked in the first test.
  ASSERT_EQ(level1.size(), 40u);
  for (size_t i = 0; i < level1.size(); ++i) expectEntry(0, static_cast<int>(i), level1[i]);
}

TEST_F(LevelTable, FurtherListedEntriesStandAtTheirPlaces) {
  using enum Obstacles;
  struct Listed {
    int level;  // one-based, as listed
    int entry;
    Entry want;
  };
  // Entry numbers are zero-based even though levels are not. Entry 99 of level 20 is its last
  // star, as the checkpoint takes entry 100, the last of 101.
  const std::vector<Listed> listed = {
      {2, 2, {Ramp5, {20.85f, 2.57f, 0}, {-15.8f, -90, 0}, {0.63f, 0.6f, 0.6f}}},
      {2, 3, {Box_Orange, {24.33f, 2.4f, 0.1f}, {-77.15f, -94.73f, 94.84f}}},
      {3, 16, {TrainTrack, {119.5f, 0.05f, 10}, {0, 65, 0}}},
      {10, 16, {Train, {174.5f, -2.5f, 0}, {0, 0, -21}}},
      {11, 53, {Checkpoint, {113, 7.45f, 0}}},
      {15, 1, {Ramp10, {11, 0.95f, 0}, {0, -90, 0}, {1, 1.3f, 1.3f}}},
      {15, 3, {BoardA, {15, 2, 3.1f}, {0, -180, 0}}},
      {19, 37, {AnimGroup4, {150.4f, -0.5f, 0}}},
      {20, 99, {Star, {437.5f, 3.7f, 0}}},
  };
  for (const Listed& l : listed) expectEntry(l.level - 1, l.entry, l.want);
}

TEST_F(LevelTable, FinishLinesAndBikeStarts) {
  for (int L = 0; L < LevelContent::kLevels; ++L) {
    const glm::vec3 f = LevelContent::kFinishLine[static_cast<size_t>(L)];
    // The limits are the finishes of the first and the last level, which are pinned exactly after
    // the loop; the levels between them must not be shorter or longer.
    EXPECT_GE(f.x, 218.0f);
    EXPECT_LE(f.x, 450.0f);
    // The raised finishes belong to levels 7, 8, 10 and 19, which all have a Ground1 piece. Level
    // 17 has one too, but its finish stays at 0, so the height cannot be derived from the ground
    // kind.
    EXPECT_FLOAT_EQ(f.y, (L == 6 || L == 7 || L == 9 || L == 18) ? 2.0f : 0.0f) << L;
    // This is the y at which the level start puts the bike: 0.7 for levels 1 to 3 and 1 for the
    // rest.
    EXPECT_FLOAT_EQ(LevelContent::kBikeStartHeight[static_cast<size_t>(L)], L < 3 ? 0.7f : 1.0f);
  }
  EXPECT_FLOAT_EQ(LevelContent::kFinishLine[0].x, 218.0f);
  EXPECT_FLOAT_EQ(LevelContent::kFinishLine[19].x, 450.0f);
}

// Uses its own LevelData with a single slot per level, because it writes to the arrays and must
// leave the suite's shared table alone.
TEST(LevelTableFill, AnEntryWithoutRotationOrScaleReadsBackTheDefaults) {
  LevelData d;
  d.iObstaclesPerLevel.fill(1);
  // The slots begin with values that no default has, -1 and 9. If SetObstacle skipped a rotation
  // or scale it was not given, the 9 would still be there afterwards.
  for (auto& v : d.iObstacleOrder) v.assign(1, -1);
  for (auto& v : d.v3ObstaclePositions) v.assign(1, glm::vec3(9));
  for (auto& v : d.v3ObstacleRotations) v.assign(1, glm::vec3(9));
  for (auto& v : d.v3ObstacleScales) v.assign(1, glm::vec3(9));
  d.iLevelNum = 3;
  d.iObstacleNum = 0;
  d.SetObstacle(enumIndex(Obstacles::Pipe), glm::vec3(1, 2, 3));
  EXPECT_EQ(d.iObstacleOrder[3][0], enumIndex(Obstacles::Pipe));
  EXPECT_EQ(d.v3ObstaclePositions[3][0], glm::vec3(1, 2, 3));
  EXPECT_EQ(d.v3ObstacleRotations[3][0], glm::vec3(0));
  EXPECT_EQ(d.v3ObstacleScales[3][0], glm::vec3(1));
  // The cursor has moved past the only slot, which is the full state that the next call meets.
  EXPECT_EQ(d.iObstacleNum, 1);
  // A level function that wrote one entry too many cannot write past the level's arrays.
  d.SetObstacle(enumIndex(Obstacles::Pipe), glm::vec3(4), glm::vec3(5), glm::vec3(6));
  // The extra entry is dropped and the cursor stays at 1, so neither the count nor the arrays
  // grow.
  EXPECT_EQ(d.iObstacleNum, 1);
  EXPECT_EQ(d.iObstacleOrder[3].size(), 1u);
  // Neither can an unknown kind, nor a cursor outside the levels.
  d.iObstacleNum = 0;
  // The kinds run from 0 to 63, so 64 is the first value past the end and -1 the first before the
  // start.
  d.SetObstacle(64, glm::vec3(7));
  d.SetObstacle(-1, glm::vec3(7));
  // The levels run from 0 to 19, so 20 is the first index outside the arrays.
  d.iLevelNum = 20;
  d.SetObstacle(enumIndex(Obstacles::Pipe), glm::vec3(7));
  // The slot still holds the first entry, so none of the refused calls wrote to it.
  EXPECT_EQ(d.v3ObstaclePositions[3][0], glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace game
