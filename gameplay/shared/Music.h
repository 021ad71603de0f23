#pragma once
// SoundControl's two music tracks: the menus' and the riding screen's. Two members, no
// EnumLength: nothing is sized by it.
#include <cstdint>

namespace game {

enum class Music : int32_t { MenuBGM, BGM };

}  // namespace game
