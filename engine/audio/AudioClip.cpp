/*
 * Converts float samples to 16-bit PCM, at construction or once on first need, and sets made_ last
 * so that readers on other threads see the finished data.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)) {
  store(std::move(samples), channels);
  made_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, Maker maker)
    : name_(std::move(name)), maker_(std::move(maker)) {}

void AudioClip::store(std::vector<float> samples, int channels) const {
  channels_ = channels == 2 ? 2 : 1;
  // Integer division drops a partial frame: five stereo samples give two frames.
  frames_ = samples.size() / static_cast<std::size_t>(channels_);
  pcm_.resize(frames_ * static_cast<std::size_t>(channels_));
  for (std::size_t i = 0; i < pcm_.size(); ++i) {
    const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    pcm_[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
}

void AudioClip::makeNow() const {
  std::call_once(once_, [this] {
    Pcm pcm = maker_ ? maker_() : Pcm{};
    // Lets go of what the maker captured. If the maker throws, this is not reached and a later
    // call tries again.
    maker_ = nullptr;
    store(std::move(pcm.samples), pcm.channels);
    made_.store(true, std::memory_order_release);
  });
}

std::vector<float> AudioClip::samples() const {
  ensure();
  std::vector<float> out(pcm_.size());
  for (std::size_t i = 0; i < pcm_.size(); ++i) out[i] = static_cast<float>(pcm_[i]) / 32767.0f;
  return out;
}

}  // namespace engine
