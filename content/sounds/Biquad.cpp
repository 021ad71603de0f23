/*
 * Turns a filter type, frequency and resonance into the five coefficients that process() applies
 * to each sample. The two history values are left alone, so a sweep can call set() mid-signal.
 */
#include "content/sounds/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace content::sounds {

void Biquad::set(Type type, double frequency, double q) {
  const double rate = engine::AudioClip::kSampleRate;
  // The limits keep w between 0 and 0.9 pi, so sin(w) and alpha stay positive and a0 is above 1.
  const double f = std::clamp(frequency, 5.0, rate * 0.45);
  const double w = 2.0 * std::numbers::pi * f / rate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  const double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1.0 - cw) / 2.0;
      b1 = 1.0 - cw;
      b2 = b0;
      break;
    case Type::HighPass:
      b0 = (1.0 + cw) / 2.0;
      b1 = -(1.0 + cw);
      b2 = b0;
      break;
    case Type::BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0 * cw / a0;
  a2_ = (1.0 - alpha) / a0;
}

}  // namespace content::sounds
