#include "props/EffectShowcase.h"

namespace game {

void EffectShowcase::update() {
  // Cues run in frame order; a cue may add later ones.
  while (next_ < cues.size() && cues[next_].frame <= frame_) {
    auto run = cues[next_].run;
    ++next_;
    if (run) run();
  }
  ++frame_;
}

}  // namespace game
