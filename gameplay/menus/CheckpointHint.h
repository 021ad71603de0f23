#pragma once
// The line on the level-failed screen that tells a player who crashed after a level's checkpoint
// which rider would have gone on from it: the checkpoint restarts a run only with a bought rider
// (levels 11 to 14: any but the first; 15 to 20: the third). Hidden where the rider in the saddle
// goes on anyway, where the level has no checkpoint or the checkpoint was not reached.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class CheckpointHint : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CheckpointHint)

  // What to say for a crash in level `levelIndex` with rider `rider` chosen (-1: none), the
  // checkpoint reached or not; "" for nothing to say.
  static std::string textFor(int levelIndex, int rider, bool checkpointReached);

 protected:
  void onEnable() override;
};

}  // namespace game
