#pragma once
// The game's two pieces of music, written out note by note: a relaxed menu theme and a driving
// riding theme. Each comes back as a finished, seamless loop. Stateless.
#include "content/sounds/Signal.h"

namespace content::sounds {

class MusicScores {
 public:
  // 100 beats per minute, four bars of C, Am, F, G: 9.6 s.
  static Signal menuTheme(float rmsTarget, float ceiling);
  // 120 beats per minute, eight bars of Am, F, C, G with a second, higher phrase: 16 s.
  static Signal rideTheme(float rmsTarget, float ceiling);
};

}  // namespace content::sounds
