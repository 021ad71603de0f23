/*
 * Holds two pieces as tables of chords and melody notes and plays them into a MusicLoop. Each
 * theme builds its accompaniment bar by bar from the chord table, then lays the melody over it and
 * returns the finished loop. Bars are four beats long, and the bar count times four must match the
 * beats given to MusicLoop, or the music would leave a gap or wrap over its own start.
 */
#include "content/sounds/MusicScores.h"

#include <array>

#include "content/sounds/MusicLoop.h"

namespace content::sounds {

namespace {

// Times are in beats from the start of the piece, not of the bar: beat 14 is the third beat of the
// fourth bar.
struct Note {
  double beat;
  double beats;
  int note;
};

// MIDI numbers used below.
enum : int {
  // Twelve steps make an octave (C4 is 60, C5 is 72). The enum is unscoped, so names mix freely
  // with int arithmetic such as F1 + 12.
  F1 = 29,
  G1 = 31,
  A1 = 33,
  C2 = 36,
  E2 = 40,
  F2 = 41,
  G2 = 43,
  A2 = 45,
  B2 = 47,
  C3 = 48,
  D3 = 50,
  E3 = 52,
  F3 = 53,
  G3 = 55,
  A3 = 57,
  B3 = 59,
  C4 = 60,
  D4 = 62,
  E4 = 64,
  G4 = 67,
  A4 = 69,
  B4 = 71,
  C5 = 72,
  D5 = 74,
  E5 = 76,
  F5 = 77,
  G5 = 79,
  A5 = 81,
  B5 = 83,
  C6 = 84
};

}  // namespace

Signal MusicScores::menuTheme(float rmsTarget, float ceiling) {
  MusicLoop m(100, 16, 0x4d454e55u);
  struct Bar {
    int root;
    int fifth;
    std::array<int, 3> chord;
  };
  // Each fifth lies 7 semitones above its root. F and G are raised an octave, to 41 and 43, which
  // keeps all the roots between 33 and 43.
  const std::array<Bar, 4> bars = {{{C2, G2, {C4, E4, G4}},
                                    {A1, E2, {A3, C4, E4}},
                                    {F1 + 12, C3, {F3, A3, C4}},
                                    {G1 + 12, D3, {G3, B3, D4}}}};
  for (int b = 0; b < 4; ++b) {
    const double o = 4.0 * b;
    const Bar& bar = bars[static_cast<std::size_t>(b)];
    m.pad(o, 4, {bar.chord[0], bar.chord[1], bar.chord[2]}, 1.0f);
    m.bass(o + 0.0, 1.5, bar.root, 1.0f);
    m.bass(o + 1.5, 0.5, bar.root, 0.7f);
    m.bass(o + 2.0, 1.5, bar.root, 0.9f);
    // The bar's last half beat moves to the fifth, leading into the next root.
    m.bass(o + 3.5, 0.5, bar.fifth, 0.7f);
    m.kick(o + 0, 0.8f);
    m.kick(o + 2, 0.65f);
    m.snare(o + 1, 0.35f);
    m.snare(o + 3, 0.4f);
    for (int e = 0; e < 8; ++e) m.hat(o + 0.5 * e, e % 2 ? 0.45f : 0.3f);
  }
  const Note melody[] = {
      {0, 1, E5},   {1, 0.5, G5},   {1.5, 0.5, E5}, {2, 1, C5},    {3, 1, D5},      {4, 1, E5},
      {5, 0.5, C5}, {5.5, 0.5, A4}, {6, 2, C5},     {8, 1, F5},    {9, 0.5, E5},    {9.5, 0.5, D5},
      {10, 1, C5},  {11, 1, A4},    {12, 1, B4},    {13, 0.5, D5}, {13.5, 0.5, G5}, {14, 2, D5},
  };
  // The last note starts at 14 and is held for 2, ending right on beat 16; its ring-out carries
  // over into the first bar.
  for (const Note& n : melody) m.piano(n.beat, n.beats, n.note, 1.0f);
  return m.finish(rmsTarget, ceiling);
}

Signal MusicScores::rideTheme(float rmsTarget, float ceiling) {
  MusicLoop m(120, 32, 0x52494445u);
  struct Bar {
    int root;
    std::array<int, 3> chord;
  };
  // C is voiced from G3 rather than its root, so the lowest chord notes stay between F3 and A3 and
  // the changes move by small steps.
  const std::array<Bar, 4> bars = {
      {{A2, {A3, C4, E4}}, {F2, {F3, A3, C4}}, {C3, {G3, C4, E4}}, {G2, {G3, B3, D4}}}};
  for (int b = 0; b < 8; ++b) {
    const double o = 4.0 * b;
    // Eight bars run through the four chords twice, once under each melody phrase.
    const Bar& bar = bars[static_cast<std::size_t>(b % 4)];
    // Bass in driving eighths with an octave lift on the off-beats of 2 and 4.
    for (int e = 0; e < 8; ++e) {
      // e counts eighths, so 3 and 7 fall 1.5 and 3.5 beats into the bar. Everything is then
      // lowered an octave below: A2 (45) sounds as 33, and lifted as 45.
      const int note = (e == 3 || e == 7) ? bar.root + 12 : bar.root;
      m.bass(o + 0.5 * e, 0.45, note - 12, e % 2 ? 0.75f : 1.0f);
    }
    // Chord stabs on the off-beats.
    for (int k = 0; k < 4; ++k)
      for (int note : bar.chord) m.piano(o + k + 0.5, 0.3, note, 0.45f);
    for (int k = 0; k < 4; ++k) m.kick(o + k, k == 0 ? 0.95f : 0.8f);
    // Every second bar gets an extra kick half a beat before the next bar line, together with the
    // open hat.
    if (b % 2 == 1) m.kick(o + 3.5, 0.5f);
    m.snare(o + 1, 0.7f);
    m.snare(o + 3, 0.75f);
    for (int e = 0; e < 8; ++e) m.hat(o + 0.5 * e, e % 2 ? 0.55f : 0.3f, e == 7);
  }
  const Note melody[] = {
      // the first phrase
      {0, 0.5, E5},
      {0.5, 0.5, E5},
      {1, 0.5, C5},
      {1.5, 0.5, E5},
      {2, 1, G5},
      {3, 1, E5},
      {4, 0.5, F5},
      {4.5, 0.5, E5},
      {5, 0.5, D5},
      {5.5, 0.5, C5},
      {6, 1.5, A4},
      {7.5, 0.5, C5},
      {8, 0.5, C5},
      {8.5, 0.5, D5},
      {9, 0.5, E5},
      {9.5, 0.5, G5},
      {10, 1, C6},
      {11, 1, G5},
      {12, 1, G5},
      {13, 0.5, F5},
      {13.5, 0.5, E5},
      {14, 2, D5},
      // the answer, a little higher
      {16, 0.5, A5},
      {16.5, 0.5, G5},
      {17, 0.5, E5},
      {17.5, 0.5, G5},
      {18, 1, A5},
      {19, 1, E5},
      {20, 0.5, F5},
      {20.5, 0.5, A5},
      {21, 1, C6},
      {22, 1, A5},
      {23, 1, F5},
      {24, 0.5, G5},
      {24.5, 0.5, E5},
      {25, 0.5, C5},
      {25.5, 0.5, E5},
      {26, 1, G5},
      {27, 1, C6},
      {28, 1.5, B5},
      {29.5, 0.5, A5},
      {30, 1, G5},
      {31, 1, D5},
  };
  // Each phrase fills 16 beats, so the second enters as the chords start over. Changing a length
  // means keeping the total at 32.
  for (const Note& n : melody) m.lead(n.beat, n.beats, n.note, 1.0f);
  return m.finish(rmsTarget, ceiling);
}

}  // namespace content::sounds
