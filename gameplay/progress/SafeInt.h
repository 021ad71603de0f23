#pragma once
// A 32-bit integer kept in memory only in offset form: a random offset drawn when the value is
// made, and the plain value plus that offset. The garage holds the video reward in one so that a
// memory scanner looking for the plain number does not find it. All arithmetic wraps around at
// 32 bits by definition (it is done on unsigned integers), so every plain value round-trips.
// A plain value type; each SafeInt owns its two fields.
#include <cstdint>
#include <string>

namespace game {

class SafeInt {
 public:
  // Offsets are drawn uniformly from [-kOffsetRange, kOffsetRange].
  static constexpr int32_t kOffsetRange = 1'000'000;

  // Both fields zero: holds 0.
  SafeInt() = default;
  // Draws a fresh offset.
  explicit SafeInt(int32_t plain);
  // With a chosen offset, for replays and tests.
  static SafeInt withOffset(int32_t plain, int32_t offset);

  int32_t GetValue() const;
  // Both fields become 0, so the SafeInt holds 0.
  void Dispose();
  std::string ToString() const;

  // Conversion to an integer: the plain value.
  operator int32_t() const { return GetValue(); }

  // Each result is a new SafeInt with a fresh offset.
  friend SafeInt operator+(const SafeInt& a, const SafeInt& b);
  SafeInt& operator++();
  SafeInt operator++(int);
  SafeInt& operator--();
  SafeInt operator--(int);

  // The stored form, in field order: a random offset, then the plain value plus it.
  int32_t offset = 0;
  int32_t value = 0;
};

}  // namespace game
