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

AudioClip::AudioClip(std::string name, std::size_t frames, Maker maker)
    : name_(std::move(name)), frames_(frames), maker_(std::move(maker)), declared_(true) {}

void AudioClip::store(std::vector<float> samples, int channels) const {
  if (declared_) {
    // The declared shape wins: one channel of the declared length.
    madeAsDeclared_ = channels != 2 && samples.size() == frames_;
    if (channels == 2) {
      std::vector<float> mono(samples.size() / 2);
      for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (samples[2 * i] + samples[2 * i + 1]);
      samples = std::move(mono);
    }
    samples.resize(frames_, 0.0f);
  } else {
    // Only an undeclared clip learns its shape here; a declared one is read by other threads
    // while it is being made, so its shape is never written again.
    channels_ = channels == 2 ? 2 : 1;
    frames_ = samples.size() / static_cast<std::size_t>(channels_);
  }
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
