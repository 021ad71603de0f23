#pragma once
// Helpers for the game's enumerations, which are scoped so that their member names (Star,
// Pause, EnumLength, ...) do not collide. enumIndex turns a member into an array index;
// enumCount<E>() is E::EnumLength, the size of every array indexed by E.
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace game {

template <class E>
requires std::is_enum_v<E>
constexpr int enumIndex(E e) {
  return static_cast<int>(e);
}

template <class E>
requires requires {
  E::EnumLength;
}
constexpr std::size_t enumCount() {
  return static_cast<std::size_t>(E::EnumLength);
}

// A valid index of an array sized by E: 0 up to, but not including, EnumLength.
template <class E>
requires requires {
  E::EnumLength;
}
constexpr bool isValidIndex(int i) {
  return i >= 0 && i < static_cast<int>(E::EnumLength);
}

}  // namespace game
