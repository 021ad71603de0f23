#pragma once
// Plays the tap sound when a button is pressed: the scene binds a button's press handler to
// ButtonTap. No state of its own; the sound controller is looked up on the object tagged
// "Sound" at each tap, so a button works whichever screen it sits on.
#include "engine/core/Behaviour.h"

namespace game {

class Sound_Button : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Sound_Button)

  Sound_Button() = default;
  Sound_Button(const Sound_Button& other) : Behaviour(other) {}

  void ButtonTap();
};

}  // namespace game
