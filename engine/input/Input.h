#pragma once
// The frame's input state. Devices (the window's event loop) and scripts queue events at any
// time; the frame loop turns them into this frame's state in its input phase, so a key pressed
// and released between two frames reads as both pressed and released in the next one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Keys.h"
#include "engine/input/PadInputs.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// A finger or the mouse, in window pixels with the origin at the top left.
struct PointerEvent {
  int id = 0;  // 0 is the mouse; fingers get their own ids
  PointerPhase phase = PointerPhase::Down;
  glm::vec2 position{0.0f};
};

struct Pointer {
  int id = 0;
  glm::vec2 position{0.0f};
};

class Input {
 public:
  static constexpr int kJoystickButtons = 16;

  // --- queries for this frame ---
  bool key(Key k) const { return held_[index(k)]; }
  bool keyDown(Key k) const { return pressed_[index(k)]; }
  bool keyUp(Key k) const { return released_[index(k)]; }
  bool anyKeyDown() const;
  // Every press of the key since the start, each counted once however many presses fall in one
  // frame: for controls that run between frames and may see several frames, or none, at once.
  uint32_t keyPresses(Key k) const { return pressCount_[index(k)]; }
  // Anything from the player this frame: a key or button held, pressed or let go, a pointer
  // event (a mouse move included), the stick off centre or an axis forced by a script.
  bool anyActivity() const;
  // -1, 0 or 1 from the arrows and WASD, or else from the axis's gamepad inputs (the left stick
  // at first). "Horizontal": right is +1. "Vertical": up is +1.
  float axisRaw(std::string_view name) const;
  // Joystick 1 buttons, numbered from 0 (the gamepad's south face button is 0, east is 1,
  // west 2, north 3).
  bool joystickButton(int n) const;
  bool joystickButtonDown(int n) const;
  bool joystickButtonUp(int n) const;
  // A gamepad button, stick direction (pushed past kStickThreshold) or trigger (pulled past
  // kTriggerThreshold): held now, pressed or let go this frame.
  static constexpr float kStickThreshold = 0.3f;
  static constexpr float kTriggerThreshold = 0.5f;
  bool pad(PadInput p) const;
  bool padDown(PadInput p) const;
  bool padUp(PadInput p) const;
  // The first gamepad input pressed this frame (buttons before stick directions, since the
  // d-pad presses a button and pushes the stick at once); None when there is none.
  PadInput firstPadDown() const;
  // A gamepad input the game gave a name ("Throttle", ...) is held; false for a name never
  // given one.
  bool padAction(std::string_view name) const;
  // The gamepad that drives (joystick 1) was unplugged / a gamepad was plugged in this frame.
  bool gamepadLost() const { return gamepadLost_; }
  bool gamepadFound() const { return gamepadFound_; }
  const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
  // The text typed this frame (UTF-8, as the keyboard layout made it), for text fields.
  const std::string& typedText() const { return frameText_; }
  const std::vector<Pointer>& pointersDown() const { return pointers_; }
  glm::vec2 mousePosition() const { return mouse_; }
  // The game's window lost the player this frame: it lost focus, was minimised, or (in a
  // browser) its tab was hidden.
  bool windowLeft() const { return windowLeft_; }

