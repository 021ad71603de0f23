#pragma once
// A sound held in memory: 16-bit PCM at 44,100 Hz, one channel or two interleaved channels, with
// a name. A clip never changes once made; sources and the mixer share it through
// std::shared_ptr, so it stays alive for as long as anything still plays it.
//
// A clip can also be made on first need: built with a maker, it runs the maker once, on whichever
// thread first asks for its length or samples (or calls make(), as a loader thread does to have
// it ready ahead of time), so a program that never plays a sound never pays for making it. A clip
// whose length is declared with its maker answers its length without making itself: a headless
// run plays sources for their timing alone and never needs a sample.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  struct Pcm {
    std::vector<float> samples;
    int channels = 1;
  };
  using Maker = std::function<Pcm()>;

  // samples are interleaved when channels is 2. Channel counts other than 1 or 2 are taken as 1;
  // a trailing partial frame is dropped, non-finite samples become silence and the rest is held
  // to -1..1, so a bad buffer can never poison the mix.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1);
  // Made by `maker` on first need (see above).
  AudioClip(std::string name, Maker maker);
  // Made by `maker` on first need, with its length known ahead: `frames` frames of one channel.
  // What the maker makes is cut or padded with silence to that length, so the clip never turns
  // out longer or shorter than it said it was.
  AudioClip(std::string name, std::size_t frames, Maker maker);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const {
    if (!declared_) ensure();
    return channels_;
  }
  int sampleRate() const { return kSampleRate; }
  std::size_t frameCount() const {
    if (!declared_) ensure();
    return frames_;
  }
  // Seconds.
  float length() const {
    return static_cast<float>(static_cast<double>(frameCount()) / kSampleRate);
  }
  // Every sample as a float (a copy: the clip holds 16-bit samples).
  std::vector<float> samples() const;
  // The sample of a frame on one channel; a mono clip answers the same for both channels.
  float sample(std::size_t frame, int channel) const {
    ensure();
    return static_cast<float>(pcm_[frame * static_cast<std::size_t>(channels_) +
                                   (channels_ == 2 && channel > 0 ? 1 : 0)]) *
           (1.0f / 32767.0f);
  }
  // Makes the clip now if it is made on first need and not made yet.
  void make() const { ensure(); }
  bool made() const { return made_.load(std::memory_order_acquire); }
  // Made, and the maker made exactly the declared length (always true of an undeclared clip).
  bool madeAsDeclared() const { return made() && madeAsDeclared_; }
  // Bytes of sound held (0 while not made).
  std::size_t bytes() const { return made() ? pcm_.size() * sizeof(int16_t) : 0; }

 private:
  void ensure() const {
    if (!made_.load(std::memory_order_acquire)) makeNow();
  }
  void makeNow() const;
  void store(std::vector<float> samples, int channels) const;

  std::string name_;
  // Set once (by the constructor or the maker), then only read.
  mutable std::vector<int16_t> pcm_;
  mutable int channels_ = 1;
  mutable std::size_t frames_ = 0;
  mutable Maker maker_;
  bool declared_ = false;  // frames_ and channels_ were given ahead of the samples
  mutable bool madeAsDeclared_ = true;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
};

}  // namespace engine
