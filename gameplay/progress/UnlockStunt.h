#pragma once
// A one-time notice that a new stunt is open, shown when its object is enabled while the
// seventh level (index 6) is current; once per run of the program (class-wide, not saved).
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class UnlockStunt : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(UnlockStunt)

  static constexpr int kStuntLevel = 6;

  // The notice has been shown in this run.
  static inline bool stuntUnlocked = false;

  engine::SceneObject* newStunt = nullptr;

 protected:
  // Hides the notice, before the first enabling.
  void awake() override;
  void onEnable() override;
};

}  // namespace game