  // --- feeding, from devices or scripts ---
  void queueKey(Key k, bool down);
  void queueJoystickButton(int n, bool down);
  // Left stick, each -1..1.
  void setStick(glm::vec2 stick) { stick_ = stick; }
  // Left and right trigger, each 0..1.
  void setTriggers(glm::vec2 triggers) { triggers_ = triggers; }
  void queuePointer(const PointerEvent& e);
  void queueText(std::string_view text) { queuedText_ += text; }
  // The keys that push an axis to +1 and to -1, up to two each (Key::Unknown: an empty slot).
  // Arrows and WASD by default; other axis names are ignored.
  using AxisKeys = std::array<Key, 2>;
  void setAxisKeys(std::string_view name, AxisKeys positive, AxisKeys negative);
  // The gamepad inputs that push an axis to +1 and to -1 when no key does (None: nothing).
  // The left stick's directions by default.
  void setAxisPad(std::string_view name, PadInput positive, PadInput negative);
  // Names a gamepad input (None takes the name's input away).
  void setPadAction(std::string_view name, PadInput pad);
  // Devices: the driving gamepad went away, or a gamepad arrived (seen in the next frame).
  void queueGamepadLost() { queuedLost_ = true; }
  void queueGamepadFound() { queuedFound_ = true; }
  // A short rumble of the driving gamepad, strength 0..1 for this many milliseconds; the window
  // takes it (takeRumble) and plays it. A newer request replaces one not yet taken.
  struct Rumble {
    float strength = 0.0f;
    int milliseconds = 0;
  };
  void requestRumble(float strength, int milliseconds) { rumble_ = {strength, milliseconds}; }
  Rumble takeRumble() { return std::exchange(rumble_, Rumble{}); }
  // Forces an axis to a value until cleared (scripts); NaN clears it.
  void setAxisOverride(std::string_view name, float value);
  void releaseAll();
  // The window lost focus or was hidden; seen as windowLeft() in the next frame.
  void queueWindowLeft() { queuedWindowLeft_ = true; }

  // The frame loop's input phase.
  void beginFrame();

 private:
  struct QueuedKey {
    int index;
    bool down;
    bool joystick;
  };
  static int index(Key k) { return static_cast<int>(k); }
  static constexpr int kKeys = static_cast<int>(Key::Count);

  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  std::array<bool, kKeys> deviceDown_{};
  std::array<uint32_t, kKeys> pressCount_{};
  std::array<bool, kJoystickButtons> joyHeld_{};
  std::array<bool, kJoystickButtons> joyPressed_{};
  std::array<bool, kJoystickButtons> joyReleased_{};
  std::array<bool, kJoystickButtons> joyDeviceDown_{};
  std::vector<QueuedKey> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<PointerEvent> frameEvents_;
  std::string queuedText_;
  std::string frameText_;
  std::vector<Pointer> pointers_;
  glm::vec2 mouse_{0.0f};
  glm::vec2 stick_{0.0f};
  static constexpr int kPadInputs = static_cast<int>(PadInput::Count);
  // Stick directions and triggers as they stood at the start of this frame and the last.
  std::array<bool, kPadInputs> analogNow_{};
  std::array<bool, kPadInputs> analogBefore_{};
  bool analogHeld(PadInput p) const;
  glm::vec2 triggers_{0.0f};
  std::array<PadInput, 2> horizontalPad_{PadInput::StickRight, PadInput::StickLeft};
  std::array<PadInput, 2> verticalPad_{PadInput::StickUp, PadInput::StickDown};
  std::vector<std::pair<std::string, PadInput>> padActions_;
  std::array<AxisKeys, 2> horizontalKeys_{AxisKeys{Key::Right, Key::D},
                                          AxisKeys{Key::Left, Key::A}};
  std::array<AxisKeys, 2> verticalKeys_{AxisKeys{Key::Up, Key::W}, AxisKeys{Key::Down, Key::S}};
  bool anyHeld(const AxisKeys& keys) const {
    return (keys[0] != Key::Unknown && key(keys[0])) || (keys[1] != Key::Unknown && key(keys[1]));
  }
  bool gamepadLost_ = false;
  bool gamepadFound_ = false;
  bool queuedLost_ = false;
  bool queuedFound_ = false;
  Rumble rumble_;
  float horizontalOverride_ = 0;
  float verticalOverride_ = 0;
  bool hasHorizontalOverride_ = false;
  bool hasVerticalOverride_ = false;
  bool windowLeft_ = false;
  bool queuedWindowLeft_ = false;
};

}  // namespace engine
