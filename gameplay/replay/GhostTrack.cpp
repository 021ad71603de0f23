#include "replay/GhostTrack.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "replay/RunRecord.h"

namespace replay {
namespace {

// Normalised blend of two rotations the short way round: close enough to a slerp between
// samples a thirtieth of a second apart, and never undefined.
glm::quat blend(glm::quat a, glm::quat b, float t) {
  if (glm::dot(a, b) < 0.0f) b = -b;
  const glm::quat q = a * (1.0f - t) + b * t;
  const float len = glm::length(q);
  return len > 1e-6f ? q / len : a;
}

}  // namespace

bool GhostTrack::poseAt(float clock, std::vector<GhostPose>& out) const {
  if (empty() || poses.size() != clocks.size() * parts.size()) return false;
  if (!(clock >= clocks.front()) || clock > clocks.back()) return false;
  const size_t n = parts.size();
  out.resize(n);
  // The first sample after the clock; the one before it is where the ghost comes from.
  const size_t next =
      static_cast<size_t>(std::upper_bound(clocks.begin(), clocks.end(), clock) - clocks.begin());
  if (next >= clocks.size()) {
    std::copy_n(sample(clocks.size() - 1), n, out.begin());
    return true;
  }
  const size_t prev = next - 1;  // next > 0: clock >= clocks.front()
  const GhostPose* a = sample(prev);
  const GhostPose* b = sample(next);
  const float span = clocks[next] - clocks[prev];
  float t = span > 0.0f ? (clock - clocks[prev]) / span : 1.0f;
  // A respawn between the samples: the ghost jumps to the nearer one instead of sliding.
  if (glm::distance(a[0].position, b[0].position) > kJumpDistance) t = t < 0.5f ? 0.0f : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    out[i].position = glm::mix(a[i].position, b[i].position, t);
    out[i].rotation = blend(a[i].rotation, b[i].rotation, t);
  }
  return true;
}

void GhostTrack::takeIdentityOf(const RunRecord& run) {
  level = run.level;
  rider = run.rider;
  seed = run.seed;
  runFrames = static_cast<uint32_t>(run.frames.size());
  finishTime = run.finishTime;
}

bool GhostTrack::belongsTo(const RunRecord& run) const {
  return level == run.level && rider == run.rider && seed == run.seed &&
         runFrames == run.frames.size() && finishTime == run.finishTime;
}

}  // namespace replay
