#include "content/sounds/SynthVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t offsetOf(double seconds) { return Signal::framesFor(std::max(0.0, seconds)); }
}  // namespace

double SynthVoices::midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double SynthVoices::envelopeAt(const Envelope& e, double t, double duration) {
  if (t < 0 || t >= duration) return 0;
  double v = e.attack > 0 && t < e.attack ? t / e.attack : 1.0;
  if (e.decay > 0 && t > e.attack) v *= std::exp(-(t - e.attack) / e.decay);
  const double untilEnd = duration - t;
  if (e.release > 0 && untilEnd < e.release) v *= untilEnd / e.release;
  return v;
}

void SynthVoices::addTone(Signal& out, const Tone& tone, bool wrap) {
  Signal note = Signal::ofSeconds(tone.duration);
  const double rate = Signal::kRate;
  double phase = 0;  // in cycles of the fundamental
  const bool glides = tone.endFrequency > 0 && tone.glideTime > 0;
  const double glideRatio = glides ? tone.endFrequency / tone.frequency : 1.0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double f = tone.frequency;
    if (glides) f *= std::pow(glideRatio, std::min(t / tone.glideTime, 1.0));
    if (tone.vibratoDepth > 0) f *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
    phase += f / rate;
    const double env = envelopeAt(tone.envelope, t, tone.duration);
    if (env == 0) continue;
    double s = 0;
    for (const Partial& p : tone.partials) {
      if (p.ratio * f >= rate * 0.45) continue;  // nothing above what the rate can carry
      double a = p.amplitude;
      if (p.decayScale != 1 && tone.envelope.decay > 0 && t > tone.envelope.attack)
        a *= std::exp(-(t - tone.envelope.attack) * (p.decayScale - 1.0) / tone.envelope.decay);
      s += a * std::sin(kTwoPi * std::fmod(phase * p.ratio, 1.0));
    }
    note[i] = static_cast<float>(tone.amplitude * env * s);
  }
  out.mixIn(note, offsetOf(tone.start), 1.0f, wrap);
}

void SynthVoices::addNoise(Signal& out, Noise& noise, const NoiseBurst& burst, bool wrap) {
  Signal note = Signal::ofSeconds(burst.duration);
  Biquad filter(burst.filter, burst.frequency, burst.q);
  Biquad soft(Biquad::Type::LowPass, burst.lowPass > 0 ? burst.lowPass : 20000.0);
  const bool sweeps = burst.endFrequency > 0;
  const double sweepRatio = sweeps ? burst.endFrequency / burst.frequency : 1.0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    if (sweeps && i % 32 == 0)
      filter.set(burst.filter, burst.frequency * std::pow(sweepRatio, t / burst.duration), burst.q);
    float s = filter.process(noise.next());
    if (burst.lowPass > 0) s = soft.process(s);
    note[i] = static_cast<float>(burst.amplitude * envelopeAt(burst.envelope, t, burst.duration)) * s;
  }
  out.mixIn(note, offsetOf(burst.start), 1.0f, wrap);
}

void SynthVoices::addFm(Signal& out, const Fm& fm, bool wrap) {
  Signal note = Signal::ofSeconds(fm.duration);
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const double env = envelopeAt(fm.envelope, t, fm.duration);
    if (env == 0) continue;
    const double index = fm.index * std::exp(-t / fm.indexDecay);
    const double mod = index * std::sin(kTwoPi * fm.frequency * fm.ratio * t);
    note[i] = static_cast<float>(fm.amplitude * env * std::sin(kTwoPi * fm.frequency * t + mod));
  }
  out.mixIn(note, offsetOf(fm.start), 1.0f, wrap);
}
