#pragma once
// The gamepad and the ride: a short rumble when the rider crashes and when a barrel blows up
// (switched off on the settings screen's controls page, saved at once as "iRumble": 1 on, the
// default, 0 off; anything else reads as on), and a pause when the gamepad that drives is
// unplugged mid-ride. A gamepad plugged in mid-ride drives at once (the window takes it as
// joystick 1 when none drives). Sits on the controller object; owns what it saw last frame.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "progress/SaveKeys.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class TouchZone;

class PadFeedback : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(PadFeedback)

  static constexpr std::string_view kSettingKey = SaveKeys::iRumble;
  static constexpr float kCrashStrength = 0.8f;
  static constexpr int kCrashMilliseconds = 300;
  static constexpr float kBlastStrength = 1.0f;
  static constexpr int kBlastMilliseconds = 220;

  static bool enabledIn(engine::World& world);
  static void setEnabledIn(engine::World& world, bool on);

  // Rumbles asked for so far (tests).
  int rumbles() const { return rumbles_; }

 protected:
  void start() override;
  void update() override;

 private:
  void rumble(float strength, int milliseconds);

  TouchZone* touchZone_ = nullptr;
  bool wasCrashed_ = false;
  int seenBlasts_ = 0;
  int rumbles_ = 0;
};

}  // namespace game
