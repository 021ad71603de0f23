#pragma once
// Each level's best finish time and that run's time at the checkpoint, as the saved progress
// keeps them ("fBestTime" + level, "fBestSplit" + level). The level's best run in the run
// archive is where the time comes from: at start the saved times are checked against it, and an
// entry that is missing, damaged or disagrees with the run is written again from it. Stateless:
// every call reads and writes the key-value store it is given.
#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace replay {

class RunArchive;

class BestTimes {
 public:
  // Longest clock the timer shows (99:59.99); a saved time outside (0, this] is damaged.
  static constexpr float kLongestTime = 99.0f * 60.0f + 59.99f;

  // The level's best time, or nothing for no time yet (or a damaged entry).
  static std::optional<float> best(const engine::KeyValueStore& store, int level);
  // The best run's clock at the checkpoint, when it is known.
  static std::optional<float> bestSplit(const engine::KeyValueStore& store, int level);

  // Offers a finished run's time (and its checkpoint time, if it passed one). Returns true and
  // keeps both when it beats the saved best (or there was none); otherwise changes nothing.
  static bool offer(engine::KeyValueStore& store, int level, float finishTime,
                    std::optional<float> split);

  // Makes the saved times agree with the archive's best runs: a level with a best run gets its
  // time from the run (and loses a checkpoint time that belonged to another run); a level
  // without one keeps a sound saved time and loses a damaged one. Returns the number of levels
  // whose entries were written or removed.
  static int repairFromRuns(engine::KeyValueStore& store, const RunArchive& archive);

  // "00:41.23", like the run timer (whole minutes and seconds, then hundredths, rounded down).
  static std::string clockText(float seconds);
  // The gap to a best: "-01.25" ahead of it, "+00.40" behind; minutes only when there are any
  // ("+1:02.50").
  static std::string gapText(float seconds);

  static bool isSoundTime(float seconds);
};

}  // namespace replay
