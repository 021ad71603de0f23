#pragma once
// Index into SoundControl's menu sound sources.
#include <cstdint>

namespace game {

enum class MenuSounds : int32_t { WallBreak, Tap, Buy, Select, NoMoney, EnumLength };

}  // namespace game
