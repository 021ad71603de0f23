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
  return any(held_) || any(pressed_) || any(released_) || any(joyHeld_) || any(joyPressed_) ||
         any(joyReleased_) || !frameEvents_.empty() || !pointers_.empty() ||
         stick_ != glm::vec2(0.0f) || hasHorizontalOverride_ || hasVerticalOverride_;
}

float Input::axisRaw(std::string_view name) const {
  const bool horizontal = name == "Horizontal";
  if (!horizontal && name != "Vertical") return 0.0f;
  if (horizontal && hasHorizontalOverride_) return horizontalOverride_;
  if (!horizontal && hasVerticalOverride_) return verticalOverride_;
  const auto& bound = horizontal ? horizontalKeys_ : verticalKeys_;
  float keys = 0;
  if (anyHeld(bound[0])) keys += 1;
  if (anyHeld(bound[1])) keys -= 1;
  // A stick counts once it is past a dead zone; raw axes read whole steps.
  const float stick = horizontal ? stick_.x : stick_.y;
  if (keys == 0 && std::fabs(stick) > 0.3f) return stick > 0 ? 1.0f : -1.0f;
  return keys;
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
  const bool clear = std::isnan(value);
  if (name == "Horizontal") {
    hasHorizontalOverride_ = !clear;
    horizontalOverride_ = clear ? 0 : std::clamp(value, -1.0f, 1.0f);
  } else if (name == "Vertical") {
    hasVerticalOverride_ = !clear;
    verticalOverride_ = clear ? 0 : std::clamp(value, -1.0f, 1.0f);
  }
}

void Input::releaseAll() {
  // Down as it will be once the events already queued are applied: a press queued in this same
  // batch must be released too, or it stays held for good.
  std::array<bool, kKeys> keys = deviceDown_;
  std::array<bool, kJoystickButtons> joy = joyDeviceDown_;
  for (const QueuedKey& q : queuedKeys_) (q.joystick ? joy.data() : keys.data())[q.index] = q.down;
  std::vector<Pointer> down = pointers_;
  for (const PointerEvent& e : queuedPointers_) {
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
      if (q.down) ++pressCount_[q.index];
    }
  }
  queuedKeys_.clear();
  gamepadLost_ = std::exchange(queuedLost_, false);
  gamepadFound_ = std::exchange(queuedFound_, false);
  // Held for this frame: down now, or pressed and released within it.
  for (int i = 0; i < kKeys; ++i) held_[i] = deviceDown_[i] || pressed_[i];
  for (int i = 0; i < kJoystickButtons; ++i) joyHeld_[i] = joyDeviceDown_[i] || joyPressed_[i];

  frameText_ = std::exchange(queuedText_, {});
  frameEvents_.swap(queuedPointers_);
  queuedPointers_.clear();
  for (const PointerEvent& e : frameEvents_) {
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
