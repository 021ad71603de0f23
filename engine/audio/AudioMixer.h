#pragma once
// Sums the voices of the playing sources into interleaved stereo float samples and runs them
// through a soft limiter, so that any number of loud sources bends gently instead of clipping.
// Owned by the AudioSystem; its only state is the limiter's envelope, which carries from one
// block to the next so that the gain never jumps at block edges.
#include <cstddef>
#include <span>

namespace engine {

class AudioClip;

// One source's contribution to a block: where its play head is and how fast it moves.
struct MixVoice {
  const AudioClip* clip = nullptr;
  double position = 0;  // in clip frames
  double step = 1;      // clip frames per output frame (the pitch)
  float gain = 1;
  bool loop = false;
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  // Below this level the limiter passes the signal unchanged.
  static constexpr float kKnee = 0.75f;

  // Fills out (frames * 2 floats) with the sum of the voices, limited to ±1.
  void mix(std::span<const MixVoice> voices, std::span<float> out);
  // The limiter's present gain (1 when nothing was loud lately).
  float limiterGain() const;
  void reset() { envelope_ = 0; }

 private:
  float envelope_ = 0;
};

}  // namespace engine
