/*
 * Converts gamepad inputs to names and back through one table indexed by the enum's value, so both
 * directions agree.
 */
#include "engine/input/PadInputs.h"

#include <array>

namespace engine {
namespace {
// Entries must follow the enumerators' order; one left out shifts the names after it.
constexpr std::array<std::string_view, static_cast<int>(PadInput::Count)> kNames = {
    "None",       "Button0",  "Button1",   "Button2",     "Button3",     "Button4",
    "Button5",    "Button6",  "Button7",   "Button8",     "Button9",     "Button10",
    "Button11",   "Button12", "Button13",  "Button14",    "Button15",    "StickLeft",
    "StickRight", "StickUp",  "StickDown", "LeftTrigger", "RightTrigger"};
}  // namespace

std::string_view padInputName(PadInput pad) {
  const int i = static_cast<int>(pad);
  return i >= 0 && i < static_cast<int>(PadInput::Count) ? kNames[i] : "None";
}

std::optional<PadInput> padInputFromName(std::string_view name) {
  // Starts past None, so the text "None" gives nullopt like an unknown name.
  for (int i = 1; i < static_cast<int>(PadInput::Count); ++i)
    if (kNames[i] == name) return static_cast<PadInput>(i);
  return std::nullopt;
}

}  // namespace engine
