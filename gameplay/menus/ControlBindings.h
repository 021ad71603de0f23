#pragma once
// The player's own keys: each riding action (throttle, brake, lean back, lean forward, pause,
// restart) takes up to two keys. The four driving actions are handed to the input's axes, so the
// bike, the run recorder and replays read them as before; pause and restart are read by the
// menu flow through released(). Saved as "iKey" + action name + slot (0 or 1), each the key's
// number, -1 for an empty slot; an absent or unknown number gives the slot its default.
//
// Binding: listen(action, slot) waits for the next key. A key bound elsewhere swaps with the
// slot's old key, and notice() says so; Escape cancels (and can only be had by the defaults,
// on pause). Until the key that ended the wait is let go, capturesKeys() tells the menu flow to
// leave the keys alone, so a key just bound does not also act. Sits on the controller object;
// owns the bindings and the wait.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/input/Keys.h"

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
  using Keys = std::array<engine::Key, kSlots>;
  using Table = std::array<Keys, kActions>;

  static const Table& defaults();
  // "Throttle", "Brake", "LeanBack", ...: the part of the saved key names.
  static std::string_view actionName(RideAction action);
  // "THROTTLE", "BRAKE", "LEAN BACK", ...: what the screens call it.
  static std::string_view actionTitle(RideAction action);
  static std::string saveKey(RideAction action, int slot);
  // "←", "W", "ESC", "—" for an empty slot.
  static std::string keyText(engine::Key key);
  // The controls of the world's controller object, when there are any.
  static ControlBindings* of(engine::World& world);

  const Keys& keys(RideAction action) const { return table_[static_cast<size_t>(action)]; }
  // "↑ / W": the action's keys as the screens show them.
  std::string boundText(RideAction action) const;
  // A key of the action was let go this frame.
  bool released(const engine::Input& input, RideAction action) const;

  // Binds at once (and saves); a key bound elsewhere swaps. Returns the notice, empty when
  // nothing else moved.
  std::string bind(RideAction action, int slot, engine::Key key);
  void listen(RideAction action, int slot);
  void cancel();
  bool listening() const { return listening_.has_value(); }
  std::optional<std::pair<RideAction, int>> listeningTo() const { return listening_; }
  bool capturesKeys() const { return listening_.has_value() || swallow_ != engine::Key::Unknown; }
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

  Table table_ = defaults();
  std::optional<std::pair<RideAction, int>> listening_;
  engine::Key swallow_ = engine::Key::Unknown;
  std::string notice_;
};

}  // namespace game
