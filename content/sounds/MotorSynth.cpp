/*
 * Turns a changing engine state (firing rate, level, brightness) into samples. Both entry points
 * wrap that state in a function of time and pass it to renderVoice, which runs the firing clock,
 * shapes the pulses and filters them sample by sample. The loop version also renders a lead-in,
 * which it drops, and a tail, which it folds over the start. Filters and noise are built afresh in
 * each call, so no state carries over between sounds.
 */
#include "content/sounds/MotorSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/Biquad.h"
#include "content/sounds/Noise.h"

namespace content::sounds {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Needs the points in ascending time. Between 20 firings at 0 s and 40 at 2 s, t = 0.5 gives u =
// 0.25 and so 25 firings. An empty curve yields a default Point.
MotorSynth::Point pointAt(const std::vector<MotorSynth::Point>& curve, double t) {
  if (curve.empty()) return {};
  if (t <= curve.front().time) return curve.front();
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const auto& a = curve[i - 1];
    const auto& b = curve[i];
    if (t <= b.time) {
      const double u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0;
      return {t, a.firing + (b.firing - a.firing) * u, a.level + (b.level - a.level) * u,
              a.brightness + (b.brightness - a.brightness) * u};
    }
  }
  return curve.back();
}

// The voice itself, driven sample by sample by a function giving the motor's state at a time.
template <class StateAt>
Signal renderVoice(StateAt&& stateAt, std::size_t frames, uint32_t seed) {
  Signal out(frames);
  Noise noise(seed);
  Biquad low(Biquad::Type::BandPass, 130, 1.1);
  Biquad mid(Biquad::Type::BandPass, 520, 1.8);
  Biquad open(Biquad::Type::LowPass, 1500, 0.8);
  Biquad clatter(Biquad::Type::BandPass, 2400, 1.2);
  Biquad smooth(Biquad::Type::LowPass, 5000, 0.7);
  const double rate = Signal::kRate;
  const double pulseWidth = 0.0016 * rate;  // samples: soft enough to carry no fizz
  double phase = 0;
  // Far beyond any pulse, so nothing sounds before the first firing, which comes when phase
  // reaches 1: after 0.04 s at 25 firings per second.
  double pulseAge = 1e9;
  double pulseAmp = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const MotorSynth::Point p = stateAt(t);
    // Retuned every 32 samples rather than each one. Sample 0 qualifies, so the starting 1500 Hz
    // never shapes any sound.
    if (i % 32 == 0) open.set(Biquad::Type::LowPass, p.brightness, 0.8);
    phase += p.firing / rate;
    if (phase >= 1.0) {
      phase -= 1.0;
      pulseAge = 0;
      // No two firings are quite alike.
      pulseAmp = p.level * (1.0 + 0.15 * noise.next());
    }
    double excitation = 0;
    // A raised cosine: zero at age 0, pulseAmp at half the width (0.8 ms), zero again at 1.6 ms.
    if (pulseAge < pulseWidth)
      excitation = pulseAmp * 0.5 * (1.0 - std::cos(kTwoPi * pulseAge / pulseWidth));
    const double pulseEnv = std::exp(-pulseAge / (0.006 * rate));
    pulseAge += 1.0;

    const auto x = static_cast<float>(excitation);
    double s = 2.2 * low.process(x) + 1.4 * mid.process(x) + 0.5 * open.process(x);
    s += p.level * (0.22 * std::sin(kTwoPi * phase) + 0.08 * std::sin(2.0 * kTwoPi * phase + 0.7));
    s += 0.05 * p.level * pulseEnv * clatter.process(noise.next());
    s = std::tanh(1.6 * s);
    out[i] = smooth.process(static_cast<float>(s));
  }
  return out;
}
}  // namespace

Signal MotorSynth::render(const std::vector<Point>& curve, double seconds, uint32_t seed) {
  return renderVoice([&](double t) { return pointAt(curve, t); }, Signal::framesFor(seconds), seed);
}

Signal MotorSynth::renderLoop(const Point& state, double loopSeconds, double wobble,
                              uint32_t seed) {
  // Warm up the filters, render one loop and a crossfade tail, then fold the tail over the head.
  const double warmUp = 0.25;
  const double tail = 0.12;
  const std::size_t warm = Signal::framesFor(warmUp);
  const std::size_t loop = Signal::framesFor(loopSeconds);
  const std::size_t total = warm + loop + Signal::framesFor(tail);
  Signal all = renderVoice(
      [&](double t) {
        Point p = state;
        // Two whole wobble cycles per loop, so the wobble itself repeats exactly.
        const double u = (t - warmUp) / loopSeconds;
        // Wobble 0.02 at 25 firings swings between 24.5 and 25.5. It averages out over the loop,
        // so head and tail pulses line up when firing × loopSeconds is whole, as in 25 × 2 = 50.
        p.firing *= 1.0 + wobble * std::sin(kTwoPi * 2.0 * u);
        p.level *= 1.0 + 0.5 * wobble * std::sin(kTwoPi * u + 1.3);
        return p;
      },
      total, seed);
  Signal out(total - warm);
  std::copy(all.data().begin() + static_cast<std::ptrdiff_t>(warm), all.data().end(),
            out.data().begin());
  // Fold first: it cuts the tail off, so the mean is then taken over just the frames that play.
  out.foldLoop(loop);
  out.subtractMean();
  return out;
}

}  // namespace content::sounds
