/*
 * Keeps a play head in fractional clip frames, which play() and stop() rewind and AudioSystem
 * moves by calling advance(). A source registers itself on enabling and is not taken off the list
 * here: registered_ survives onDisable() until the system's pruning clears it, so switching off
 * and on between two prunings does not add it twice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // The play head counts frames of the old clip, so it is rewound before the swap.
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

void AudioSource::play() {
  if (!clip_ || clip_->frameCount() == 0 || !isActiveAndEnabled()) return;
  playing_ = true;
  position_ = 0;
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
}

float AudioSource::time() const {
  return static_cast<float>(position_ / static_cast<double>(AudioClip::kSampleRate));
}

void AudioSource::onEnable() {
  if (!registered_) {
    world().system<AudioSystem>().addSource(*this);
    registered_ = true;
  }
  if (playOnAwake_) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::advance(double seconds) {
  if (!playing_ || !clip_) return;
  const double length = static_cast<double>(clip_->frameCount());
  position_ += seconds * pitch_ * AudioClip::kSampleRate;
  if (loop_) {
    // The overshoot is kept: at length 100, position 103 becomes 3. play() refuses empty clips, so
    // length is not zero here.
    position_ = std::fmod(position_, length);
  } else if (position_ >= length - 0.5) {
    // Half a sample of tolerance keeps a clock made of float frame steps from leaving a clip
    // "playing" for one extra frame because of rounding.
    stop();
  }
}

}  // namespace engine
