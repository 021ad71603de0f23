#pragma once
// A level selection button's best time, under its stars: the level's saved best time, or a dim
// "--:--.--" for no time yet. Reads the saved progress each time the level selection opens.
// State: the level and the label the scene wired.
#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}  // namespace engine

namespace replay {

class BestTimeLabel : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BestTimeLabel)

  int levelNumber = 0;  // level index 0 to 19
  engine::Label* label = nullptr;

  void refresh();
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override { refresh(); }
};

}  // namespace replay
