/*
 * Measures a run's time and ranks runs: the total adds frame times as recorded, while the
 * per-frame measure caps and scales them first.
 */
#include "replay/RunRecord.h"

#include <algorithm>

#include "engine/core/FrameContract.h"

namespace replay {

double RunRecord::duration() const {
  double total = 0.0;
  for (const RunFrame& frame : frames) total += frame.deltaTime;
  return total;
}

double RunRecord::gameSeconds(const RunFrame& frame) {
  return static_cast<double>(std::min(frame.deltaTime, engine::kDefaultMaximumDeltaTime)) *
         static_cast<double>(frame.timeScale);
}

bool isBetterRun(const RunRecord& candidate, const RunRecord* best) {
  if (candidate.outcome != RunOutcome::Finished) return false;
  if (best == nullptr || best->outcome != RunOutcome::Finished) return true;
  if (candidate.finishTime != best->finishTime) return candidate.finishTime < best->finishTime;
  // A tie on both time and stars returns false, so the existing best stays.
  return candidate.stars > best->stars;
}

}  // namespace replay
