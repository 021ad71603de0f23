#include "progress/SafeInt.h"

#include <random>

namespace game {
namespace {

// Signed sums and differences with 32-bit wrap-around, free of signed overflow.
int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The offsets only hide the value; they play no part in the game's results, so they come from a
// generator of their own rather than the world's seeded one (which replays must not see move).
int32_t drawOffset() {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int32_t> dist(-SafeInt::kOffsetRange, SafeInt::kOffsetRange);
  return dist(generator);
}

}  // namespace

SafeInt::SafeInt(int32_t plain) : offset(drawOffset()), value(wrapAdd(plain, offset)) {}

SafeInt SafeInt::withOffset(int32_t plain, int32_t chosenOffset) {
  SafeInt s;
  s.offset = chosenOffset;
  s.value = wrapAdd(plain, chosenOffset);
  return s;
}

int32_t SafeInt::GetValue() const {
  return wrapSub(value, offset);
}

void SafeInt::Dispose() {
  offset = 0;
  value = 0;
}

std::string SafeInt::ToString() const {
  return std::to_string(GetValue());
}

SafeInt operator+(const SafeInt& a, const SafeInt& b) {
  return SafeInt(wrapAdd(a.GetValue(), b.GetValue()));
}

SafeInt& SafeInt::operator++() {
  *this = SafeInt(wrapAdd(GetValue(), 1));
  return *this;
}

SafeInt SafeInt::operator++(int) {
  SafeInt before = *this;
  ++*this;
  return before;
}

SafeInt& SafeInt::operator--() {
  *this = SafeInt(wrapSub(GetValue(), 1));
  return *this;
}

SafeInt SafeInt::operator--(int) {
  SafeInt before = *this;
  --*this;
  return before;
}

}  // namespace game
