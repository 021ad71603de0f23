/*
 * Times frames in batches after a warm-up and moves at most one level per batch by the median,
 * until a batch changes nothing or the changes run out.
 */
#include "engine/render/AutoQuality.h"

#include <algorithm>

namespace engine {

namespace {

RenderQuality above(RenderQuality q) {
  return q == RenderQuality::Low ? RenderQuality::Medium : RenderQuality::High;
}

RenderQuality below(RenderQuality q) {
  return q == RenderQuality::High ? RenderQuality::Medium : RenderQuality::Low;
}

}  // namespace

void AutoQuality::start(RenderQuality level) {
  level_ = level == RenderQuality::Auto ? RenderQuality::High : level;
  ceiling_ = RenderQuality::High;
  changes_ = 0;
  settled_ = false;
  restart();
}

void AutoQuality::restart() {
  samples_.clear();
  skipped_ = 0;
}

RenderQuality AutoQuality::addFrame(double ms) {
  if (settled_) return level_;
  if (skipped_ < kSkippedFrames) {
    ++skipped_;
    return level_;
  }
  samples_.push_back(ms);
  if (static_cast<int>(samples_.size()) < kMeasuredFrames) return level_;
  // Middle of 45 times (index 22), so a few stalled frames cannot sway the choice as they would an
  // average.
  std::nth_element(samples_.begin(), samples_.begin() + kMeasuredFrames / 2, samples_.end());
  const double median = samples_[kMeasuredFrames / 2];
  RenderQuality next = level_;
  // The limits are about 14.2 and 4.2 ms: at High, a 15 ms median gives Medium and bars High until
  // the next start.
  if (median > kBudgetMs * kDropAbove && level_ != RenderQuality::Low) {
    next = below(level_);
    ceiling_ = next;
  } else if (median < kBudgetMs * kClimbBelow && level_ != ceiling_) {
    next = above(level_);
  }
  // The third change settles at once, so its new level is never measured.
  if (next == level_ || ++changes_ >= kMostChanges) settled_ = true;
  level_ = next;
  restart();
  return level_;
}

}  // namespace engine
