/*
 * Renders tones, noise bursts and FM notes sample by sample and mixes them into the caller's
 * Signal. Each voice fills a buffer of its own as long as the note, shapes it with an
 * EnvelopeRunner and passes it to Signal::mixIn at the start offset, with the wrap flag.
 * Oscillators, envelopes and filters all carry state from one sample to the next, so a note has to
 * be computed in order from its first sample.
 */
#include "content/sounds/SynthVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A start before zero lands on frame 0, so such a note is shifted later, not cut.
std::size_t offsetOf(double seconds) {
  return Signal::framesFor(std::max(0.0, seconds));
}

// A unit vector turned a little every sample: the sine and cosine of a running phase without a
// library call per sample. The turn's own sine and cosine come from short series (the angle per
// sample is small), and the length is pulled back to 1 now and then against rounding drift.
struct Phasor {
  double c = 1, s = 0;
  int sinceNormalise = 0;
  // The series hold for small angles only: the first cosine term left out is angle^8 / 40320,
  // about 0.000025 at an angle of 1.
  void turn(double angle) {
    const double a2 = angle * angle;
    const double ct = 1.0 - a2 / 2.0 + a2 * a2 / 24.0 - a2 * a2 * a2 / 720.0;
    const double st = angle * (1.0 - a2 / 6.0 + a2 * a2 / 120.0 - a2 * a2 * a2 / 5040.0);
    // Kept aside because the new sine still needs the old cosine.
    const double nc = c * ct - s * st;
    s = s * ct + c * st;
    c = nc;
    if (++sinceNormalise == 256) {
      const double len = std::sqrt(c * c + s * s);
      c /= len;
      s /= len;
      sinceNormalise = 0;
    }
  }
};

// The attack / decay / release shape, one sample at a time.
class EnvelopeRunner {
 public:
  // The per-sample factor multiplies up to exp(-1), about 0.37, after decay seconds. Without a
  // decay it is 1 and the level holds until the release.
  EnvelopeRunner(const SynthVoices::Envelope& e, double duration)
      : e_(e),
        duration_(duration),
        step_(e.decay > 0 ? std::exp(-1.0 / (e.decay * Signal::kRate)) : 1.0) {}
  bool pastAttack(double t) const { return t > e_.attack; }
  // Call it once per sample, in order: each call past the attack moves the decay on by one step,
  // whatever t says. The release multiplies whatever level is reached, so with a release of 0.01
  // and 0.005 seconds left the value is halved.
  double next(double t) {
    if (t < 0 || t >= duration_) return 0;
    double v;
    if (e_.attack > 0 && t < e_.attack) {
      v = t / e_.attack;
    } else {
      v = decayed_;
      decayed_ *= step_;
    }
    const double untilEnd = duration_ - t;
    if (e_.release > 0 && untilEnd < e_.release) v *= untilEnd / e_.release;
    return v;
  }

 private:
  SynthVoices::Envelope e_;
  double duration_;
  double step_;
  double decayed_ = 1.0;
};
}  // namespace

