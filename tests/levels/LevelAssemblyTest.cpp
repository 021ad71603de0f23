// Assembling levels from the pools: what is placed after every load, which copies are reused,
// the debug keys, the level label, the sliders and the level start procedure.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/MathUtil.h"
#include "engine/input/Keys.h"
#include "levels/LevelScene.h"

namespace game::test {
namespace {

using LevelAssembly = LevelScene;

// Active copies per kind match the level's entries; the placed copies stand where the table
// says; every other copy is inactive.
void expectPlaced(const LevelData& level, int index) {
  SCOPED_TRACE(testing::Message() << "level index " << index);
  const auto l = static_cast<size_t>(index);
  // Counts the copies of each kind used so far, so the next entry of a kind is looked for in that
  // pool's next copy. An order of Star, Ramp1, Star expects star copies 0 and 1 and ramp copy 0.
  std::array<int, LevelData::kKinds> seen{};
  for (size_t i = 0; i < level.iObstacleOrder[l].size(); ++i) {
    const auto k = static_cast<size_t>(level.iObstacleOrder[l][i]);
    // Stops before the next line would index past the end of the pool.
    ASSERT_LT(static_cast<size_t>(seen[k]), level.goObstacles[k].size()) << "pool too small";
    const engine::SceneObject* c = level.goObstacles[k][static_cast<size_t>(seen[k]++)];
    ASSERT_TRUE(c->activeSelf()) << obstacleName(static_cast<Obstacles>(k)) << " entry " << i;
    const glm::vec3 p = c->transform().position();
    const glm::vec3 want = level.v3ObstaclePositions[l][i];
    EXPECT_NEAR(glm::distance(p, want), 0.0f, 1e-3f) << "entry " << i;
    EXPECT_NEAR(glm::distance(c->transform().localScale(), level.v3ObstacleScales[l][i]), 0.0f,
                1e-5f);
  }
  for (int k = 0; k < LevelData::kKinds; ++k) {
    const auto ku = static_cast<size_t>(k);
    EXPECT_EQ(level.iActiveObstacleCount[ku], seen[ku]) << obstacleName(static_cast<Obstacles>(k));
    // Copies from the count upwards are the spare ones. A kind the level does not use has a count
    // of 0, so its whole pool must be inactive.
    for (size_t j = static_cast<size_t>(seen[ku]); j < level.goObstacles[ku].size(); ++j)
      EXPECT_FALSE(level.goObstacles[ku][j]->activeSelf())
          << obstacleName(static_cast<Obstacles>(k)) << " copy " << j;
  }
}

// No level is loaded here: the fixture has only built the scene and run one frame, so this is the
// state that the first load starts from.
TEST_F(LevelAssembly, PoolsAreMadeOnceUnderTheHolderAndStartInactive) {
  for (int k = 0; k < LevelData::kKinds; ++k) {
    const auto ku = static_cast<size_t>(k);
    ASSERT_EQ(static_cast<int>(level->goObstacles[ku].size()), LevelContent::kMinimumPoolSize[ku]);
    for (engine::SceneObject* c : level->goObstacles[ku]) {
      EXPECT_FALSE(c->activeSelf());
      EXPECT_EQ(c->transform().parent(), &rig.obstacleHolder->transform());
    }
  }
  // A negative value means that no level has been placed; the next test uses the same sign to
  // recognise the first load.
  EXPECT_EQ(CakeFactory::iPreviousLevel, -1);
  EXPECT_EQ(level->respawnPos, glm::vec3(0));
  EXPECT_EQ(level->respawnMoney, 0);
}

// The indices go up, down and back to 0, and 10 comes twice in a row, so a load is tried after a
// larger, a smaller and the same level.
TEST_F(LevelAssembly, EveryLoadPlacesExactlyTheLevelAndNothingElse) {
  for (int index : {0, 5, 16, 19, 18, 0, 10, 10, 9}) {
    Probe::log.clear();
    // Must be read before load(), which sets iPreviousLevel to the new index.
    const bool first = CakeFactory::iPreviousLevel < 0;
    load(index);
    expectPlaced(*level, index);
    EXPECT_EQ(CakeFactory::iPreviousLevel, index);
    // Only the pool copies count here (the finish stack re-arms at every level start).
    std::erase_if(Probe::log, [this](const ProbeEvent& e) {
      return e.object->transform().parent() != &rig.obstacleHolder->transform();
    });
    const size_t before = 0;
    if (first) {
      // The first load after start removes nothing.
      for (size_t i = before; i < Probe::log.size(); ++i) EXPECT_TRUE(Probe::log[i].enabled);
    } else {
      // Every copy of the old level goes before any copy of the new one comes.
      bool enabling = false;
      // Once an enable is seen, any later disable fails. Off, off, on, on passes; off, on, off
      // does not.
      for (size_t i = before; i < Probe::log.size(); ++i) {
        if (Probe::log[i].enabled) enabling = true;
        EXPECT_FALSE(enabling && !Probe::log[i].enabled) << "a removal after a placement";
      }
    }
    step();
  }
}

TEST_F(LevelAssembly, AKindUsedByTwoLevelsReusesItsCopiesFromTheFirst) {
  load(19);  // 28 stars
  load(0);   // 12 stars: copies 0 to 11 again, the rest put away
  for (int i = 0; i < 28; ++i) EXPECT_EQ(copy(Obstacles::Star, i)->activeSelf(), i < 12) << i;
  // These are positions in the level's table, not in the pool. Level index 0 has 40 entries with
  // its 12 stars at the end, so stars[0] is 28, and star copy 0 must have moved there from its
  // place in level index 19.
  const std::vector<int> stars = entriesOf(0, Obstacles::Star);
  EXPECT_NEAR(copy(Obstacles::Star, 0)->transform().position().x,
              level->v3ObstaclePositions[0][static_cast<size_t>(stars[0])].x, 1e-4f);
}

// A reload of the level that already stands must switch its copies off and on again. If it left
// active copies alone, their enable counts would not change.
TEST_F(LevelAssembly, RestartingALevelRunsEveryEnableHandlerAgain) {
  load(3);
  // Taken kind by kind and copy by copy; the comparison below relies on the same order.
  std::vector<int> enables;
  for (auto& pool : level->goObstacles)
    for (engine::SceneObject* c : pool) enables.push_back(c->getComponent<Probe>()->enables);
  load(3);
  // Runs on across all pools without going back to 0 for each kind, to match the flat list above.
  size_t n = 0;
  for (int k = 0; k < LevelData::kKinds; ++k)
    for (size_t j = 0; j < level->goObstacles[static_cast<size_t>(k)].size(); ++j, ++n) {
      // Placed copies are the first ones of each pool, so comparing the copy's number with the
      // active count is enough. The spare ones must gain no enable.
      const bool placed = static_cast<int>(j) < level->iActiveObstacleCount[static_cast<size_t>(k)];
      EXPECT_EQ(level->goObstacles[static_cast<size_t>(k)][j]->getComponent<Probe>()->enables,
                enables[n] + (placed ? 1 : 0));
    }
  expectPlaced(*level, 3);
}

TEST_F(LevelAssembly, PageKeysStepThroughTheLevelsWithinBounds) {
  struct Case {
    int from;
    engine::Key key;
    int to;
  };
  // The first two cases press against the last and the first level and must stay there; the other
  // two move by one in each direction.
  for (const Case& c : {Case{19, engine::Key::PageUp, 19}, Case{0, engine::Key::PageDown, 0},
                        Case{4, engine::Key::PageUp, 5}, Case{4, engine::Key::PageDown, 3}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    load(c.from);
    step();
    world.input().queueKey(c.key, true);
    step();
    world.input().queueKey(c.key, false);
    step();  // acts on the release
    EXPECT_EQ(CakeFactory::iCurrentLevel, c.to);
    EXPECT_EQ(CakeFactory::iPreviousLevel, c.to);
    expectPlaced(*level, c.to);
  }
}

TEST_F(LevelAssembly, PageKeysDoNothingWithTheDebugKeysOff) {
  // SetUp switches the keys on for each test, and TearDown puts the default back, so this does not
  // reach the next test.
  DebugKeys::enabled = false;
  load(4);
  world.input().queueKey(engine::Key::PageUp, true);
  step();
  world.input().queueKey(engine::Key::PageUp, false);
  step();
  EXPECT_EQ(CakeFactory::iCurrentLevel, 4);
  expectPlaced(*level, 4);
}

TEST_F(LevelAssembly, PageKeysAndResetTakeDownThePlacedLevelEvenWhenTheCurrentOneMoved) {
  load(2);
  // Level index 2 still stands while the current index says 7. The page key steps from 7 to 8, yet
  // it is the copies of level 2 that have to be put away.
  CakeFactory::iCurrentLevel = 7;  // a screen chose another level without loading it
  world.input().queueKey(engine::Key::PageUp, true);
  step();
  world.input().queueKey(engine::Key::PageUp, false);
  step();
  EXPECT_EQ(CakeFactory::iCurrentLevel, 8);
  expectPlaced(*level, 8);
  // The same mismatch for the reset: 8 stands and 4 is wanted.
  CakeFactory::iCurrentLevel = 4;
  touchZone->bReset = true;
  step();
  expectPlaced(*level, 4);
  // The request is used up by the frame that handles it.
  EXPECT_FALSE(touchZone->bReset);
}

TEST_F(LevelAssembly, PageUpFromNoLevelPlacesTheFirst) {
  world.input().queueKey(engine::Key::PageUp, true);
  step();
  world.input().queueKey(engine::Key::PageUp, false);
  step();
  EXPECT_EQ(CakeFactory::iCurrentLevel, 0);
  expectPlaced(*level, 0);
}

TEST_F(LevelAssembly, TheLabelAndTheCheckpointSliderFollowTheLevel) {
  struct Case {
    int index;
    const char* label;
    bool checkpoint;
  };
  // The label is the index plus one, padded to two digits: 8 gives 09 and 9 gives 10. Index 2
  // comes last, after a level with a checkpoint, so the slider must also be hidden again and not
  // just start hidden.
  for (const Case& c : {Case{0, "01", false}, Case{8, "09", false}, Case{9, "10", false},
                        Case{10, "11", true}, Case{19, "20", true}, Case{2, "03", false}}) {
    load(c.index);
    EXPECT_EQ(cake->currentLevelDisplay->text, c.label);
    EXPECT_EQ(rig.levelCheckpoint->gameObject().activeSelf(), c.checkpoint) << c.index;
  }
}

TEST_F(LevelAssembly, TheLevelStartPutsBikeFinishAndCameraInPlace) {
  for (int index : {0, 6, 18}) {
    SCOPED_TRACE(index);
    // Money, control and crash flags are set to wrong values first, so the checks below pass only
    // if the load itself resets them.
    cake->IncrementCurrentMoney(50);
    MotorcycleController::isControllable = true;
    MotorcycleController::crash = MotorcycleController::crashed = true;
    load(index);
    const glm::vec3 finish = LevelContent::kFinishLine[static_cast<size_t>(index)];
    // Only x and y come from the table; the finish always stands at z = 0.
    EXPECT_EQ(rig.finishPoint->transform().position(), glm::vec3(finish.x, finish.y, 0));
    ASSERT_NE(bike(), nullptr);
    EXPECT_EQ(bike()->name(), "TheBike(Clone)");
    EXPECT_EQ(bike()->transform().position(),
              glm::vec3(0, LevelContent::kBikeStartHeight[static_cast<size_t>(index)], 0));
    // Respawn place and money start afresh with the level, so nothing carries over from the one
    // before.
    EXPECT_EQ(level->respawnPos, bike()->transform().position());
    EXPECT_EQ(level->respawnMoney, 0);
    EXPECT_EQ(cake->GetCurrentMoney(), 0);
    EXPECT_FALSE(MotorcycleController::isControllable);
    EXPECT_TRUE(MotorcycleController::isReady);
    EXPECT_FALSE(MotorcycleController::crash);
    EXPECT_FALSE(MotorcycleController::crashed);
    EXPECT_EQ(camera->transform().position(), glm::vec3(-10, 5, -7));
    const glm::vec3 e = camera->transform().eulerAngles();
    // An angle read back from a rotation may come out near 360 instead of 0, so the difference is
    // taken around the circle.
    EXPECT_NEAR(engine::deltaAngle(e.y, 30.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::deltaAngle(e.x, 0.0f), 0.0f, 1e-3f);
    step();
  }
  // One live bike: the ones before it are gone at the end of their frame.
  step();
  int bikes = 0;
  for (engine::SceneObject* r : world.roots())
    if (r->name() == "TheBike(Clone)") ++bikes;
  EXPECT_EQ(bikes, 1);
}

TEST_F(LevelAssembly, TheProgressBarIsTheClampedRatioOfBodyToFinish) {
  load(0);  // finish at x = 218
  struct Case {
    float x;
    float value;
  };
  // With the finish at 218, x = 109 gives 0.5, while 300 would give about 1.38 and is held at 1,
  // and -5 is held at 0.
  for (const Case& c : {Case{109, 0.5f}, Case{-5, 0.0f}, Case{300, 1.0f}, Case{0, 0.0f}}) {
    // Moves the Body child and not the bike's root, because the bar follows the body. The frame
    // after it lets the bar update.
    body()->transform().setPosition({c.x, 1, 0});
    step();
    EXPECT_FLOAT_EQ(rig.levelProgress->value(), c.value) << c.x;
  }
}

TEST_F(LevelAssembly, TheCheckpointBarShowsWhereTheCheckpointStands) {
  load(10);  // checkpoint at x = 113, finish at 375
  step();
  EXPECT_NEAR(rig.levelCheckpoint->value(), 113.0f / 375.0f, 1e-5f);
}

TEST_F(LevelAssembly, RiderSpeedsReachTheNextBike) {
  level->SetRevezeSpeed(2);
  EXPECT_EQ(level->iCurrentBikeSpeed, content::kRiderBikeSpeeds[2]);
  // Both 7 and -1 lie outside the riders' range, one on each side, and the speed chosen with 2
  // must survive them.
  level->SetRevezeSpeed(7);  // no such rider: kept
  level->SetRevezeSpeed(-1);
  EXPECT_EQ(level->iCurrentBikeSpeed, content::kRiderBikeSpeeds[2]);
}

TEST_F(LevelAssembly, TheFinishBarrelsAreReArmedAtEveryLevelStart) {
  int enables = 0;
  auto* probe = rig.finishBarrels->getComponent<Probe>();
  if (!probe) probe = &rig.finishBarrels->addComponent<Probe>();
  // Read after the probe is in place, so that only enables from the two loads are counted.
  enables = probe->enables;
  load(2);
  load(2);
  // One enable for each load, although the level is the same and no frame runs between the two.
  EXPECT_EQ(probe->enables, enables + 2);
}

}  // namespace
}  // namespace game::test
