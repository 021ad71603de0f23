#include "content/sounds/FireworksSound.h"

#include "content/sounds/Signal.h"
#include "content/sounds/SoundLibrary.h"
#include "content/sounds/SynthVoices.h"

namespace content::sounds {

Signal fireworksFountain() {
  using V = SynthVoices;
  const double length = 1.6;
  Signal s = Signal::ofSeconds(length);
  Noise n(0xf17e0001u);
  // The whoosh of the lighting: noise swept up through a band.
  V::NoiseBurst whoosh;
  whoosh.duration = 0.35;
  whoosh.amplitude = 0.6f;
  whoosh.envelope = {0.08, 0.2, 0.1};
  whoosh.filter = Biquad::Type::BandPass;
  whoosh.frequency = 500;
  whoosh.endFrequency = 3500;
  whoosh.q = 1.2;
  V::addNoise(s, n, whoosh);
  // The fountain's hiss, steady and bright, dying off at the end of the clip.
  V::NoiseBurst hiss;
  hiss.start = 0.1;
  hiss.duration = length - 0.1;
  hiss.amplitude = 0.32f;
  hiss.envelope = {0.15, 0, 0.5};
  hiss.filter = Biquad::Type::HighPass;
  hiss.frequency = 2500;
  hiss.lowPass = 9000;
  V::addNoise(s, n, hiss);
  // Crackles: short, sharp bursts at random moments, some louder than others.
  for (int i = 0; i < 34; ++i) {
    V::NoiseBurst crack;
    crack.start = 0.15 + (length - 0.35) * 0.5 * (n.next() + 1.0);
    crack.duration = 0.012 + 0.01 * (n.next() + 1.0);
    crack.amplitude = 0.35f + 0.3f * n.next();
    crack.envelope = {0.0005, 0.004, 0.003};
    crack.filter = Biquad::Type::BandPass;
    crack.frequency = 1800 + 1500 * (n.next() + 1.0);
    crack.q = 1.5;
    V::addNoise(s, n, crack);
  }
  s.blockDc();
  s.fadeIn(0.001);
  s.fadeOut(0.2);
  s.normalisePeak(SoundLibrary::kEffectPeak);
  if (s.rms() > SoundLibrary::kEffectMaxRms)
    s.scale(static_cast<float>(SoundLibrary::kEffectMaxRms / s.rms()));
  return s;
}

std::shared_ptr<const engine::AudioClip> fireworksSound() {
  return soundLibrary().find("fireworks_fountain");
}

}  // namespace content::sounds
