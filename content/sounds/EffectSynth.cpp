#include "content/sounds/EffectSynth.h"

#include <cmath>
#include <numbers>

#include "content/sounds/Biquad.h"
#include "content/sounds/Noise.h"
#include "content/sounds/SynthVoices.h"

namespace content::sounds {

namespace {
using V = SynthVoices;
using Partials = std::vector<V::Partial>;

// Bell-like partials: slightly stretched overtones that die away faster than the fundamental.
const Partials kBell = {{1, 1, 1}, {2.0, 0.35f, 1.8}, {3.01, 0.12f, 2.6}, {4.2, 0.05f, 3.5}};
const Partials kSoft = {{1, 1, 1}, {2, 0.2f, 1.5}, {3, 0.06f, 2}};

void thump(Signal& s, double start, double from, double to, double decay, float amp) {
  V::Tone t;
  t.start = start;
  t.duration = decay * 6;
  t.frequency = from;
  t.endFrequency = to;
  t.glideTime = decay * 1.5;
  t.amplitude = amp;
  t.envelope = {0.002, decay, decay};
  t.partials = {{1, 1, 1}, {2, 0.2f, 2}};
  V::addTone(s, t);
}

void bellNote(Signal& s, double start, double hz, double decay, float amp,
              const Partials& partials = kBell) {
  V::Tone t;
  t.start = start;
  t.duration = decay * 5;
  t.frequency = hz;
  t.amplitude = amp;
  t.envelope = {0.002, decay, decay * 0.8};
  t.partials = partials;
  V::addTone(s, t);
}

void burst(Signal& s, Noise& n, double start, double decay, Biquad::Type type, double hz, double q,
           float amp, double lowPass = 0, double endHz = 0) {
  V::NoiseBurst b;
  b.start = start;
  b.duration = decay * 6;
  b.amplitude = amp;
  b.envelope = {0.001, decay, decay};
  b.filter = type;
  b.frequency = hz;
  b.endFrequency = endHz;
  b.q = q;
  b.lowPass = lowPass;
  V::addNoise(s, n, b);
}

// Falling grains of rubble, sparse and quieter as they go.
void debris(Signal& s, Noise& n, double from, double to, int count, float amp) {
  for (int i = 0; i < count; ++i) {
    const double u = static_cast<double>(i) / count;
    const double t = from + (to - from) * u * u + 0.02 * n.range(0, 1);
    burst(s, n, t, n.range(0.008f, 0.025f), Biquad::Type::BandPass, n.range(500, 2600), 1.5,
          amp * static_cast<float>(1.0 - 0.7 * u) * n.range(0.5f, 1.0f), 6000);
  }
}
}  // namespace

Signal EffectSynth::brake() {
  // Rubber scrubbing on dirt with a faint squeal riding on top.
  Signal s = Signal::ofSeconds(0.7);
  Noise n(0xb4a1e001u);
  V::NoiseBurst scrub;
  scrub.duration = 0.7;
  scrub.amplitude = 1.0f;
  scrub.envelope = {0.03, 0.35, 0.25};
  scrub.filter = Biquad::Type::BandPass;
  scrub.frequency = 1300;
  scrub.endFrequency = 900;
  scrub.q = 1.2;
  scrub.lowPass = 4500;
  V::addNoise(s, n, scrub);
  V::Tone squeal;
  squeal.start = 0.02;
  squeal.duration = 0.6;
  squeal.frequency = 1850;
  squeal.endFrequency = 1700;
  squeal.glideTime = 0.6;
  squeal.amplitude = 0.07f;
  squeal.envelope = {0.06, 0.3, 0.2};
  squeal.partials = {{1, 1, 1}, {2, 0.1f, 1}};
  squeal.vibratoRate = 7;
  squeal.vibratoDepth = 0.006;
  V::addTone(s, squeal);
  return s;
}

Signal EffectSynth::crash() {
  // A heavy body blow, a bounce, the clank of the frame and bits skittering away.
  Signal s = Signal::ofSeconds(1.4);
  Noise n(0xc4a5e002u);
  thump(s, 0.0, 120, 42, 0.16, 1.0f);
  burst(s, n, 0.0, 0.09, Biquad::Type::LowPass, 1400, 0.7, 0.9f);
  thump(s, 0.24, 100, 45, 0.1, 0.5f);
  burst(s, n, 0.24, 0.05, Biquad::Type::LowPass, 1200, 0.7, 0.4f);
  const double clank[][2] = {{410, 0.28}, {1030, 0.18}, {1610, 0.12}, {2290, 0.08}};
  for (const auto& c : clank) bellNote(s, 0.005, c[0], c[1], 0.08f, {{1, 1, 1}});
  debris(s, n, 0.15, 0.9, 14, 0.25f);
  return s;
}

Signal EffectSynth::cheer() {
  // A small crowd: voices sliding up on "ah", a bed of chatter and a scatter of claps.
  const double length = 2.6;
  Signal s = Signal::ofSeconds(length);
  Noise n(0xc4ee0003u);
  for (int v = 0; v < 22; ++v) {
    V::Tone voice;
    voice.start = n.range(0.0f, 0.35f);
    voice.duration = n.range(1.2f, 2.1f);
    voice.frequency = n.range(190, 430);
    voice.endFrequency = voice.frequency * n.range(1.15f, 1.4f);
    voice.glideTime = n.range(0.15f, 0.4f);
    voice.amplitude = n.range(0.02f, 0.04f);
    voice.envelope = {n.range(0.08f, 0.2f), 0, n.range(0.5f, 0.9f)};
    voice.vibratoRate = n.range(4.5f, 7.0f);
    voice.vibratoDepth = n.range(0.008f, 0.02f);
    // Harmonics weighted by an "ah" vowel (strong near 750 Hz and 1200 Hz).
    voice.partials.clear();
    // Up to about 3 kHz: above that a voice in a crowd is only breath, which the chatter has.
    for (int k = 1; k <= 12 && voice.frequency * k < 3000; ++k) {
      const double hz = voice.frequency * k;
      const double formant = std::exp(-std::pow((hz - 750) / 260, 2)) +
                             0.6 * std::exp(-std::pow((hz - 1200) / 300, 2));
      voice.partials.push_back(
          {static_cast<double>(k), static_cast<float>((0.25 + formant) / k), 1});
    }
    V::addTone(s, voice);
  }
  V::NoiseBurst chatter;
  chatter.duration = length;
  chatter.amplitude = 0.35f;
  chatter.envelope = {0.25, 0, 1.4};
  chatter.filter = Biquad::Type::BandPass;
  chatter.frequency = 900;
  chatter.q = 0.8;
  chatter.lowPass = 3500;
  V::addNoise(s, n, chatter);
  for (int c = 0; c < 26; ++c) {
    const double t = n.range(0.2f, 2.0f);
    burst(s, n, t, 0.012, Biquad::Type::BandPass, n.range(1100, 1800), 1.0,
          n.range(0.08f, 0.16f) * static_cast<float>(1.0 - 0.35 * t), 5000);
  }
  return s;
}

Signal EffectSynth::starPickup() {
  // Two bright chime notes, a fifth apart.
  Signal s = Signal::ofSeconds(0.6);
  bellNote(s, 0.0, 1318.5, 0.12, 0.6f);
  bellNote(s, 0.07, 1975.5, 0.16, 0.5f);
  return s;
}

Signal EffectSynth::boneHit() {
  // A dull knock with a dry crack on top.
  Signal s = Signal::ofSeconds(0.3);
  Noise n(0xb0e50004u);
  thump(s, 0.0, 170, 75, 0.045, 1.0f);
  burst(s, n, 0.0, 0.012, Biquad::Type::BandPass, 1700, 1.6, 0.6f, 5000);
  return s;
}

Signal EffectSynth::tap() {
  // A soft wooden tick.
  Signal s = Signal::ofSeconds(0.09);
  V::Tone t;
  t.duration = 0.09;
  t.frequency = 1500;
  t.endFrequency = 1150;
  t.glideTime = 0.02;
  t.amplitude = 1.0f;
  t.envelope = {0.001, 0.016, 0.03};
  t.partials = {{1, 1, 1}, {2.7, 0.15f, 2}};
  V::addTone(s, t);
  return s;
}

Signal EffectSynth::select() {
  // Two quick notes stepping up: "yes, that one".
  Signal s = Signal::ofSeconds(0.32);
  bellNote(s, 0.0, 880, 0.05, 0.7f, kSoft);
  bellNote(s, 0.065, 1318.5, 0.07, 0.7f, kSoft);
  return s;
}

Signal EffectSynth::noMoney() {
  // Two low, slightly buzzy notes stepping down: a polite "no".
  Signal s = Signal::ofSeconds(0.5);
  const Partials buzz = {{1, 1, 1}, {3, 0.28f, 1.3}, {5, 0.12f, 1.6}, {7, 0.05f, 2}};
  for (int i = 0; i < 2; ++i) {
    V::Tone t;
    t.start = i * 0.2;
    t.duration = i ? 0.28 : 0.18;
    t.frequency = i ? 261.6 : 329.6;
    t.amplitude = 0.6f;
    t.envelope = {0.006, 0.25, 0.05};
    t.partials = buzz;
    V::addTone(s, t);
  }
  return s;
}

Signal EffectSynth::buy() {
  // The till: a drawer knock, then two bright bells and a shimmer of coins.
  Signal s = Signal::ofSeconds(0.85);
  Noise n(0xb0b50005u);
  thump(s, 0.0, 260, 160, 0.02, 0.35f);
  burst(s, n, 0.0, 0.015, Biquad::Type::BandPass, 2200, 1.2, 0.25f, 6000);
  bellNote(s, 0.07, 1568, 0.22, 0.5f);
  bellNote(s, 0.07, 2093, 0.2, 0.4f);
  for (int i = 0; i < 6; ++i)
    bellNote(s, 0.12 + 0.045 * i + 0.01 * n.range(0, 1), n.range(2600, 3600), 0.04, 0.07f,
             {{1, 1, 1}});
  return s;
}

Signal EffectSynth::wallBreak() {
  // A heavy hit, then rubble falling.
  Signal s = Signal::ofSeconds(1.1);
  Noise n(0xa1150006u);
  thump(s, 0.0, 95, 48, 0.11, 1.0f);
  burst(s, n, 0.0, 0.06, Biquad::Type::LowPass, 2000, 0.7, 0.9f);
  burst(s, n, 0.0, 0.25, Biquad::Type::LowPass, 700, 0.7, 0.35f);
  debris(s, n, 0.03, 0.8, 32, 0.45f);
  return s;
}

Signal EffectSynth::popup() {
  // A rising "bloop".
  Signal s = Signal::ofSeconds(0.2);
  V::Tone t;
  t.duration = 0.2;
  t.frequency = 380;
  t.endFrequency = 950;
  t.glideTime = 0.11;
  t.amplitude = 0.8f;
  t.envelope = {0.005, 0.07, 0.06};
  t.partials = {{1, 1, 1}, {2, 0.18f, 1.2}};
  V::addTone(s, t);
  return s;
}

Signal EffectSynth::doorSlide() {
  // A heavy panel rolling on its rail, ending in a thud against the stop.
  const double length = 0.95;
  Signal s = Signal::ofSeconds(length);
  Noise n(0xd0050007u);
  V::NoiseBurst rumble;
  rumble.duration = 0.72;
  rumble.amplitude = 1.4f;
  rumble.envelope = {0.12, 0, 0.12};
  rumble.filter = Biquad::Type::LowPass;
  rumble.frequency = 260;
  rumble.q = 0.9;
  V::addNoise(s, n, rumble);
  V::NoiseBurst rail;
  rail.duration = 0.72;
  rail.amplitude = 0.35f;
  rail.envelope = {0.15, 0, 0.15};
  rail.filter = Biquad::Type::BandPass;
  rail.frequency = 650;
  rail.endFrequency = 1100;
  rail.q = 5;
  V::addNoise(s, n, rail);
  thump(s, 0.7, 130, 60, 0.06, 0.9f);
  burst(s, n, 0.7, 0.02, Biquad::Type::LowPass, 1800, 0.7, 0.4f);
  bellNote(s, 0.7, 520, 0.12, 0.06f, {{1, 1, 1}, {2.4, 0.5f, 2}});
  return s;
}

Signal EffectSynth::barrelExplosion() {
  // A deep boom that darkens as it rolls away, with debris thrown about.
  const double length = 2.2;
  Signal s = Signal::ofSeconds(length);
  Noise n(0xba550008u);
  thump(s, 0.0, 75, 30, 0.3, 1.0f);
  burst(s, n, 0.0, 0.35, Biquad::Type::LowPass, 2800, 0.7, 1.3f, 0, 250);
  burst(s, n, 0.0, 0.02, Biquad::Type::BandPass, 1500, 0.8, 0.5f, 6000);
  V::NoiseBurst tail;
  tail.duration = length;
  tail.amplitude = 0.9f;
  tail.envelope = {0.05, 0.55, 0.5};
  tail.filter = Biquad::Type::LowPass;
  tail.frequency = 160;
  tail.q = 0.8;
  V::addNoise(s, n, tail);
  debris(s, n, 0.1, 1.2, 18, 0.2f);
  // Soft saturation gives the boom body without hard edges.
  for (float& x : s.data()) x = std::tanh(1.3f * x);
  return s;
}

Signal EffectSynth::checkpoint() {
  // A bright arpeggio up to the octave: "saved".
  Signal s = Signal::ofSeconds(0.85);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) bellNote(s, 0.07 * i, notes[i], i == 3 ? 0.2 : 0.1, 0.5f, kSoft);
  return s;
}

}  // namespace content::sounds
