#pragma once
// The building blocks the game's sounds are made of: tones (sine partials with pitch glide,
// vibrato and an attack/decay/release envelope), filtered noise bursts and a two-operator FM
// voice. Each call renders one note into a Signal at a start time; the settings structs carry
// defaults for everything, so a sound names only what makes it itself. Stateless.
#include <cstdint>
#include <vector>

#include "content/sounds/Biquad.h"
#include "content/sounds/Noise.h"
#include "content/sounds/Signal.h"

namespace content::sounds {

class SynthVoices {
 public:
  struct Partial {
    double ratio = 1;  // of the tone's frequency
    float amplitude = 1;
    double decayScale = 1;  // > 1: this partial dies away faster than the tone
  };
  struct Envelope {
    double attack = 0.003;  // seconds of linear rise
    double decay = 0;       // time constant of the exponential fall after the attack; 0: none
    double release = 0.01;  // fade to silence at the end of the note
  };
  struct Tone {
    double start = 0;         // seconds into the signal
    double duration = 0.2;    // seconds, release included
    double frequency = 440;   // Hz
    double endFrequency = 0;  // Hz reached after glideTime (exponential glide); 0: no glide
    double glideTime = 0;
    float amplitude = 0.5f;
    Envelope envelope;
    std::vector<Partial> partials = {{1, 1, 1}};
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // fraction of the frequency
  };
  struct NoiseBurst {
    double start = 0;
    double duration = 0.1;
    float amplitude = 0.5f;
    Envelope envelope;
    Biquad::Type filter = Biquad::Type::BandPass;
    double frequency = 1000;  // filter frequency at the start
    double endFrequency = 0;  // reached at the end of the burst (exponential sweep); 0: fixed
    double q = 0.7;
    double lowPass = 0;  // a further low-pass in Hz to soften the top; 0: none
  };
  struct Fm {
    double start = 0;
    double duration = 0.5;
    double frequency = 440;
    double ratio = 1;         // modulator frequency / carrier frequency
    double index = 1.5;       // modulation depth at the attack
    double indexDecay = 0.3;  // time constant of the depth's fall: the tone mellows as it rings
    float amplitude = 0.5f;
    Envelope envelope;
  };

  // wrap: notes that run past the end continue at the beginning (loops).
  static void addTone(Signal& out, const Tone& tone, bool wrap = false);
  static void addNoise(Signal& out, Noise& noise, const NoiseBurst& burst, bool wrap = false);
  static void addFm(Signal& out, const Fm& fm, bool wrap = false);

  static double envelopeAt(const Envelope& e, double t, double duration);
  static double midiToHz(double note);
};

}  // namespace content::sounds
