#pragma once
// Index into SoundControl's other sound sources: star pickups play StarCollect, a crash plays
// Crash, a completed level plays Cheer.
#include <cstdint>

namespace game {

enum class OtherSounds : int32_t { Popup, Crash, Cheer, StarCollect, Bones, EnumLength };

}  // namespace game
