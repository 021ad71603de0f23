#pragma once
// The number of levels, for code that sizes per-level tables; level indices run from 0 to
// kLevelCount - 1. CakeFactory::iMaxLevel is the same number.
namespace game {

inline constexpr int kLevelCount = 20;

}  // namespace game
