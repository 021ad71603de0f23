/*
 * Stores keys per bone path in time order and samples them by finding the two keys around a time
 * and blending between them. Adding a key also extends the clip length, which wrapTime uses to
 * fold a running clock into the range the tracks are sampled over.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {

namespace {

template <class Key>
void insertKey(std::vector<Key>& keys, Key key) {
  // Finds the first key not earlier than the new one, so inserting there keeps the order that
  // locate's binary search relies on.
  auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                             [](const Key& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == key.time)
    *it = key;
  else
    keys.insert(it, key);
}

// Index of the last key at or before t, and the blend factor towards the next one.
template <class Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float t) {
  // Needs at least one key; the samplers check for that first. Both ends return factor 0, which
  // keeps the samplers from reading a key past the last.
  if (t <= keys.front().time) return {0, 0.0f};
  if (t >= keys.back().time) return {keys.size() - 1, 0.0f};
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float time, const Key& k) { return time < k.time; });
  // With keys at 0, 1 and 3 and t = 2, upper_bound finds the key at 3, so i is 1 and the factor is
  // (2 - 1) / 2 = 0.5.
  const std::size_t i = static_cast<std::size_t>(it - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}

}  // namespace

std::optional<glm::vec3> BoneTrack::samplePosition(float t) const {
  if (positions.empty()) return std::nullopt;
  auto [i, f] = locate(positions, t);
  if (f <= 0) return positions[i].value;
  return glm::mix(positions[i].value, positions[i + 1].value, f);
}

std::optional<glm::quat> BoneTrack::sampleRotation(float t) const {
  if (rotations.empty()) return std::nullopt;
  auto [i, f] = locate(rotations, t);
  if (f <= 0) return rotations[i].value;
  return glm::normalize(glm::slerp(rotations[i].value, rotations[i + 1].value, f));
}

BoneTrack& AnimationClip::trackFor(const std::string& path) {
  for (BoneTrack& t : tracks_)
    if (t.path == path) return t;
  // Appending can move the existing tracks, so a returned reference holds only until the next new
  // path is added.
  tracks_.push_back(BoneTrack{path, {}, {}});
  return tracks_.back();
}

void AnimationClip::addPositionKey(const std::string& path, float time, glm::vec3 position) {
  insertKey(trackFor(path).positions, PositionKey{time, position});
  length_ = std::max(length_, time);
}

void AnimationClip::addRotationKey(const std::string& path, float time, glm::quat rotation) {
  insertKey(trackFor(path).rotations, RotationKey{time, glm::normalize(rotation)});
  length_ = std::max(length_, time);
}

void AnimationClip::addEulerKey(const std::string& path, float time, glm::vec3 eulerDegrees) {
  addRotationKey(path, time, quatFromEuler(eulerDegrees));
}

const BoneTrack* AnimationClip::track(const std::string& path) const {
  for (const BoneTrack& t : tracks_)
    if (t.path == path) return &t;
  return nullptr;
}

float AnimationClip::wrapTime(float t) const {
  if (length_ <= 0) return 0;
  switch (wrap) {
    case WrapMode::Loop: {
      float r = std::fmod(t, length_);
      // fmod keeps the sign of t: with length 2, -0.5 becomes 1.5, so reverse playback loops too.
      return r < 0 ? r + length_ : r;
    }
    case WrapMode::PingPong: {
      float r = std::fmod(std::fabs(t), 2 * length_);
      // With length 2 the full cycle is 4, so t = 3 is on the way back and gives 1.
      return r > length_ ? 2 * length_ - r : r;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(t, 0.0f, length_);
}

}  // namespace engine
