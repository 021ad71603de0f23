#pragma once
// One named clip: keyframed local positions and rotations for named child transforms (the
// rider's bones), addressed by their path below the animated object ("Hips/Spine/Head"; "" is
// the object itself). Keys are linearly interpolated (rotations spherically). Clips are shared
// between the copies of a template (std::shared_ptr<const AnimationClip>); the playback speed a
// copy uses lives in its Animation, starting from the clip's speed.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Once: plays to the end and stops (the last pose stays). Loop: repeats. PingPong: forth and
// back. ClampForever: holds the last pose and keeps counting as playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct PositionKey {
  float time = 0;
  glm::vec3 value{0.0f};
};
struct RotationKey {
  float time = 0;
  glm::quat value{1, 0, 0, 0};
};

struct BoneTrack {
  std::string path;
  std::vector<PositionKey> positions;  // sorted by time
  std::vector<RotationKey> rotations;  // sorted by time

  // Value at a time, clamped to the first and last key; nullopt when there are no keys.
  std::optional<glm::vec3> samplePosition(float t) const;
  std::optional<glm::quat> sampleRotation(float t) const;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once, float speed = 1.0f)
      : wrap(wrap), speed(speed), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Keys are kept sorted; a key at the time of an existing one replaces it.
  void addPositionKey(const std::string& path, float time, glm::vec3 position);
  void addRotationKey(const std::string& path, float time, glm::quat rotation);
  // Euler degrees in the game's order (z, then x, then y).
  void addEulerKey(const std::string& path, float time, glm::vec3 eulerDegrees);
  const std::vector<BoneTrack>& tracks() const { return tracks_; }
  const BoneTrack* track(const std::string& path) const;
  // Time of the last key.
  float length() const { return length_; }

  // Maps a playing time to the time inside the clip by the wrap mode.
  float wrapTime(float t) const;
  // The time at which a Once clip ends.
  bool finishedAt(float t) const { return wrap == WrapMode::Once && t >= length_; }

  WrapMode wrap = WrapMode::Once;
  float speed = 1.0f;

 private:
  BoneTrack& trackFor(const std::string& path);
  std::string name_;
  std::vector<BoneTrack> tracks_;
  float length_ = 0;
};

}  // namespace engine
