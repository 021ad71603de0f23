/*
 * Turns events queued at any time into one steady picture per frame. The queue calls store what
 * arrives; beginFrame() replays it in order, sets the pressed, released and held flags and the
 * list of pointers down, and empties the queues, so it must run before a frame's queries. Stick,
 * triggers and axis overrides skip the queues: a change shows at once in pad() and axisRaw(),
 * while padDown() and padUp() compare stick and trigger snapshots taken by beginFrame().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

bool Input::anyKeyDown() const {
  return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; }) ||
         std::any_of(joyPressed_.begin(), joyPressed_.end(), [](bool b) { return b; });
}

bool Input::anyActivity() const {
  const auto any = [](const auto& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool b) { return b; });
  };
  // The stick is compared with exact zero, so a stick at 0.05 counts here though pad() ignores it.
  // An override counts by its flag, so an axis forced to 0 is activity too.
  return any(held_) || any(pressed_) || any(released_) || any(joyHeld_) || any(joyPressed_) ||
         any(joyReleased_) || !frameEvents_.empty() || !pointers_.empty() ||
         stick_ != glm::vec2(0.0f) || triggers_ != glm::vec2(0.0f) || hasHorizontalOverride_ ||
         hasVerticalOverride_;
}

// The first source with a say wins: override, then keys, then pad. An override comes back
// unrounded, so 0.4 stays 0.4. Opposite keys held together sum to 0 and fall through to the pad:
// with Left and Right down and the stick at -0.5, the default bindings give -1.
float Input::axisRaw(std::string_view name) const {
  const bool horizontal = name == "Horizontal";
  if (!horizontal && name != "Vertical") return 0.0f;
  if (horizontal && hasHorizontalOverride_) return horizontalOverride_;
  if (!horizontal && hasVerticalOverride_) return verticalOverride_;
  const auto& bound = horizontal ? horizontalKeys_ : verticalKeys_;
  float keys = 0;
  if (anyHeld(bound[0])) keys += 1;
  if (anyHeld(bound[1])) keys -= 1;
  if (keys != 0) return keys;
  // Raw axes read whole steps, from the pad when no key pushes them.
  const auto& padBound = horizontal ? horizontalPad_ : verticalPad_;
  float fromPad = 0;
  if (pad(padBound[0])) fromPad += 1;
  if (pad(padBound[1])) fromPad -= 1;
  return fromPad;
}

void Input::setAxisPad(std::string_view name, PadInput positive, PadInput negative) {
  if (name == "Horizontal")
    horizontalPad_ = {positive, negative};
  else if (name == "Vertical")
    verticalPad_ = {positive, negative};
}

void Input::setPadAction(std::string_view name, PadInput pad) {
  for (auto& [named, bound] : padActions_)
    if (named == name) {
      // Rebinding in place keeps one entry per name; padAction() stops at the first match.
      bound = pad;
      return;
    }
  padActions_.emplace_back(std::string(name), pad);
}

bool Input::padAction(std::string_view name) const {
  for (const auto& [named, bound] : padActions_)
    if (named == name) return pad(bound);
  return false;
}

bool Input::analogHeld(PadInput p) const {
  switch (p) {
    case PadInput::StickLeft:
      return stick_.x < -kStickThreshold;
    case PadInput::StickRight:
      return stick_.x > kStickThreshold;
    case PadInput::StickUp:
      return stick_.y > kStickThreshold;
    case PadInput::StickDown:
      return stick_.y < -kStickThreshold;
    case PadInput::LeftTrigger:
      return triggers_.x > kTriggerThreshold;
    case PadInput::RightTrigger:
      return triggers_.y > kTriggerThreshold;
    default:
      return false;
  }
}

bool Input::pad(PadInput p) const {
  const int button = padButtonNumber(p);
  return button >= 0 ? joystickButton(button) : analogHeld(p);
}

bool Input::padDown(PadInput p) const {
  const int button = padButtonNumber(p);
  if (button >= 0) return joystickButtonDown(button);
  // Inputs without a button number compare the two snapshots: a stick moving from 0.1 to 0.5
  // between two beginFrame() calls reads as down for one frame. A push that is back by the next
  // call is not seen.
  const int i = static_cast<int>(p);
  return i > 0 && i < kPadInputs && analogNow_[i] && !analogBefore_[i];
}

bool Input::padUp(PadInput p) const {
  const int button = padButtonNumber(p);
  if (button >= 0) return joystickButtonUp(button);
  const int i = static_cast<int>(p);
  return i > 0 && i < kPadInputs && !analogNow_[i] && analogBefore_[i];
}

PadInput Input::firstPadDown() const {
  for (int i = 1; i < kPadInputs; ++i)
    if (padDown(static_cast<PadInput>(i))) return static_cast<PadInput>(i);
  return PadInput::None;
}

void Input::setAxisKeys(std::string_view name, AxisKeys positive, AxisKeys negative) {
  if (name == "Horizontal")
    horizontalKeys_ = {positive, negative};
  else if (name == "Vertical")
    verticalKeys_ = {positive, negative};
}

bool Input::joystickButton(int n) const {
  return n >= 0 && n < kJoystickButtons && joyHeld_[n];
}
bool Input::joystickButtonDown(int n) const {
  return n >= 0 && n < kJoystickButtons && joyPressed_[n];
}
bool Input::joystickButtonUp(int n) const {
  return n >= 0 && n < kJoystickButtons && joyReleased_[n];
}

void Input::queueKey(Key k, bool down) {
  // beginFrame() and releaseAll() index their arrays with this number unchecked, so Count, one
  // past the last slot, must stop here.
  if (k == Key::Unknown || k == Key::Count) return;
  queuedKeys_.push_back({index(k), down, false});
}

void Input::queueJoystickButton(int n, bool down) {
  if (n < 0 || n >= kJoystickButtons) return;
  queuedKeys_.push_back({n, down, true});
}

void Input::queuePointer(const PointerEvent& e) {
  queuedPointers_.push_back(e);
}

void Input::setAxisOverride(std::string_view name, float value) {
  // NaN is tested first because std::clamp would hand it back unchanged.
  const bool clear = std::isnan(value);
  if (name == "Horizontal") {
    hasHorizontalOverride_ = !clear;
    horizontalOverride_ = clear ? 0 : std::clamp(value, -1.0f, 1.0f);
  } else if (name == "Vertical") {
    hasVerticalOverride_ = !clear;
    verticalOverride_ = clear ? 0 : std::clamp(value, -1.0f, 1.0f);
  }
}

// Replays both queues on copies, then queues a release for whatever ends up down; the frame's
// state changes only in the next beginFrame(). A held key whose release is already queued ends up
// false and gets no second one.
void Input::releaseAll() {
  // Down as it will be once the events already queued are applied: a press queued in this same
  // batch must be released too, or it stays held for good.
  std::array<bool, kKeys> keys = deviceDown_;
  std::array<bool, kJoystickButtons> joy = joyDeviceDown_;
  for (const QueuedKey& q : queuedKeys_) (q.joystick ? joy.data() : keys.data())[q.index] = q.down;
  std::vector<Pointer> down = pointers_;
  for (const PointerEvent& e : queuedPointers_) {
    // These rules must match the pointer loop in beginFrame(), or the releases would miss a
    // pointer or name one already gone.
    auto it =
        std::find_if(down.begin(), down.end(), [&](const Pointer& p) { return p.id == e.id; });
    if (e.phase == PointerPhase::Up) {
      if (it != down.end()) down.erase(it);
    } else if (it != down.end()) {
      it->position = e.position;
    } else if (e.phase == PointerPhase::Down) {
      down.push_back({e.id, e.position});
    }
  }
  for (int i = 0; i < kKeys; ++i)
    if (keys[i]) queuedKeys_.push_back({i, false, false});
  for (int i = 0; i < kJoystickButtons; ++i)
    if (joy[i]) queuedKeys_.push_back({i, false, true});
  for (const Pointer& p : down) queuedPointers_.push_back({p.id, PointerPhase::Up, p.position});
}

void Input::beginFrame() {
  windowLeft_ = queuedWindowLeft_;
  queuedWindowLeft_ = false;
  pressed_.fill(false);
  released_.fill(false);
  joyPressed_.fill(false);
  joyReleased_.fill(false);
  for (const QueuedKey& q : queuedKeys_) {
    auto& down = q.joystick ? joyDeviceDown_[q.index] : deviceDown_[q.index];
    if (down == q.down) continue;  // key repeat or a release without a press
    down = q.down;
    if (q.joystick) {
      (q.down ? joyPressed_ : joyReleased_)[q.index] = true;
    } else {
      (q.down ? pressed_ : released_)[q.index] = true;
      // Counted inside the replay, not from pressed_: for a key that was up, down, up, down in one
      // batch adds 2 while pressed_ is just true.
      if (q.down) ++pressCount_[q.index];
    }
  }
  queuedKeys_.clear();
  // Last frame's snapshot must be saved before the loop overwrites it, or no edge would ever show.
  analogBefore_ = analogNow_;
  for (int i = 1; i < kPadInputs; ++i) analogNow_[i] = analogHeld(static_cast<PadInput>(i));
  gamepadLost_ = std::exchange(queuedLost_, false);
  gamepadFound_ = std::exchange(queuedFound_, false);
  // Held for this frame: down now, or pressed and released within it.
  for (int i = 0; i < kKeys; ++i) held_[i] = deviceDown_[i] || pressed_[i];
  for (int i = 0; i < kJoystickButtons; ++i) joyHeld_[i] = joyDeviceDown_[i] || joyPressed_[i];

  frameText_ = std::exchange(queuedText_, {});
  frameEvents_.swap(queuedPointers_);
  queuedPointers_.clear();
  for (const PointerEvent& e : frameEvents_) {
    // A move for an id that is not down adds no pointer below, so a hovering mouse updates mouse_
    // but stays out of pointers_.
    if (e.id == 0) mouse_ = e.position;
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.id == e.id; });
    if (e.phase == PointerPhase::Up) {
      if (it != pointers_.end()) pointers_.erase(it);
    } else if (it != pointers_.end()) {
      it->position = e.position;
    } else if (e.phase == PointerPhase::Down) {
      pointers_.push_back({e.id, e.position});
    }
  }
}

}  // namespace engine
