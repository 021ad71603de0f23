#pragma once
// Drives a World without window or sound, frame by frame, for tests and scripted runs: step with a
// fixed frame time, inject keys, axes and pointers, press on-screen controls by object path, and
// read objects and named values.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace engine {

class HeadlessDriver {
 public:
  // Finds the window-pixel point of an on-screen control (set by the UI toolkit).
  using ControlLocator = std::function<std::optional<glm::vec2>(const SceneObject&)>;

  explicit HeadlessDriver(World& world, float frameTime = 1.0f / 60.0f);

  World& world() { return world_; }
  float frameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }

  // Every stepper stops early once the game has asked to quit.
  void step(int frames = 1);
  // Steps until the scaled clock has advanced by at least seconds (at least one frame). False
  // when it cannot get there: the clock stood still for a frame (frame time 0, paused, no frame
  // time allowed), or maxFrames passed first.
  bool stepSeconds(double seconds, int64_t maxFrames = kMaxFrames);
  // Steps until the condition holds; false if it did not within maxFrames.
  bool stepUntil(const std::function<bool()>& condition, int maxFrames);

  // The most frames one run may step, as for --frames on the command line.
  static constexpr int64_t kMaxFrames = 2147483647;

  void keyDown(Key key) { world_.input().queueKey(key, true); }
  void keyUp(Key key) { world_.input().queueKey(key, false); }
  // Down in the next frame, up in the one after.
  void tapKey(Key key);
  void setAxis(std::string_view name, float value) { world_.input().setAxisOverride(name, value); }
  void joystickButton(int n, bool down) { world_.input().queueJoystickButton(n, down); }
  // The left stick (each -1..1) and the triggers (each 0..1), as the window gives them.
  void stick(glm::vec2 at) { world_.input().setStick(at); }
  void triggers(glm::vec2 pulled) { world_.input().setTriggers(pulled); }
  void pointer(int id, PointerPhase phase, glm::vec2 position);

  // On-screen controls by object path; false when the object or its place on screen is unknown.
  // A release of a control hidden since its press lifts the finger where it went down.
  // Without a pointer id each control gets a finger of its own (ids from 100), so that several
  // controls can be held at once.
  static constexpr int kFingerOfTheControl = -1;
  bool press(std::string_view path, int pointerId = kFingerOfTheControl);
  bool release(std::string_view path, int pointerId = kFingerOfTheControl);
  // Press, one frame, release, one frame.
  bool click(std::string_view path, int pointerId = kFingerOfTheControl);

  SceneObject* find(std::string_view path) const { return world_.find(path); }
  // A named value as JSON: the game's DebugValues, or a built-in ("frame", "time", "realtime",
  // "timeScale", "scene", "active:<path>", "exists:<path>", "position:<path>", "label:<path>"
  // (the text of a label, null without one), "slider:<path>" (the value of a slider or progress
  // bar, null without one)).
  std::optional<std::string> value(const std::string& name) const;

  void setControlLocator(ControlLocator locator) { locator_ = std::move(locator); }

 private:
  std::optional<glm::vec2> locate(std::string_view path) const;
  int fingerFor(std::string_view path, int pointerId);

  World& world_;
  float frameTime_;
  ControlLocator locator_;
  std::map<int, glm::vec2> pressedAt_;               // pointer id -> where a press put it down
  std::map<std::string, int, std::less<>> fingers_;  // control path -> its own pointer id
};

}  // namespace engine
