#pragma once
// Money arithmetic that cannot overflow: sums of 32-bit amounts stop at the 32-bit limits
// instead of wrapping (which in C++ would be undefined behaviour for signed integers).
// Used for the saved total money and the run's money. No state.
#include <cstdint>
#include <limits>

namespace game {

constexpr int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace game
