#pragma once
// Samples the live bike into a ghost track while a run is ridden: each part that moves on its
// own (the frame, the wheels, the rider's limbs: the parts with a rigid body) about thirty times
// a second of the level clock. The run recorder owns one; it holds the track being sampled and
// the live bike's parts it last looked up (a respawned bike is looked up afresh).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "replay/GhostTrack.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace replay {

class GhostSampler {
 public:
  // Starts a fresh track.
  void begin();
  // Samples `bike` (the live bike's root, or null) at level clock `clock` when a sample is due:
  // the clock has moved on by a thirtieth of a second, or `force` (the run's last frame). While
  // the clock has not started, the first sample follows the bike as it settles.
  void sample(const engine::SceneObject* bike, float clock, bool force = false);
  const GhostTrack& track() const { return track_; }
  GhostTrack& track() { return track_; }

 private:
  void lookUp(const engine::SceneObject& bike);

  GhostTrack track_;
  uint64_t bikeId_ = 0;
  std::vector<engine::Ref<engine::Transform>> live_;
};

}  // namespace replay
