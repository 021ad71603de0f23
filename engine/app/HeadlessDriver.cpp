/*
 * Steps the World by hand and feeds it input, then reports its state as JSON text. Key and pointer
 * calls only queue events, which take effect once a later frame runs, so a press or release needs
 * a step after it. Control paths are resolved to screen points through the locator, and a press
 * remembers its point and finger so that a later release of the same path can match it. Named
 * values are looked up afresh at each read.
 */
#include "engine/app/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/DebugValues.h"
#include "engine/core/QuotedText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace engine {

std::string jsonString(const std::string& text) {
  return quoted(text, ControlBytes::Json);
}

// JSON has no infinity or NaN, so those become null. Six significant digits are kept: 1234567
// comes out as 1.23457e+06.
std::string jsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", value);
  return buf;
}

HeadlessDriver::HeadlessDriver(World& world, float frameTime)
    : world_(world), frameTime_(frameTime) {}

void HeadlessDriver::step(int frames) {
  for (int i = 0; i < frames && !world_.quitRequested(); ++i) world_.runFrame(frameTime_);
}

// The first frame runs even when seconds is 0 or a quit is already pending, and a quit counts as
// success.
bool HeadlessDriver::stepSeconds(double seconds, int64_t maxFrames) {
  const double until = world_.time().time() + seconds;
  for (int64_t i = 0; i < std::max<int64_t>(1, maxFrames); ++i) {
    const double before = world_.time().time();
    world_.runFrame(frameTime_);
    const double now = world_.time().time();
    // The small slack keeps rounding in the summed clock from costing an extra frame.
    if (now + 1e-6 >= until || world_.quitRequested()) return true;
    // A clock that stood still this frame (frame time 0, paused, no frame time allowed) would
    // stand still in the next one too: stop rather than spin.
    if (now <= before) return false;
  }
  return false;
}

// Testing before each frame means a condition that already holds costs no frame.
bool HeadlessDriver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames && !world_.quitRequested(); ++i) {
    if (condition()) return true;
    world_.runFrame(frameTime_);
  }
  // Covers the last frame stepped, and a quit that ended the loop.
  return condition();
}

// The release is only queued here; the caller's next frame delivers it.
void HeadlessDriver::tapKey(Key key) {
  keyDown(key);
  step();
  keyUp(key);
}

void HeadlessDriver::pointer(int id, PointerPhase phase, glm::vec2 position) {
  world_.input().queuePointer({id, phase, position});
}

std::optional<glm::vec2> HeadlessDriver::locate(std::string_view path) const {
  SceneObject* o = world_.find(path);
  if (!o || !locator_) return std::nullopt;
  return locator_(*o);
}

// Entries are never removed, so a path keeps its id: the first path gets 100, the second 101. An
// explicit id of 100 or more may collide with these.
int HeadlessDriver::fingerFor(std::string_view path, int pointerId) {
  if (pointerId != kFingerOfTheControl) return pointerId;
  auto it = fingers_.find(path);
  if (it == fingers_.end())
    it = fingers_.emplace(std::string(path), 100 + static_cast<int>(fingers_.size())).first;
  return it->second;
}

bool HeadlessDriver::press(std::string_view path, int pointerId) {
  pointerId = fingerFor(path, pointerId);
  auto at = locate(path);
  if (!at) return false;
  pointer(pointerId, PointerPhase::Down, *at);
  pressedAt_[pointerId] = *at;
  return true;
}

bool HeadlessDriver::release(std::string_view path, int pointerId) {
  pointerId = fingerFor(path, pointerId);
  auto at = locate(path);
  auto down = pressedAt_.find(pointerId);
  // The object must still be found by its path; a destroyed one makes the release fail and leaves
  // the press on record.
  if (!at && down != pressedAt_.end() && world_.find(path)) at = down->second;
  if (!at) return false;
  pointer(pointerId, PointerPhase::Up, *at);
  if (down != pressedAt_.end()) pressedAt_.erase(down);
  return true;
}

// The point is taken once, before the first frame, so the lift still lands there if the press
// moves or hides the control.
bool HeadlessDriver::click(std::string_view path, int pointerId) {
  pointerId = fingerFor(path, pointerId);
  auto at = locate(path);
  if (!at) return false;
  pointer(pointerId, PointerPhase::Down, *at);
  step();
  pointer(pointerId, PointerPhase::Up, *at);
  step();
  return true;
}

// The game's values come first and can shadow a built-in of the same name. An unknown name gives
// nullopt, whereas a known prefix with a missing object still gives JSON text.
std::optional<std::string> HeadlessDriver::value(const std::string& name) const {
  if (auto* values = world_.findSystem<DebugValues>())
    if (auto v = values->read(name)) return v;
  const Time& t = world_.time();
  if (name == "frame") return std::to_string(t.frameCount());
  if (name == "time") return jsonNumber(t.time());
  if (name == "realtime") return jsonNumber(t.realtime());
  if (name == "timeScale") return jsonNumber(t.timeScale());
  if (name == "scene") return jsonString(world_.activeSceneName());
  // Matches at the start only: "label:Menu/Title" yields "Menu/Title". The view points into name,
  // so it must not outlive this call.
  auto withPath = [&](std::string_view prefix) -> std::optional<std::string_view> {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return std::string_view(name).substr(prefix.size());
  };
  if (auto p = withPath("active:")) {
    SceneObject* o = world_.find(*p);
    return std::string(o && o->activeInHierarchy() ? "true" : "false");
  }
  if (auto p = withPath("exists:")) return std::string(world_.find(*p) ? "true" : "false");
  if (auto p = withPath("label:")) {
    SceneObject* o = world_.find(*p);
    const Label* label = o ? o->getComponent<Label>() : nullptr;
    return label ? jsonString(label->text) : std::string("null");
  }
  if (auto p = withPath("slider:")) {
    SceneObject* o = world_.find(*p);
    const ProgressBar* bar = o ? o->getComponent<ProgressBar>() : nullptr;
    return bar ? jsonNumber(bar->value()) : std::string("null");
  }
  if (auto p = withPath("position:")) {
    SceneObject* o = world_.find(*p);
    if (!o) return std::string("null");
    const glm::vec3 v = o->transform().position();
    // Appended piece by piece: g++ 12 sees a false overlap in "[" + std::string (-Wrestrict).
    std::string out = "[";
    out += jsonNumber(v.x);
    out += ',';
    out += jsonNumber(v.y);
    out += ',';
    out += jsonNumber(v.z);
    out += ']';
    return out;
  }
  return std::nullopt;
}

}  // namespace engine
