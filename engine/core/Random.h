#pragma once
// The one seedable random generator of a world, so that a seeded run replays exactly.
#include <cstdint>
#include <random>

namespace engine {
class Random {
 public:
  explicit Random(uint64_t seed = 12345) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();
  uint32_t next() { return static_cast<uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};
}  // namespace engine
