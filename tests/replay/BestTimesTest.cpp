// Best times: the saved times follow the archive's best runs (a damaged entry is written again
// from them), and a ride shows its checkpoint gap and a new best on the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/SaveKeys.h"
#include "replay/BestTimeBoard.h"
#include "replay/BestTimes.h"
#include "replay/LiveGame.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

using game::SaveKeys;
using replay::BestTimes;

// Checks best times as text, as entries in a store, and on the screens of the running game. The
// store tests call BestTimes directly on a store in a temporary folder, with finishedRun building
// a one-frame finished record to keep in the archive. The last test saves an older best, rides a
// stored run's inputs through the live scene, then starts a second game on the same folder to see
// what was kept. That works only if the data folder is set and the older best flushed before the
// first game is built.
replay::RunRecord finishedRun(int level, float time) {
  replay::RunRecord run;
  run.level = level;
  run.outcome = replay::RunOutcome::Finished;
  run.finishTime = time;
  run.frames.push_back({1.0f / 60.0f, 1.0f, {}});
  return run;
}

TEST(BestTimes, ReadAsTheTimerShowsThem) {
  // One time goes through both formats. The clock has no negative times, so -1.25 reads 00:00.00
  // there but keeps its sign as a gap; a gap also leaves out the minutes while there are none.
  struct Case {
    float seconds;
    const char* clock;
    const char* gap;
  };
  // Hundredths are cut, not rounded: 41.237 gives 41.23. Two hours is past what the minutes can
  // show and stops at 99:59.99.
  const Case cases[] = {
      {0.0f, "00:00.00", "+00.00"},
      {1.0f, "00:01.00", "+01.00"},
      {41.237f, "00:41.23", "+41.23"},
      {-1.25f, "00:00.00", "-01.25"},
      {62.5f, "01:02.50", "+1:02.50"},
      {60.0f * 120.0f, "99:59.99", "+99:59.99"},
      {60.0f / 60.0f * 59.999f, "00:59.99", "+59.99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BestTimes::clockText(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(BestTimes::gapText(c.seconds), c.gap) << c.seconds;
  }
  // Sixty frames of a sixtieth add up to a hair under a second: that is one second.
  float clock = 0.0f;
  for (int i = 0; i < 60; ++i) clock += 1.0f / 60.0f;
  // Plain cutting would show 00:00.99 here. Whatever makes up for the lost hair must stay under a
  // thousandth of a second, or 59.999 above would turn into a full minute.
  EXPECT_EQ(BestTimes::clockText(clock), "00:01.00");
}

TEST(BestTimes, OnlyAFasterFinishReplacesTheBest) {
  TempFolder data;
  engine::KeyValueStore store;
  store.open(data / "progress.store");
  EXPECT_FALSE(BestTimes::best(store, 4)) << "a save without times: no time yet";
  EXPECT_TRUE(BestTimes::offer(store, 4, 50.0f, std::nullopt));
  EXPECT_FALSE(BestTimes::offer(store, 4, 50.0f, 10.0f)) << "a tie is no new best";
  EXPECT_FALSE(BestTimes::offer(store, 4, 51.0f, 10.0f));
  // The refused offers carried a split of 10 seconds; a refused time must not leave its split
  // behind.
  EXPECT_FALSE(BestTimes::bestSplit(store, 4));
  EXPECT_TRUE(BestTimes::offer(store, 4, 42.0f, 20.0f));
  EXPECT_EQ(BestTimes::best(store, 4), 42.0f);
  EXPECT_EQ(BestTimes::bestSplit(store, 4), 20.0f);
  // A faster run that passed no checkpoint leaves no checkpoint time of another run behind.
  EXPECT_TRUE(BestTimes::offer(store, 4, 40.0f, std::nullopt));
  EXPECT_FALSE(BestTimes::bestSplit(store, 4));
  // The best is 40 by now, so 0 and -3 would count as faster if only compared. NaN is neither
  // faster nor slower than anything, so it needs a check of its own.
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()})
    EXPECT_FALSE(BestTimes::offer(store, 4, bad, std::nullopt)) << bad;
  // Ten seconds would be a fine first time, so the refusal comes from the level number alone.
  EXPECT_FALSE(BestTimes::offer(store, 20, 10.0f, std::nullopt)) << "no such level";
}

