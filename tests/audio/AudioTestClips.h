#pragma once
// Small clips with known contents for the audio tests.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// A sine of the given amplitude at 441 Hz: exactly 100 samples per period.
inline std::shared_ptr<const engine::AudioClip> sineClip(double seconds, float amplitude = 0.5f,
                                                         std::string name = "sine") {
  const auto n = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate + 0.5);
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i)
    s[i] = amplitude *
           static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / 100.0));
  return std::make_shared<const engine::AudioClip>(std::move(name), std::move(s));
}

// Full-scale square wave: the loudest thing a clip can hold.
inline std::shared_ptr<const engine::AudioClip> squareClip(double seconds) {
  const auto n = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate + 0.5);
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = (i / 50) % 2 ? -1.0f : 1.0f;
  return std::make_shared<const engine::AudioClip>("square", std::move(s));
}

}  // namespace audio_test
