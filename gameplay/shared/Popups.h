#pragma once
// Index into CakeFactory's popup objects.
#include <cstdint>

namespace game {

enum class Popups : int32_t {
  BackFlip,
  FrontFlip,
  Christ,
  Superman,
  Sidekick,
  PerfectLand,
  BonusStop,
  EnumLength
};

}  // namespace game
