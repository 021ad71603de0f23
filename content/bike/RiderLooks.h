#pragma once
// The three riders' looks (helmet, jacket, trousers, bike paint): rider 0 the yard's own, rider 1
// and rider 2 bought in the garage (rider 2 wears the jacket). applyRiderLook recolours a bike or
// rider copy made from the bike template; it shares nothing with other copies.
#include "engine/core/SceneObject.h"

namespace content {

inline constexpr int kRiderLookCount = 3;

// Recolours the bike copy (or a rider preview copied from it) for rider 0..2; others are ignored.
void applyRiderLook(engine::SceneObject& bike, int rider);

}  // namespace content
