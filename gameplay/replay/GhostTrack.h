#pragma once
// The ghost of a run: where the parts of the bike and its rider were, sampled about thirty
// times a second of the level clock while the run was ridden. Kept beside the level's best run
// so that a later ride can show a pale copy of the bike following it, in step with its own
// clock, without riding the run again. Plain data: the sampler fills it, GhostFile stores it,
// GhostRider reads it.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace replay {

struct RunRecord;

// Where one part is, in the world.
struct GhostPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const GhostPose&, const GhostPose&) = default;
};

class GhostTrack {
 public:
  static constexpr float kSampleRate = 30.0f;
  static constexpr size_t kMaxParts = 64;
  static constexpr size_t kMaxPathLength = 200;
  // Half an hour of level clock: longer runs are not kept as ghosts.
  static constexpr size_t kMaxSamples = 30 * 60 * 30;
  // Between two samples the frame moving further than this is a respawn: no blending across it.
  static constexpr float kJumpDistance = 2.5f;

  // The run it was sampled from, so that it is only shown with that run.
  int level = 0;
  int rider = 0;  // who rode it: the ghost wears that rider's jacket or not
  uint64_t seed = 0;
  uint32_t runFrames = 0;
  float finishTime = 0.0f;

  // Paths of the sampled parts below the bike's root ("Body", "Body/GrimRider/Hips", ...),
  // parents before their children. The first is the frame.
  std::vector<std::string> parts;
  // Level clock of each sample, rising.
  std::vector<float> clocks;
  // parts.size() poses per sample.
  std::vector<GhostPose> poses;

  size_t sampleCount() const { return clocks.size(); }
  bool empty() const { return clocks.empty() || parts.empty(); }
  float endClock() const { return clocks.empty() ? 0.0f : clocks.back(); }
  const GhostPose* sample(size_t index) const { return &poses[index * parts.size()]; }

  // The poses of every part at `clock`, blended between the samples around it. False (and
  // `out` untouched) outside the track.
  bool poseAt(float clock, std::vector<GhostPose>& out) const;

  // Marks the track as the ghost of `run`, and tells whether it is.
  void takeIdentityOf(const RunRecord& run);
  bool belongsTo(const RunRecord& run) const;

  friend bool operator==(const GhostTrack&, const GhostTrack&) = default;
};

}  // namespace replay