// Note 69 is 440 Hz and 12 notes double it: 81 gives 880, 57 gives 220. Fractions of a note work
// too.
double SynthVoices::midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The same shape as EnvelopeRunner in closed form: it keeps no state, so t may come in any order,
// at the price of an exp per call during the decay.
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
  const Envelope& env = tone.envelope;
  // Whole-number partials come from the fundamental by the Chebyshev recurrence; only stretched
  // partials need a sine of their own.
  struct Running {
    double ratio;
    int harmonic;  // 0 for a stretched partial
    double amplitude;
    double fade;  // per-sample factor of its own faster decay, once past the attack
  };
  std::vector<Running> parts;
  // At least 1, since the sample loop writes slot 1 even when no partial is a whole multiple.
  int highest = 1;
  for (const Partial& p : tone.partials) {
    const int h = std::fabs(p.ratio - std::round(p.ratio)) < 1e-9 && p.ratio >= 1
                      ? static_cast<int>(std::round(p.ratio))
                      : 0;
    // Comes on top of the tone's own decay: with decayScale 3 the two together fall as exp(-3t /
    // decay). A tone without decay ignores the scale.
    const double fade = p.decayScale != 1 && env.decay > 0
                            ? std::exp(-(p.decayScale - 1.0) / (env.decay * rate))
                            : 1.0;
    parts.push_back({p.ratio, h, p.amplitude, fade});
    highest = std::max(highest, h);
  }
  std::vector<double> harmonicSin(static_cast<std::size_t>(highest) + 1, 0.0);
  EnvelopeRunner level(env, tone.duration);
  const bool glides = tone.endFrequency > 0 && tone.glideTime > 0;
  // Equal ratios per sample, so a glide from 440 to 880 Hz passes 622 Hz half-way through its
  // time.
  const double glideStep =
      glides ? std::pow(tone.endFrequency / tone.frequency, 1.0 / (tone.glideTime * rate)) : 1.0;
  const std::size_t glideFrames = glides ? Signal::framesFor(tone.glideTime) : 0;
  Phasor fundamental;
  Phasor vibrato;
  const double vibratoTurn = kTwoPi * tone.vibratoRate / rate;
  double base = tone.frequency;
  double phase = 0;  // in cycles of the fundamental, for the stretched partials
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    if (i > 0 && i <= glideFrames) base *= glideStep;
    double f = base;
    if (tone.vibratoDepth > 0) {
      vibrato.turn(vibratoTurn);
      f *= 1.0 + tone.vibratoDepth * vibrato.s;
    }
    phase += f / rate;
    phase -= std::floor(phase);
    fundamental.turn(kTwoPi * f / rate);
    if (level.pastAttack(t))
      for (Running& p : parts) p.amplitude *= p.fade;
    const double gain = level.next(t);
    // Skipping is harmless here: the buffer is already zero, and the phases, glide and partial
    // fades have moved on above.
    if (gain == 0) continue;
    const double c1 = fundamental.c;
    harmonicSin[1] = fundamental.s;
    if (highest >= 2) harmonicSin[2] = 2.0 * c1 * fundamental.s;
    // sin(kx) = 2 cos(x) sin((k-1)x) - sin((k-2)x), so slot 3 is built from slots 2 and 1.
    for (std::size_t k = 3; k < harmonicSin.size(); ++k)
      harmonicSin[k] = 2.0 * c1 * harmonicSin[k - 1] - harmonicSin[k - 2];
    double s = 0;
    for (const Running& p : parts) {
      if (p.ratio * f >= rate * 0.45) continue;  // nothing above what the rate can carry
      const double wave = p.harmonic
                              ? harmonicSin[static_cast<std::size_t>(p.harmonic)]
                              : std::sin(kTwoPi * (phase * p.ratio - std::floor(phase * p.ratio)));
      s += p.amplitude * wave;
    }
    note[i] = static_cast<float>(tone.amplitude * gain * s);
  }
  out.mixIn(note, offsetOf(tone.start), 1.0f, wrap);
}

// Samples are drawn from the caller's generator, so the order of bursts sharing one decides what
// each gets. The envelope comes after the filters and so fades their ringing as well.
void SynthVoices::addNoise(Signal& out, Noise& noise, const NoiseBurst& burst, bool wrap) {
  Signal note = Signal::ofSeconds(burst.duration);
  Biquad filter(burst.filter, burst.frequency, burst.q);
  // The 20000 only gives the filter a setting to be built with; the loop runs it just when lowPass
  // is above 0.
  Biquad soft(Biquad::Type::LowPass, burst.lowPass > 0 ? burst.lowPass : 20000.0);
  const bool sweeps = burst.endFrequency > 0;
  const double sweepRatio = sweeps ? burst.endFrequency / burst.frequency : 1.0;
  EnvelopeRunner level(burst.envelope, burst.duration);
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // Retuned every 32 samples to save a pow and a filter setup per sample. A sweep from 1000 to
    // 4000 Hz is at 2000 half-way.
    if (sweeps && i % 32 == 0)
      filter.set(burst.filter, burst.frequency * std::pow(sweepRatio, t / burst.duration), burst.q);
    float s = filter.process(noise.next());
    if (burst.lowPass > 0) s = soft.process(s);
    note[i] = static_cast<float>(burst.amplitude * level.next(t)) * s;
  }
  out.mixIn(note, offsetOf(burst.start), 1.0f, wrap);
}

void SynthVoices::addFm(Signal& out, const Fm& fm, bool wrap) {
  Signal note = Signal::ofSeconds(fm.duration);
  EnvelopeRunner level(fm.envelope, fm.duration);
  Phasor carrier;
  Phasor modulator;
  const double carrierTurn = kTwoPi * fm.frequency / Signal::kRate;
  const double modulatorTurn = carrierTurn * fm.ratio;
  // After indexDecay seconds the depth is at 37 percent: 1.5 has come down to about 0.55.
  const double indexStep = std::exp(-1.0 / (fm.indexDecay * Signal::kRate));
  double index = fm.index;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    carrier.turn(carrierTurn);
    modulator.turn(modulatorTurn);
    const double gain = level.next(t);
    // Read before the index steps down, so the first sample has the full depth; the step comes
    // before the silence check, so the depth falls during silent samples too.
    const double mod = index * modulator.s;
    index *= indexStep;
    if (gain == 0) continue;
    // sin(carrier + mod), with the carrier's sine and cosine already at hand.
    note[i] = static_cast<float>(fm.amplitude * gain *
                                 (carrier.s * std::cos(mod) + carrier.c * std::sin(mod)));
  }
  out.mixIn(note, offsetOf(fm.start), 1.0f, wrap);
}

}  // namespace content::sounds
