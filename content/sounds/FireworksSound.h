#pragma once
// The finish fireworks' sound: a fountain lighting with a whoosh, then a bright hiss full of
// crackles. A clip of the sound library, synthesized on first need like the rest of the game's
// sounds (or by its loader thread), and shared by every source that plays it.
#include <memory>

#include "content/sounds/Signal.h"
#include "engine/audio/AudioClip.h"

namespace content::sounds {

// The library's "fireworks_fountain", about 1.6 s.
std::shared_ptr<const engine::AudioClip> fireworksSound();

// The signal itself, for the library.
Signal fireworksFountain();

}  // namespace content::sounds
