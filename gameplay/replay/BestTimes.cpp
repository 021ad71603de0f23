/*
 * Treats a saved time as present only if it is finite and within range, so missing and damaged
 * entries look the same to callers. best and bestSplit read through that filter, offer replaces
 * the time and its split as a pair, and repairFromRuns settles both against the archive. The two
 * text functions share one breakdown into minutes, seconds and hundredths.
 */
#include "replay/BestTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/store/KeyValueStore.h"
#include "progress/SaveKeys.h"
#include "replay/RunArchive.h"
#include "replay/RunRecord.h"

namespace replay {
namespace {

using game::SaveKeys;

std::optional<float> readTime(const engine::KeyValueStore& store, const std::string& key) {
  if (!store.hasKey(key)) return std::nullopt;
  // The -1 fallback is itself no sound time, so it also ends as nothing.
  const float value = store.getFloat(key, -1.0f);
  if (!BestTimes::isSoundTime(value)) return std::nullopt;
  return value;
}

// Minutes, seconds and hundredths of a clock, the way the timer reads it: a tenth of a
// millisecond covers the float rounding of many short frames.
struct ClockParts {
  int minutes;
  int seconds;
  int hundredths;
};

ClockParts partsOf(double clock) {
  // 39.80 is held as a float just under that value; the added 0.0001 makes it read 80 hundredths
  // instead of 79. Clamping after the addition keeps the result within 99:59.99.
  clock = std::clamp(clock + 1e-4, 0.0, static_cast<double>(BestTimes::kLongestTime));
  const double whole = std::floor(clock);
  const auto total = static_cast<int>(whole);
  const int hundredths = std::clamp(static_cast<int>(std::floor((clock - whole) * 100.0)), 0, 99);
  return {total / 60, total % 60, hundredths};
}

}  // namespace

bool BestTimes::isSoundTime(float seconds) {
  return std::isfinite(seconds) && seconds > 0.0f && seconds <= kLongestTime;
}

std::optional<float> BestTimes::best(const engine::KeyValueStore& store, int level) {
  return readTime(store, SaveKeys::bestTime(level));
}

std::optional<float> BestTimes::bestSplit(const engine::KeyValueStore& store, int level) {
  const std::optional<float> split = readTime(store, SaveKeys::bestSplit(level));
  const std::optional<float> time = best(store, level);
  // A checkpoint time is only ever part of a whole best run.
  if (!split || !time || *split > *time) return std::nullopt;
  return split;
}

bool BestTimes::offer(engine::KeyValueStore& store, int level, float finishTime,
                      std::optional<float> split) {
  if (level < 0 || level >= RunRecord::kLevelCount || !isSoundTime(finishTime)) return false;
  const std::optional<float> kept = best(store, level);
  // A tie keeps the older time and its split.
  if (kept && *kept <= finishTime) return false;
  store.setFloat(SaveKeys::bestTime(level), finishTime);
  // The split entry must belong to the time just written, so an absent or unfitting split removes
  // what the earlier run left.
  if (split && isSoundTime(*split) && *split <= finishTime)
    store.setFloat(SaveKeys::bestSplit(level), *split);
  else
    store.deleteKey(SaveKeys::bestSplit(level));
  return true;
}

int BestTimes::repairFromRuns(engine::KeyValueStore& store, const RunArchive& archive) {
  int repaired = 0;
  for (int level = 0; level < RunRecord::kLevelCount; ++level) {
    const std::string timeKey = SaveKeys::bestTime(level);
    const std::string splitKey = SaveKeys::bestSplit(level);
    std::string error;
    const std::optional<RunRecord> run = archive.best(level, error);
    const bool hasRun = run && run->outcome == RunOutcome::Finished && isSoundTime(run->finishTime);
    if (hasRun) {
      // The comparison is exact, so even a slightly different saved time is rewritten.
      const bool sameRun =
          store.hasKey(timeKey) && store.getFloat(timeKey, -1.0f) == run->finishTime;
      if (sameRun) continue;
      // The saved time was damaged or of another run: its checkpoint time cannot be trusted
      // unless the time itself was only damaged and the checkpoint time still fits the run.
      const std::optional<float> split = readTime(store, splitKey);
      // Must be read before the time is overwritten, or it would come out false. With a run of
      // 41.0 and a split of 20.0, a damaged or missing time keeps the split, but a saved 45.0
      // drops it.
      const bool timeDamaged = !readTime(store, timeKey);
      store.setFloat(timeKey, run->finishTime);
      if (!(timeDamaged && split && *split <= run->finishTime)) store.deleteKey(splitKey);
      ++repaired;
      continue;
    }
    bool changed = false;
    if (store.hasKey(timeKey) && !readTime(store, timeKey)) {
      store.deleteKey(timeKey);
      changed = true;
    }
    // bestSplit needs a sound time, so the split goes too when its time was deleted just above.
    if (store.hasKey(splitKey) && !bestSplit(store, level)) {
      store.deleteKey(splitKey);
      changed = true;
    }
    if (changed) ++repaired;
  }
  return repaired;
}

std::string BestTimes::clockText(float seconds) {
  const ClockParts p = partsOf(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d.%02d", p.minutes, p.seconds, p.hundredths);
  return text;
}

std::string BestTimes::gapText(float seconds) {
  // The sign is taken before the magnitude is rounded down, so -0.004 reads -00.00.
  const char sign = seconds < 0.0f ? '-' : '+';
  const ClockParts p = partsOf(std::fabs(static_cast<double>(seconds)));
  char text[20];
  if (p.minutes > 0)
    std::snprintf(text, sizeof text, "%c%d:%02d.%02d", sign, p.minutes, p.seconds, p.hundredths);
  else
    std::snprintf(text, sizeof text, "%c%02d.%02d", sign, p.seconds, p.hundredths);
  return text;
}

}  // namespace replay
