/*
 * Starting a clip rewinds the clock and resolves its track paths to transforms; each advance then
 * moves the clock, wraps it into clip time and writes the sampled pose. The playing clip is held
 * as an index into clips_, with -1 for none, and stays valid because clips are appended or
 * replaced in place but never removed. During a cross-fade the samples are mixed with poses
 * captured when the fade began.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// Bindings and fade poses are left out because they refer to the source object's transforms; the
// copy resolves its own when a clip starts.
Animation::Animation(const Animation& other)
    : Component(other), playOnEnable(other.playOnEnable), clips_(other.clips_) {}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  const int existing = findClip(clip->name());
  if (existing >= 0) {
    // Replacing a clip of the same name drops any speed set through setSpeed. If it is the playing
    // one, its time carries on, but the bindings must be rebuilt for the new tracks.
    clips_[existing] = ClipState{clip, clip->speed};
    if (existing == current_) bind();
    return;
  }
  clips_.push_back(ClipState{clip, clip->speed});
}

int Animation::findClip(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].clip->name() == name) return static_cast<int>(i);
  return -1;
}

bool Animation::hasClip(std::string_view name) const {
  return findClip(name) >= 0;
}

std::vector<std::string> Animation::clipNames() const {
  std::vector<std::string> names;
  for (const ClipState& s : clips_) names.push_back(s.clip->name());
  return names;
}

bool Animation::play(std::string_view name) {
  const int i = findClip(name);
  if (i < 0) return false;
  start(i, 0.0f);
  return true;
}

bool Animation::crossFade(std::string_view name, float seconds) {
  const int i = findClip(name);
  if (i < 0) return false;
  start(i, seconds);
  return true;
}

void Animation::start(int index, float fadeSeconds) {
  current_ = index;
  time_ = 0;
  // Binding comes before the capture below, which takes its poses from the new clip's targets.
  bind();
  fadeFrom_.clear();
  fadeElapsed_ = 0;
  fadeDuration_ = std::max(0.0f, fadeSeconds);
  if (fadeDuration_ > 0)
    for (const Binding& b : bindings_)
      if (Transform* t = b.target.get())
        fadeFrom_.push_back({t, t->localPosition(), t->localRotation()});
}

void Animation::stop() {
  current_ = -1;
  fadeFrom_.clear();
}

bool Animation::isPlaying(std::string_view name) const {
  return current_ >= 0 && clips_[current_].clip->name() == name;
}

std::string_view Animation::playingClip() const {
  return current_ >= 0 ? std::string_view(clips_[current_].clip->name()) : std::string_view();
}

void Animation::setSpeed(std::string_view name, float s) {
  const int i = findClip(name);
  if (i >= 0) clips_[i].speed = s;
}

float Animation::speed(std::string_view name) const {
  const int i = findClip(name);
  return i >= 0 ? clips_[i].speed : 0.0f;
}

void Animation::bind() {
  bindings_.clear();
  boundTracks_ = 0;
  if (current_ < 0) return;
  const std::vector<BoneTrack>& tracks = clips_[current_].clip->tracks();
  boundTracks_ = tracks.size();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const BoneTrack& track = tracks[i];
    Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
    // A bone missing from the model is skipped: the rest of the clip still plays.
    if (target) bindings_.push_back({i, target, true});
  }
}

void Animation::apply(float clipTime) {
  const float w = fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
  const std::vector<BoneTrack>& tracks = clips_[current_].clip->tracks();
  // Tracks added since the last bind have no binding yet, so a changed count resolves all paths
  // again.
  if (tracks.size() != boundTracks_) bind();
  for (const Binding& b : bindings_) {
    Transform* t = b.target.get();
    if (!t) continue;
    const BoneTrack& track = tracks[b.track];
    auto pos = track.samplePosition(clipTime);
    auto rot = track.sampleRotation(clipTime);
    // With 0.1 s elapsed of a 0.4 s fade, w is 0.25: a quarter clip, three quarters captured pose.
    // A bone without a captured pose takes the clip's value directly.
    if (w < 1.0f) {
      for (const FadePose& f : fadeFrom_)
        if (f.target.get() == t) {
          if (pos) pos = glm::mix(f.position, *pos, w);
          if (rot) rot = glm::normalize(glm::slerp(f.rotation, *rot, w));
          break;
        }
    }
    if (pos) t->setLocalPosition(*pos);
    if (rot) t->setLocalRotation(*rot);
  }
}

void Animation::advance(float dt) {
  if (current_ < 0) return;
  const ClipState& state = clips_[current_];
  time_ += dt * state.speed;
  // Fade time ignores the clip speed: at speed 2, a dt of 0.5 moves the clip by 1 s but the fade
  // by 0.5 s.
  fadeElapsed_ += dt;
  const AnimationClip& clip = *state.clip;
  // A negative speed ends a Once clip when its time drops below zero.
  const bool ended = clip.wrap == WrapMode::Once && (time_ >= clip.length() || time_ < 0);
  apply(clip.wrapTime(time_));
  // Stopping comes after apply, which needs current_ and leaves the bones on the clip's end pose.
  if (ended) stop();
}

void Animation::onEnable() {
  world().system<AnimationSystem>().add(this);
  if (!playOnEnable.empty()) play(playOnEnable);
}

void Animation::onDisable() {
  // The clip and its time are kept, so with playOnEnable empty, playback resumes from here on the
  // next enable.
  if (auto* s = world().findSystem<AnimationSystem>()) s->remove(this);
}

}  // namespace engine
