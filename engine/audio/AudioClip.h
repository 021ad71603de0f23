#pragma once
// A sound held in memory: float PCM at 44,100 Hz, one channel or two interleaved channels, with a
// name. A clip never changes once built; sources and the mixer share it through std::shared_ptr,
// so it stays alive for as long as anything still plays it.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // samples are interleaved when channels is 2. Channel counts other than 1 or 2 are taken as 1;
  // a trailing partial frame is dropped and non-finite samples become silence, so a bad buffer
  // can never poison the mix.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return kSampleRate; }
  std::size_t frameCount() const { return frames_; }
  // Seconds.
  float length() const { return static_cast<float>(static_cast<double>(frames_) / kSampleRate); }
  const std::vector<float>& samples() const { return samples_; }
  // The sample of a frame on one channel; a mono clip answers the same for both channels.
  float sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) +
                    (channels_ == 2 && channel > 0 ? 1 : 0)];
  }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  std::size_t frames_ = 0;
};

}  // namespace engine
