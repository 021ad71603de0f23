#pragma once
// Seeded white noise for the synthesized sounds: the same seed gives the same samples on every
// machine and every run, so the clips (and the WAV files written from them) never change by
// accident. Each sound owns its generator.
#include <cstdint>

namespace content::sounds {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  // Uniform in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }
  // Uniform in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * 0.5f * (next() + 1.0f); }

 private:
  uint32_t state_;
};

}  // namespace content::sounds
