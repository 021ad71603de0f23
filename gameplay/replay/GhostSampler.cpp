/*
 * Builds a ghost track frame by frame from the world poses of the bike's parts. After begin()
 * empties the track, sample() decides by the level clock whether to append one clock and one pose
 * per part. The first lookup fixes the part list; later ones bind the same paths to a new bike, so
 * every sample has the same number of poses.
 */
#include "replay/GhostSampler.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace replay {
namespace {

// Goes depth first, so a parent is listed before its children. An object without a body is not
// listed, but its children are still searched.
void collectParts(const engine::SceneObject& object, const std::string& path,
                  std::vector<std::string>& out) {
  for (const engine::Transform* child : object.transform().children()) {
    const engine::SceneObject& o = child->gameObject();
    const std::string p = path.empty() ? o.name() : path + "/" + o.name();
    if (o.getComponent<engine::RigidBody>() && out.size() < GhostTrack::kMaxParts &&
        p.size() <= GhostTrack::kMaxPathLength) {
      out.push_back(p);
    }
    collectParts(o, p, out);
  }
}

}  // namespace

void GhostSampler::begin() {
  track_ = GhostTrack{};
  bikeId_ = 0;
  live_.clear();
}

void GhostSampler::lookUp(const engine::SceneObject& bike) {
  // Filled once per track: a different list after a respawn would break the layout that
  // GhostTrack::sample() indexes by.
  if (track_.parts.empty()) collectParts(bike, {}, track_.parts);
  bikeId_ = bike.id();
  live_.clear();
  for (const std::string& path : track_.parts) {
    engine::SceneObject* part = bike.find(path);
    live_.emplace_back(part ? &part->transform() : nullptr);
  }
}

void GhostSampler::sample(const engine::SceneObject* bike, float clock, bool force) {
  // The negated test turns away a NaN clock as well as a negative one.
  if (!bike || !(clock >= 0.0f)) return;
  if (track_.sampleCount() >= GhostTrack::kMaxSamples) return;
  // The 0.999 absorbs rounding: two frames of 1/60 s may add up to a hair under 1/30 s and still
  // count.
  const bool due = track_.clocks.empty() ||
                   clock >= track_.clocks.back() + 0.999f / GhostTrack::kSampleRate ||
                   (force && clock > track_.clocks.back());
  // Before the first throttle the clock stands at its start: the first sample keeps up.
  const bool settling = track_.sampleCount() == 1 && clock == track_.clocks.back() && clock == 0.0f;
  if (!due && !settling) return;
  if (bike->id() != bikeId_ || live_.empty()) lookUp(*bike);
  if (track_.parts.empty()) return;
  // The clock and its poses go together, keeping both arrays in step.
  if (settling) {
    track_.clocks.pop_back();
    track_.poses.resize(track_.poses.size() - track_.parts.size());
  }
  const GhostPose* previous = track_.empty() ? nullptr : track_.sample(track_.sampleCount() - 1);
  std::vector<GhostPose> poses(track_.parts.size());
  for (size_t i = 0; i < live_.size(); ++i) {
    if (const engine::Transform* part = live_[i].get()) {
      poses[i] = {part->position(), part->rotation()};
    } else if (previous) {
      poses[i] = previous[i];  // a part the respawned bike lacks stays where it was
    }
  }
  track_.clocks.push_back(clock);
  track_.poses.insert(track_.poses.end(), poses.begin(), poses.end());
}

}  // namespace replay
