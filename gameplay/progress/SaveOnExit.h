#pragma once
// Keeps what the player set when the game closes by any way out (the window's close button, the
// Quit button, the end of a scripted run): when the game-state object goes, the saved progress
// on it is flushed. The store itself never flushes on its own, and the volume levels are written
// to it on every slider change, so without this a closed window would forget them. Sits on the
// object tagged "Cake", next to PlayerPrefsData; no state of its own.
#include "engine/core/Behaviour.h"

namespace game {

class SaveOnExit : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SaveOnExit)

 protected:
  void onDestroy() override;
};

}  // namespace game
