#pragma once
// The clock against the best: under the riding screen's timer the level's best time; at the
// checkpoint of levels 11 to 20 the gap to the best run's time there (green ahead, red behind)
// for a few seconds; on the level-complete screen this run's time beside the best and a
// "NEW BEST" stamp when it is one. Keeps each level's best time in the saved progress
// (BestTimes) and, at start, puts the saved times right from the run archive. Sits on the
// game-state object (tag "Cake"); owns the current run's checkpoint time.
#include <optional>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {
class CakeFactory;
class LevelData;
}  // namespace game

namespace replay {

class RunRecorder;

class BestTimeBoard : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BestTimeBoard)

  // How long the checkpoint gap stays up, in real seconds.
  static constexpr float kSplitSeconds = 3.5f;
  static constexpr glm::vec4 kAhead{0.35f, 0.9f, 0.4f, 1.0f};
  static constexpr glm::vec4 kBehind{1.0f, 0.35f, 0.3f, 1.0f};

  BestTimeBoard() = default;
  // A copy keeps the wiring, not the run's state.
  BestTimeBoard(const BestTimeBoard& other);

  // --- scene wiring (each may be missing) ---
  engine::SceneObject* ridingBestBox = nullptr;  // shown when the level has a best time
  engine::Label* ridingBest = nullptr;           // "BEST 00:39.80"
  engine::SceneObject* splitBox = nullptr;       // shown for a while after the checkpoint
  engine::Label* splitText = nullptr;            // "-01.25" / "+00.40"
  engine::Label* splitCaption = nullptr;         // "CHECKPOINT"
  engine::Label* completeTime = nullptr;         // this run's time
  engine::Label* completeBest = nullptr;         // the best, after this run
  engine::SceneObject* newBest = nullptr;        // the stamp

  // The current run's clock at the checkpoint, once it passed it.
  std::optional<float> runSplit() const { return runSplit_; }
  // The gap shown at the checkpoint (run minus best), when there was a best to compare with.
  std::optional<float> shownGap() const { return shownGap_; }
  // The last finished run set a new best.
  bool lastRunWasBest() const { return lastRunWasBest_; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  float levelClock() const;
  void levelStarted(int level);
  void watchCheckpoint(int level);
  void finished(int level);

  game::LevelData* levelData_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  RunRecorder* recorder_ = nullptr;
  int seenLevelStarts_ = -1;
  bool finishSeen_ = false;
  bool lastRunWasBest_ = false;
  void writeRidingBest();

  // The best time under the timer, written again when the language changes.
  std::optional<float> ridingBestTime_;
  int ridingBestLanguage_ = -1;
  std::optional<float> runSplit_;
  std::optional<float> shownGap_;
  double splitShownAt_ = 0.0;
};

}  // namespace replay
