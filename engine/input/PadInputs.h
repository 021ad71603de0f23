#pragma once
// What a gamepad gives a binding: one of its buttons (numbered as Input's joystick buttons), one
// direction of its left stick (the d-pad pushes the stick too) or one of its triggers. Scripts
// and saves name them by padInputName() ("Button2", "StickLeft", "RightTrigger", ...).
#include <optional>
#include <string_view>

namespace engine {

enum class PadInput : int {
  None = 0,
  Button0,  // south face button; Button1 east, Button2 west, Button3 north, then SDL's order
  Button15 = Button0 + 15,
  StickLeft,
  StickRight,
  StickUp,
  StickDown,
  LeftTrigger,
  RightTrigger,
  Count
};

constexpr PadInput padButton(int n) {
  return n >= 0 && n < 16 ? static_cast<PadInput>(static_cast<int>(PadInput::Button0) + n)
                          : PadInput::None;
}
// The button's number, -1 for a stick direction, a trigger or None.
constexpr int padButtonNumber(PadInput pad) {
  const int n = static_cast<int>(pad) - static_cast<int>(PadInput::Button0);
  return n >= 0 && n < 16 ? n : -1;
}

std::string_view padInputName(PadInput pad);
std::optional<PadInput> padInputFromName(std::string_view name);

}  // namespace engine
