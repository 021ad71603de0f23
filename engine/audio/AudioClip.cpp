#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1) {
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
  samples_.resize(frames_ * static_cast<std::size_t>(channels_));
  for (float& s : samples_)
    if (!std::isfinite(s)) s = 0.0f;
}

}  // namespace engine
