#pragma once
// A how-to-ride line's controls: the keys and the pad input the player has bound to one riding
// action ("Keys: ↑ / W   Pad: X"), read again each time the page is shown. State: the action and
// the label the scene wired.
#include <string>

#include "engine/core/Behaviour.h"
#include "menus/ControlBindings.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class BoundKeysLabel : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BoundKeysLabel)

  RideAction action = RideAction::Throttle;
  engine::Label* label = nullptr;
  std::string prefix = "Keys: ";

  void refresh();
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override { refresh(); }
};

}  // namespace game
