#pragma once
// The player's own controls: each riding action (throttle, brake, lean back, lean forward,
// pause, restart) takes up to two keys and one gamepad input (a button, a stick direction or a
// trigger). The driving keys and the leans' pad inputs are handed to the input's axes, the pad's
// throttle and brake to its named pad actions (shared/PadActions.h), so the bike, the run
// recorder and replays read them as before; pause and restart are read by the menu flow through
// released(). Saved as "iKey" + action name + slot (0 or 1), each the key's number, and "iPad" +
// action name, the pad input's number; -1 for an empty slot; an absent or unknown number gives
// the slot its default.
//
// Binding: listen(action, slot) waits for the next key, or for the next pad input when the slot
// is kPadSlot. A key or pad input bound elsewhere swaps with the slot's old one, and notice()
// says so; Escape cancels (and can only be had by the defaults, on pause). Until the key or pad
// input that ended the wait is let go, capturesKeys() tells the menu flow to leave the controls
// alone, so one just bound does not also act. Sits on the controller object; owns the bindings
// and the wait.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/input/Keys.h"
#include "engine/input/PadInputs.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace game {

enum class RideAction { Throttle, Brake, LeanBack, LeanForward, Pause, Restart };

class ControlBindings : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ControlBindings)

  static constexpr int kActions = 6;
  static constexpr int kSlots = 2;
  // listen()'s slot for the action's gamepad input.
  static constexpr int kPadSlot = kSlots;
  using Keys = std::array<engine::Key, kSlots>;
  using Table = std::array<Keys, kActions>;
  using PadTable = std::array<engine::PadInput, kActions>;

  static const Table& defaults();
  // West face button throttles, east brakes, the stick leans, start pauses, north restarts (not
  // BACK: a player presses that to leave a menu, and a restart acts from any screen).
  static const PadTable& padDefaults();
  // "Throttle", "Brake", "LeanBack", ...: the part of the saved key names.
  static std::string_view actionName(RideAction action);
  // "THROTTLE", "BRAKE", "LEAN BACK", ...: what the screens call it.
  static std::string_view actionTitle(RideAction action);
  static std::string saveKey(RideAction action, int slot);
  static std::string padSaveKey(RideAction action);
  // "←", "W", "ESC", "PAGE UP" (named keys in the language in use), "—" for an empty slot.
  static std::string keyText(engine::Key key);
  // "X", "START", "STICK ←" (in the language in use), "—" for none.
  static std::string padText(engine::PadInput pad);
  // The controls of the world's controller object, when there are any.
  static ControlBindings* of(engine::World& world);

  const Keys& keys(RideAction action) const { return table_[static_cast<size_t>(action)]; }
  engine::PadInput pad(RideAction action) const { return pads_[static_cast<size_t>(action)]; }
  // "↑ / W": the action's keys as the screens show them.
  std::string boundText(RideAction action) const;
  // The action's pad input as the screens show it, "—" for none.
  std::string padBoundText(RideAction action) const { return padText(pad(action)); }
  // A key or the pad input of the action was let go this frame.
  bool released(const engine::Input& input, RideAction action) const;

  // Binds at once (and saves); a key bound elsewhere swaps. Returns the notice, empty when
  // nothing else moved.
  std::string bind(RideAction action, int slot, engine::Key key);
  std::string bindPad(RideAction action, engine::PadInput pad);
  void listen(RideAction action, int slot);
  void cancel();
  bool listening() const { return listening_.has_value(); }
  std::optional<std::pair<RideAction, int>> listeningTo() const { return listening_; }
  bool capturesKeys() const {
    return listening_.has_value() || swallow_ != engine::Key::Unknown ||
           swallowPad_ != engine::PadInput::None;
  }
  // Everything back as it was at first (and saved).
  void resetToDefaults();
  const std::string& notice() const { return notice_; }
  // Called whenever the bindings or the wait change (the screen redraws its key buttons).
  std::function<void()> onChange;

 protected:
  void awake() override;
  void update() override;

 private:
  void load();
  void save();
  void apply();
  void changed();
  void listenForKey(const engine::Input& input, RideAction action, int slot);
  void listenForPad(const engine::Input& input, RideAction action);

  Table table_ = defaults();
  PadTable pads_ = padDefaults();
  std::optional<std::pair<RideAction, int>> listening_;
  engine::Key swallow_ = engine::Key::Unknown;
  engine::PadInput swallowPad_ = engine::PadInput::None;
  std::string notice_;
};

}  // namespace game
