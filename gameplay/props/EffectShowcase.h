#pragma once
// A director for the effect showcases of `--show-effect` (a developer's view of one effect at a
// time, for pictures and tuning): runs each cue once when its frame comes, counting frames from
// this behaviour's start. Owns its cues; nothing else reads it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class EffectShowcase : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(EffectShowcase)

  struct Cue {
    int frame = 0;
    std::function<void()> run;
  };
  std::vector<Cue> cues;

 protected:
  void update() override;

 private:
  int frame_ = 0;
  std::size_t next_ = 0;
};

}  // namespace game
