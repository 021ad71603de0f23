#include "engine/core/Random.h"

namespace engine {
int Random::range(int lo, int hi) {
  // hi is excluded: range(0, 3) gives 0, 1 or 2. An empty or reversed range returns lo without
  // drawing a number.
  if (hi <= lo) return lo;
  // Widening before subtracting keeps extreme bounds from overflowing int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t v;
  do {
    v = next();
  } while (v >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

float Random::value() {
  return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::range(float lo, float hi) {
  return lo + (hi - lo) * value();
}
}  // namespace engine
