#pragma once
// A mono sample buffer at the game's sample rate that a sound is built in, with the finishing
// steps every clip goes through (DC removal, fades, loop folding, level normalising) and the
// conversion into an engine::AudioClip. The buffer is owned by whoever builds the sound.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::sounds {

class Signal {
 public:
  static constexpr double kRate = engine::AudioClip::kSampleRate;

  explicit Signal(std::size_t frames = 0) : data_(frames, 0.0f) {}
  static Signal ofSeconds(double seconds) { return Signal(framesFor(seconds)); }
  static std::size_t framesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
  }

  std::size_t size() const { return data_.size(); }
  float& operator[](std::size_t i) { return data_[i]; }
  float operator[](std::size_t i) const { return data_[i]; }
  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }

  // Adds other starting at offset; what runs past the end is dropped, or, with wrap, comes
  // round to the beginning (a loop's notes ring on across the loop point).
  void mixIn(const Signal& other, std::size_t offset, float gain = 1.0f, bool wrap = false);

  float peak() const;
  double rms() const;
  double mean() const;
  void scale(float gain);
  void normalisePeak(float target);
  // Gentle saturation: linear to the knee, then a tanh curve up to the ceiling.
  void softLimit(float knee, float ceiling);

  // One-shots: a high-pass at a few Hz takes out offset without touching the start.
  void blockDc();
  // Loops: subtracting the mean keeps the buffer periodic.
  void subtractMean();
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  // For a buffer rendered loopFrames + a tail: folds the tail over the beginning with a
  // crossfade and keeps loopFrames, so that the last sample runs straight on into the first.
  void foldLoop(std::size_t loopFrames);

  std::shared_ptr<const engine::AudioClip> toClip(std::string name) const;

 private:
  std::vector<float> data_;
};

}  // namespace content::sounds
