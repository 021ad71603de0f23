/*
 * Drives three displays from one late update: a change in the level data's start count opens a new
 * run, the checkpoint switch yields the split, and the completion flag closes the run. start()
 * looks the game-state components up once; without the cake factory the clock reads 0. The split
 * taken at the checkpoint is held until the finish, where it is offered together with the time.
 * seenLevelStarts_, runSplit_ and finishSeen_ keep these steps from repeating within a run.
 */
#include "replay/BestTimeBoard.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/CheckpointSwitch.h"
#include "game/LevelData.h"
#include "menus/Catalogue.h"
#include "replay/BestTimes.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/Obstacles.h"
#include "shared/Tags.h"

namespace replay {
namespace {

// A level index counted from 0, so 10 is level 11.
constexpr int kFirstCheckpointLevel = 10;

void show(engine::SceneObject* object, bool on) {
  if (object) object->setActive(on);
}

void write(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// The cached component pointers, clocks and flags take their defaults, so a clone looks its
// components up in its own start() and treats its first late update as a level start.
BestTimeBoard::BestTimeBoard(const BestTimeBoard& other)
    : engine::Behaviour(other),
      ridingBestBox(other.ridingBestBox),
      ridingBest(other.ridingBest),
      splitBox(other.splitBox),
      splitText(other.splitText),
      splitCaption(other.splitCaption),
      completeTime(other.completeTime),
      completeBest(other.completeBest),
      newBest(other.newBest) {}

void BestTimeBoard::remapReferences(const engine::CloneMap& map) {
  map.remap(ridingBestBox);
  map.remap(ridingBest);
  map.remap(splitBox);
  map.remap(splitText);
  map.remap(splitCaption);
  map.remap(completeTime);
  map.remap(completeBest);
  map.remap(newBest);
}

void BestTimeBoard::start() {
  if (engine::SceneObject* cake = world().findWithTag(game::Tags::cake)) {
    levelData_ = cake->getComponent<game::LevelData>();
    cakeFactory_ = cake->getComponent<game::CakeFactory>();
    recorder_ = cake->getComponent<RunRecorder>();
  }
  // The saved times follow the kept runs: a damaged or stale entry is written again from them.
  BestTimes::repairFromRuns(world().system<engine::KeyValueStore>(), RunArchive::inDataFolder());
  show(splitBox, false);
  show(newBest, false);
}

float BestTimeBoard::levelClock() const {
  // The same sum the run recorder keeps as a run's finish time, so the two agree to the bit.
  if (!cakeFactory_) return 0.0f;
  // For example, 1 minute, 23 seconds and 0.45 give 83.45.
  return cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
}

void BestTimeBoard::lateUpdate() {
  const int level = game::CakeFactory::iCurrentLevel;
  const int starts = levelData_ ? levelData_->iLevelStarts : 0;
  // seenLevelStarts_ begins at -1, so the first late update counts as a start even when the count
  // is 0 or there is no level data.
  if (starts != seenLevelStarts_) {
    seenLevelStarts_ = starts;
    levelStarted(level);
  }
  if (ridingBestLanguage_ != game::Catalogue::revision()) writeRidingBest();
  if (level < 0 || level >= game::CakeFactory::iMaxLevel) return;
  // finishSeen_ lets the finish through once, however long the flag stays set. This comes before
  // watchCheckpoint, which then takes no split from a finished run.
  if (!finishSeen_ && game::CakeFactory::bLevelComplete) {
    finishSeen_ = true;
    finished(level);
  }
  watchCheckpoint(level);
}

// lastRunWasBest_ is left alone: it describes the last finished run until the next finish.
void BestTimeBoard::levelStarted(int level) {
  runSplit_.reset();
  shownGap_.reset();
  finishSeen_ = false;
  show(splitBox, false);
  const std::optional<float> best =
      level >= 0 ? BestTimes::best(world().system<engine::KeyValueStore>(), level) : std::nullopt;
  show(ridingBestBox, best.has_value());
  ridingBestTime_ = best;
  writeRidingBest();
}

void BestTimeBoard::writeRidingBest() {
  ridingBestLanguage_ = game::Catalogue::revision();
  const std::string clock = ridingBestTime_ ? BestTimes::clockText(*ridingBestTime_) : "--:--.--";
  write(ridingBest, game::Catalogue::format("BEST {1}", {clock}));
}

void BestTimeBoard::watchCheckpoint(int level) {
  // The timeout is checked before the early returns, so the box also goes away after the finish.
  if (splitBox && splitBox->activeSelf() &&
      world().time().realtime() - splitShownAt_ > static_cast<double>(kSplitSeconds))
    splitBox->setActive(false);
  if (runSplit_ || finishSeen_ || level < kFirstCheckpointLevel || !levelData_) return;
  const auto& pool = levelData_->goObstacles[static_cast<size_t>(game::Obstacles::Checkpoint)];
  if (pool.empty() || !pool[0]->activeInHierarchy()) return;
  auto* checkpoint = pool[0]->getComponent<game::CheckpointSwitch>();
  if (!checkpoint || !checkpoint->passed()) return;

  // Setting runSplit_ closes this path until the next level start.
  runSplit_ = levelClock();
  const std::optional<float> bestSplit =
      BestTimes::bestSplit(world().system<engine::KeyValueStore>(), level);
  if (bestSplit) {
    // Run minus best: 40.00 against 41.25 gives -1.25, shown as -01.25 in green. A tie counts as
    // ahead.
    const float gap = *runSplit_ - *bestSplit;
    shownGap_ = gap;
    write(splitText, BestTimes::gapText(gap));
    if (splitText) splitText->color = gap <= 0.0f ? kAhead : kBehind;
  } else {
    write(splitText, BestTimes::clockText(*runSplit_));
    if (splitText) splitText->color = glm::vec4(1.0f);
  }
  show(splitBox, true);
  splitShownAt_ = world().time().realtime();
}

void BestTimeBoard::finished(int level) {
  engine::KeyValueStore& store = world().system<engine::KeyValueStore>();
  const float time = levelClock();
  const std::optional<float> before = BestTimes::best(store, level);
  // A replay being watched or a game that keeps no runs sets no best of its own.
  const bool keeps = (!recorder_ || recorder_->bRecording) && store.savingEnabled();
  // When keeps is false the offer is not made at all, so the saved times stay as they were.
  lastRunWasBest_ = keeps && BestTimes::offer(store, level, time, runSplit_);
  if (lastRunWasBest_) store.flush();
  const std::optional<float> best = lastRunWasBest_ ? std::optional<float>(time) : before;
  write(completeTime, BestTimes::clockText(time));
  write(completeBest, best ? BestTimes::clockText(*best) : "--:--.--");
  show(newBest, lastRunWasBest_);
}

}  // namespace replay
