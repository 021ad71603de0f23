/*
 * Maps Key values to text names and back through one table indexed by the enum's integer value.
 */
#include "engine/input/Keys.h"

#include <array>

namespace engine {
namespace {
// Entry i names the Key whose integer value is i, so this order must follow the enum. The size
// comes from Key::Count: a surplus name fails to compile, while a missing one leaves an empty name
// at the end.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames = {
    "Unknown",    "A",        "B",         "C",        "D",         "E",       "F",
    "G",          "H",        "I",         "J",        "K",         "L",       "M",
    "N",          "O",        "P",         "Q",        "R",         "S",       "T",
    "U",          "V",        "W",         "X",        "Y",         "Z",       "Digit0",
    "Digit1",     "Digit2",   "Digit3",    "Digit4",   "Digit5",    "Digit6",  "Digit7",
    "Digit8",     "Digit9",   "Keypad0",   "Keypad1",  "Keypad2",   "Keypad3", "Keypad4",
    "Keypad5",    "Keypad6",  "Keypad7",   "Keypad8",  "Keypad9",   "Left",    "Right",
    "Up",         "Down",     "PageUp",    "PageDown", "Home",      "End",     "Insert",
    "Delete",     "Escape",   "Enter",     "Space",    "Backspace", "Tab",     "LeftShift",
    "RightShift", "LeftCtrl", "RightCtrl", "F1",       "F2",        "F3",      "F4",
    "F5",         "F6",       "F7",        "F8",       "F9",        "F10",     "F11",
    "F12"};
}  // namespace

std::string_view keyName(Key key) {
  const int i = static_cast<int>(key);
  return i >= 0 && i < static_cast<int>(Key::Count) ? kNames[i] : "Unknown";
}

// Linear, case-sensitive search. It starts at 1, so "Unknown" gives nullopt just like a name that
// is not in the table.
std::optional<Key> keyFromName(std::string_view name) {
  for (int i = 1; i < static_cast<int>(Key::Count); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}
}  // namespace engine
