#pragma once
// A pop-up that plays its scale and position tweens whenever it is shown and rewinds them when
// it hides itself.
#include "engine/core/Behaviour.h"

namespace game {

class Popup : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Popup)

  // Hides the pop-up and rewinds its tweens, so the next showing plays them from the start.
  void DisableGameObject();

 protected:
  void onEnable() override;
};

}  // namespace game
