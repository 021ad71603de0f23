/*
 * Writes a band's notes into one circular buffer that is exactly one loop long. Each instrument
 * converts beats to seconds with at(), fills in a voice recipe and has SynthVoices add it to the
 * buffer with wrapping on, so a late note rings on into the start. The drums also share one noise
 * generator, seeded in the constructor. finish() comes last, as it levels the buffer and gives it
 * away.
 */
#include "content/sounds/MusicLoop.h"

#include <cmath>

#include "content/sounds/SynthVoices.h"

namespace content::sounds {

namespace {
using Voices = SynthVoices;
}

// The buffer length is worked out from the parameters because buffer_ is initialized before
// beatSeconds_. At 100 beats per minute, 16 beats make 0.6 × 16 = 9.6 s.
MusicLoop::MusicLoop(double beatsPerMinute, int beats, uint32_t seed)
    : buffer_(Signal::framesFor(60.0 / beatsPerMinute * beats)),
      noise_(seed),
      beatSeconds_(60.0 / beatsPerMinute),
      beats_(beats) {}

void MusicLoop::piano(double beat, double beats, int note, float velocity) {
  // Two-operator FM at ratio 1: a bell-like attack that mellows into a round tone.
  Voices::Fm fm;
  fm.start = at(beat);
  // The extra 0.35 s is in seconds, not beats, so the ring-out is the same at any tempo: one beat
  // at 100 per minute lasts 0.6 + 0.35 = 0.95 s.
  fm.duration = at(beats) + 0.35;
  fm.frequency = Voices::midiToHz(note);
  fm.index = 1.4;
  fm.indexDecay = 0.35;
  fm.amplitude = 0.32f * velocity;
  fm.envelope = {0.004, 0.9, 0.3};
  Voices::addFm(buffer_, fm, true);
}

void MusicLoop::bass(double beat, double beats, int note, float velocity) {
  Voices::Tone t;
  t.start = at(beat);
  t.duration = at(beats);
  t.frequency = Voices::midiToHz(note);
  t.amplitude = 0.45f * velocity;
  t.envelope = {0.006, 0.5, 0.04};
  t.partials = {{1, 1, 1}, {2, 0.45f, 1.5}, {3, 0.2f, 2.0}, {4, 0.08f, 2.5}};
  Voices::addTone(buffer_, t, true);
}

void MusicLoop::pad(double beat, double beats, std::initializer_list<int> notes, float velocity) {
  for (int note : notes) {
    // Two voices a few cents apart per note give the pad its slow shimmer.
    for (double detune : {-0.0025, 0.0025}) {
      // The pair sits 0.25% either side of the note, so an A at 440 Hz becomes 438.9 and 441.1 Hz,
      // which beat about 2.2 times a second. A triad adds six tones, hence the low amplitude of
      // each.
      Voices::Tone t;
      t.start = at(beat);
      t.duration = at(beats) + 0.4;
      t.frequency = Voices::midiToHz(note) * (1.0 + detune);
      t.amplitude = 0.06f * velocity;
      t.envelope = {0.35, 0, 0.6};
      t.partials = {{1, 1, 1}, {2, 0.18f, 1}, {3, 0.1f, 1}};
      t.vibratoRate = 0.3;
      t.vibratoDepth = 0.001;
      Voices::addTone(buffer_, t, true);
    }
  }
}

void MusicLoop::lead(double beat, double beats, int note, float velocity) {
  Voices::Tone t;
  t.start = at(beat);
  t.duration = at(beats) + 0.05;
  t.frequency = Voices::midiToHz(note);
  t.amplitude = 0.2f * velocity;
  t.envelope = {0.01, 0.6, 0.06};
  // Odd partials, gently rolled off: a hollow, reedy lead that sits above the pad.
  t.partials = {{1, 1, 1}, {2, 0.12f, 1.5}, {3, 0.3f, 1.5}, {5, 0.12f, 2}, {7, 0.05f, 2.5}};
  t.vibratoRate = 5.5;
  t.vibratoDepth = 0.003;
  Voices::addTone(buffer_, t, true);
}

void MusicLoop::kick(double beat, float velocity) {
  Voices::Tone body;
  body.start = at(beat);
  body.duration = 0.32;
  body.frequency = 120;
  // The fast drop in pitch makes the thud; the short noise click below gives it an edge.
  body.endFrequency = 46;
  body.glideTime = 0.07;
  body.amplitude = 0.7f * velocity;
  body.envelope = {0.001, 0.14, 0.03};
  Voices::addTone(buffer_, body, true);
  Voices::NoiseBurst click;
  click.start = at(beat);
  click.duration = 0.012;
  click.amplitude = 0.12f * velocity;
  click.envelope = {0.0005, 0.003, 0.004};
  click.filter = Biquad::Type::LowPass;
  click.frequency = 2500;
  Voices::addNoise(buffer_, noise_, click, true);
}

void MusicLoop::snare(double beat, float velocity) {
  Voices::NoiseBurst rattle;
  rattle.start = at(beat);
  rattle.duration = 0.22;
  rattle.amplitude = 0.55f * velocity;
  rattle.envelope = {0.001, 0.06, 0.05};
  rattle.filter = Biquad::Type::BandPass;
  rattle.frequency = 1900;
  rattle.q = 0.7;
  rattle.lowPass = 7000;
  Voices::addNoise(buffer_, noise_, rattle, true);
  Voices::Tone skin;
  skin.start = at(beat);
  skin.duration = 0.15;
  skin.frequency = 190;
  skin.endFrequency = 160;
  skin.glideTime = 0.05;
  skin.amplitude = 0.3f * velocity;
  skin.envelope = {0.001, 0.045, 0.03};
  Voices::addTone(buffer_, skin, true);
}

void MusicLoop::hat(double beat, float velocity, bool open) {
  Voices::NoiseBurst h;
  h.start = at(beat);
  // An open hat is not cut short by the next hit. At 120 beats per minute its 0.3 s outlasts an
  // eighth note (0.25 s) by 0.05 s.
  h.duration = open ? 0.3 : 0.07;
  h.amplitude = 0.22f * velocity;
  h.envelope = {0.0008, open ? 0.1 : 0.018, open ? 0.08 : 0.02};
  h.filter = Biquad::Type::HighPass;
  h.frequency = 7000;
  h.q = 0.7;
  h.lowPass = 12000;
  Voices::addNoise(buffer_, noise_, h, true);
}

Signal MusicLoop::finish(float rmsTarget, float ceiling) {
  // Moves the buffer out, so no notes can be added afterwards and finish() is good for one call.
  Signal out = std::move(buffer_);
  out.subtractMean();
  // Measured after the offset is gone, so the gain follows the sound alone: 0.2 against a target
  // of 0.1 halves it. A silent loop skips this and avoids dividing by zero.
  const double rms = out.rms();
  if (rms > 0) out.scale(static_cast<float>(rmsTarget / rms));
  // Limiting comes after the gain, so heavy peaks can leave the loudness a little under rmsTarget.
  // With a ceiling of 0.8, samples up to 0.56 pass unchanged.
  out.softLimit(ceiling * 0.7f, ceiling);
  // Bending unequal positive and negative peaks can bring back a small offset.
  out.subtractMean();
  return out;
}

}  // namespace content::sounds
