#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// The envelope falls back over about a quarter second after a loud passage: slow enough that
// the gain does not flutter with the waveform, quick enough that a crash does not duck the
// music for long.
const float kRelease = static_cast<float>(std::exp(-1.0 / (0.25 * AudioClip::kSampleRate)));

// Linear below the knee, then a tanh curve that meets it with slope 1 and never reaches 1.
float softClip(float x) {
  if (!std::isfinite(x)) return 0.0f;
  const float a = std::fabs(x);
  if (a <= AudioMixer::kKnee) return x;
  const float room = 1.0f - AudioMixer::kKnee;
  const float y = AudioMixer::kKnee + room * std::tanh((a - AudioMixer::kKnee) / room);
  return x < 0 ? -y : y;
}

// Adds one voice into the block; linear interpolation between clip frames.
void addVoice(const MixVoice& v, std::span<float> out, std::size_t frames) {
  const AudioClip& clip = *v.clip;
  const std::size_t n = clip.frameCount();
  if (n == 0 || v.gain == 0.0f) return;
  const double length = static_cast<double>(n);
  double pos = v.position;
  for (std::size_t i = 0; i < frames; ++i) {
    if (pos >= length) {
      if (!v.loop) return;
      pos = std::fmod(pos, length);
    }
    const std::size_t a = static_cast<std::size_t>(pos);
    std::size_t b = a + 1;
    if (b >= n) b = v.loop ? 0 : a;
    const float t = static_cast<float>(pos - static_cast<double>(a));
    for (int c = 0; c < AudioMixer::kChannels; ++c) {
      const float s0 = clip.sample(a, c);
      const float s1 = clip.sample(b, c);
      out[i * AudioMixer::kChannels + static_cast<std::size_t>(c)] += v.gain * (s0 + (s1 - s0) * t);
    }
    pos += v.step;
  }
}

}  // namespace

void AudioMixer::mix(std::span<const MixVoice> voices, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::size_t frames = out.size() / kChannels;
  for (const MixVoice& v : voices)
    if (v.clip) addVoice(v, out, frames);

  // Peak envelope with instant attack: the gain brings the loudest recent peak down to full
  // scale, and the soft clip rounds off whatever lies between the knee and full scale.
  for (std::size_t i = 0; i < frames; ++i) {
    float& l = out[i * kChannels];
    float& r = out[i * kChannels + 1];
    if (!std::isfinite(l)) l = 0.0f;
    if (!std::isfinite(r)) r = 0.0f;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    envelope_ = std::max(peak, envelope_ * kRelease);
    const float gain = envelope_ > 1.0f ? 1.0f / envelope_ : 1.0f;
    l = softClip(l * gain);
    r = softClip(r * gain);
  }
}

float AudioMixer::limiterGain() const {
  return envelope_ > 1.0f ? 1.0f / envelope_ : 1.0f;
}

}  // namespace engine