TEST(BestTimes, SavedTimesAreRepairedFromTheKeptRuns) {
  constexpr float kRun = 41.5f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An empty saved value means that the entry is not written at all; an empty expected value means
  // that none may be left.
  struct Case {
    const char* what;
    bool hasRun;
    std::optional<float> savedTime;
    std::optional<float> savedSplit;
    std::optional<float> time;   // after the repair
    std::optional<float> split;  // after the repair
  };
  // A kept run decides the time. Its split stays when the saved time agrees or is unreadable, but
  // goes when a sound time such as 30 shows that the entry came from another run. With no run a
  // sound time stands by itself, a split later than the finish is dropped, and a damaged time
  // takes its split with it.
  const Case cases[] = {
      {"run, no saved time", true, std::nullopt, std::nullopt, kRun, std::nullopt},
      {"run, time agrees", true, kRun, 20.0f, kRun, 20.0f},
      {"run, time damaged", true, nan, 20.0f, kRun, 20.0f},
      {"run, negative time", true, -2.0f, std::nullopt, kRun, std::nullopt},
      {"run, time of another run", true, 30.0f, 20.0f, kRun, std::nullopt},
      {"run, damaged time and split", true, nan, nan, kRun, std::nullopt},
      {"no run, sound time", false, 50.0f, 25.0f, 50.0f, 25.0f},
      {"no run, damaged time", false, nan, 25.0f, std::nullopt, std::nullopt},
      {"no run, split after the finish", false, 50.0f, 60.0f, 50.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder data;
    const replay::RunArchive archive(data / "runs");
    std::string error;
    if (c.hasRun) {
      ASSERT_TRUE(archive.keep(finishedRun(7, kRun), error)) << error;
    }
    engine::KeyValueStore store;
    store.open(data / "progress.store");
    // Written straight to the store, since offer would refuse the damaged values that these cases
    // need.
    if (c.savedTime) store.setFloat(SaveKeys::bestTime(7), *c.savedTime);
    if (c.savedSplit) store.setFloat(SaveKeys::bestSplit(7), *c.savedSplit);
    BestTimes::repairFromRuns(store, archive);
    EXPECT_EQ(BestTimes::best(store, 7), c.time);
    EXPECT_EQ(BestTimes::bestSplit(store, 7), c.split);
    // An empty answer from best could also come from skipping over a bad value, so the entry
    // itself is looked for.
    EXPECT_EQ(store.hasKey(SaveKeys::bestTime(7)), c.time.has_value()) << "damage is removed";
    EXPECT_EQ(BestTimes::repairFromRuns(store, archive), 0) << "a second pass finds nothing";
  }
}

// The game scene with saving on, in the data folder the test has set.
struct Game : replay_test::LiveGame {
  // Filled in after the base class constructor has run, so the scene is loaded and the tagged
  // object can be found.
  replay::BestTimeBoard* board =
      world->findWithTag(game::Tags::cake)->getComponent<replay::BestTimeBoard>();

  Game() : LiveGame(true) {}
  // Rides the stored run's inputs as a player would, frame by frame; true when it finished.
  bool ride(const replay::RunRecord& run) {
    // Starts at 1 because startLevel has already played the level's first frame, which is frame 0
    // of the record.
    for (size_t i = 1; i < run.frames.size(); ++i) {
      const replay::RunInput& in = run.frames[i].input;
      touchZone->bAccelerate = in.has(replay::RunInput::kAccelerate);
      touchZone->bBrake = in.has(replay::RunInput::kBrake);
      touchZone->bFlipBack = in.has(replay::RunInput::kFlipBack);
      touchZone->bFlipFront = in.has(replay::RunInput::kFlipFront);
      // Each frame runs for its recorded length; with other lengths the same inputs would not give
      // the same ride.
      frame(run.frames[i].deltaTime);
    }
    return recorder->lastRun() && recorder->lastRun()->outcome == replay::RunOutcome::Finished;
  }
  std::string text(std::string_view path) { return replay_test::labelText(*world, path); }
  // An object that does not exist counts as not shown. Only the object's own switch is read, not
  // those of its parents.
  bool shown(std::string_view path) {
    engine::SceneObject* o = world->find(path);
    return o && o->activeSelf();
  }
};

TEST(BestTimes, ARideShowsItsCheckpointGapAndANewBest) {
  std::string error;
  const auto stored = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-11.tyrun", error);
  ASSERT_TRUE(stored.has_value()) << error;
  // Levels count from zero in the code and from one in the file names.
  ASSERT_EQ(stored->level, 10);
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    // An earlier best that this ride beats by five seconds, far behind at the checkpoint.
    engine::KeyValueStore before;
    before.open(data / engine::KeyValueStore::kFileName);
    before.setFloat(SaveKeys::bestTime(10), stored->finishTime + 5.0f);
    // With the old split as late as the whole finish time, any checkpoint passed before the finish
    // is ahead of it.
    before.setFloat(SaveKeys::bestSplit(10), stored->finishTime);
    // Must be on disk before the game below opens the same file.
    before.flush();
  }
  float split = 0.0f;
  {
    Game live;
    // Set after the game is built, because its constructor puts the class-wide values back to
    // their start.
    game::TouchZone::bInstructionsDisplayed = true;
    live.startLevel(10);
    EXPECT_TRUE(live.shown("Canvas/InGame/BestTime"));
    EXPECT_EQ(live.text("Canvas/InGame/BestTime/Value"),
              "BEST " + BestTimes::clockText(stored->finishTime + 5.0f));
    EXPECT_FALSE(live.shown("Canvas/InGame/Split"));
    bool splitSeen = false;
    // Steps as ride does, but stops in the frame the checkpoint is passed, while the gap is still
    // on the screen.
    for (size_t i = 1; i < stored->frames.size() && !splitSeen; ++i) {
      const replay::RunInput& in = stored->frames[i].input;
      live.touchZone->bAccelerate = in.has(replay::RunInput::kAccelerate);
      live.touchZone->bBrake = in.has(replay::RunInput::kBrake);
      live.touchZone->bFlipBack = in.has(replay::RunInput::kFlipBack);
      live.touchZone->bFlipFront = in.has(replay::RunInput::kFlipFront);
      live.frame(stored->frames[i].deltaTime);
      splitSeen = live.board->runSplit().has_value();
    }
    ASSERT_TRUE(splitSeen) << "the ride passed the checkpoint";
    split = *live.board->runSplit();
    EXPECT_GT(split, 1.0f);
    EXPECT_LT(split, stored->finishTime);
    EXPECT_TRUE(live.shown("Canvas/InGame/Split"));
    // The gap is this split less the old one, which was set to the finish time: 18 against 40
    // would read -22.00.
    EXPECT_EQ(live.text("Canvas/InGame/Split/Gap"), BestTimes::gapText(split - stored->finishTime));
    EXPECT_EQ(live.text("Canvas/InGame/Split/Gap").front(), '-') << "ahead of the best";
    EXPECT_EQ(live.world->find("Canvas/InGame/Split/Gap")->getComponent<engine::Label>()->color,
              replay::BestTimeBoard::kAhead);
    // The rest of the ride, to the finish.
    replay::RunRecord rest = *stored;
    // Takes out the frames already ridden but keeps frame 0, which ride skips. With 500 frames
    // recorded so far, frames 1 to 499 go and the ride carries on with the stored frame 500.
    rest.frames.erase(
        rest.frames.begin() + 1,
        rest.frames.begin() + static_cast<std::ptrdiff_t>(live.recorder->current()->frames.size()));
    ASSERT_TRUE(live.ride(rest));
    EXPECT_FALSE(live.shown("Canvas/InGame/Split")) << "the gap is up for a few seconds only";
    EXPECT_TRUE(live.board->lastRunWasBest());
    EXPECT_TRUE(live.shown("Canvas/LevelComplete/Panel/NewBest"));
    const float time = live.recorder->lastRun()->finishTime;
    EXPECT_EQ(live.text("Canvas/LevelComplete/Panel/Time/Value"), BestTimes::clockText(time));
    // The best on this panel is already the new time, not the one five seconds slower that the
    // test saved.
    EXPECT_EQ(live.text("Canvas/LevelComplete/Panel/Best/Value"), BestTimes::clockText(time));
  }
  {
    // Saved for the next launch, in step with the kept run; the same ride again is no new best
    // and level even with it at the checkpoint.
    Game again;
    const auto kept = replay::RunArchive::inDataFolder().best(10, error);
    ASSERT_TRUE(kept.has_value()) << error;
    auto& store = again.world->system<engine::KeyValueStore>();
    // Must be equal to the last bit: a saved time that differs from the kept run's would be taken
    // for another run's and lose its split in a repair.
    EXPECT_EQ(BestTimes::best(store, 10), kept->finishTime);
    EXPECT_EQ(BestTimes::bestSplit(store, 10), split);
    game::TouchZone::bInstructionsDisplayed = true;
    again.startLevel(10);
    ASSERT_TRUE(again.ride(*stored));
    // The same inputs and frame lengths give the same split exactly, so the gap is zero and the
    // finish is a tie, which is no new best.
    EXPECT_EQ(again.board->shownGap(), 0.0f);
    EXPECT_FALSE(again.board->lastRunWasBest());
    EXPECT_FALSE(again.shown("Canvas/LevelComplete/Panel/NewBest"));
  }
  // The override is global, so it is cleared to keep later tests in this process from using this
  // temporary folder.
  engine::setDataDirectoryOverride({});
}

}  // namespace
