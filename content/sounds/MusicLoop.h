#pragma once
// A bar-based music loop under construction: a circular buffer of a whole number of beats and a
// small band (electric piano, bass, soft pad, lead, kick, snare, hi-hat) that writes notes into
// it. Notes that ring past the end come round to the beginning, exactly as they would when the
// loop plays again, so the loop point is as smooth as any other moment of the piece. Owns the
// buffer and the drum noise generator until finish() hands the buffer over.
#include <cstdint>
#include <initializer_list>

#include "content/sounds/Noise.h"
#include "content/sounds/Signal.h"

namespace content::sounds {

class MusicLoop {
 public:
  // A beat should be a whole number of samples (100 and 120 beats per minute are).
  MusicLoop(double beatsPerMinute, int beats, uint32_t seed);

  double beatSeconds() const { return beatSeconds_; }
  double lengthSeconds() const { return beatSeconds_ * beats_; }

  // beat: where the note starts; beats: how long it is held; note: MIDI number (60 is middle C).
  void piano(double beat, double beats, int note, float velocity);
  void bass(double beat, double beats, int note, float velocity);
  void pad(double beat, double beats, std::initializer_list<int> notes, float velocity);
  void lead(double beat, double beats, int note, float velocity);
  void kick(double beat, float velocity);
  void snare(double beat, float velocity);
  void hat(double beat, float velocity, bool open = false);

  // Removes offset, brings the loop to rmsTarget and rounds off peaks above the ceiling.
  Signal finish(float rmsTarget, float ceiling);

 private:
  double at(double beat) const { return beat * beatSeconds_; }

  Signal buffer_;
  Noise noise_;
  double beatSeconds_;
  int beats_;
};

}  // namespace content::sounds
