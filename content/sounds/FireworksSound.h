#pragma once
// The finish fireworks' sound: a fountain lighting with a whoosh, then a bright hiss full of
// crackles. Synthesized in code on first use, like the rest of the game's sounds, and shared by
// every source that plays it.
#include <memory>

#include "engine/audio/AudioClip.h"

// "fireworks_fountain", about 1.6 s.
std::shared_ptr<const engine::AudioClip> fireworksSound();
