#pragma once
// Index into SoundControl's bike sound sources (the motor-sound state machine).
#include <cstdint>

namespace game {

enum class BikeSounds : int32_t { BikeStart, BikeIdle, BikeMove, Brake, BikeLeave, EnumLength };

}  // namespace game
