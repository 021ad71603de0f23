/*
 * Stores the running distance at each point of a polyline, so that pointAt can find the segment
 * for a share of the total length by binary search and blend between its two ends.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> points) : points_(std::move(points)) {
  cumulative_.reserve(points_.size());
  float sum = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) sum += glm::length(points_[i] - points_[i - 1]);
    cumulative_.push_back(sum);
  }
}

glm::vec3 TweenPath::pointAt(float fraction) const {
  if (points_.empty()) return glm::vec3(0.0f);
  const float total = length();
  if (!(total > 0)) return points_.front();
  if (!(fraction > 0)) return points_.front();  // also NaN
  if (fraction >= 1) return points_.back();
  // With points at x = 0, 3 and 4 the distances are 0, 3 and 4. Fraction 0.5 gives target 2, the
  // search stops at index 1, and local 2/3 gives x = 2.
  const float target = fraction * total;
  // First point whose distance reaches the target; the segment ends there.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
  std::size_t end = static_cast<std::size_t>(it - cumulative_.begin());
  if (end == 0) return points_.front();
  if (end >= points_.size()) return points_.back();
  const float segment = cumulative_[end] - cumulative_[end - 1];
  if (!(segment > 0)) return points_[end];
  const float local = (target - cumulative_[end - 1]) / segment;
  return glm::mix(points_[end - 1], points_[end], local);
}

}  // namespace engine
