#pragma once
// Steps every enabled Animation in the late phase with the frame's scaled time. Animations add
// and remove themselves when enabled and disabled; the system only holds the list.
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Animation;

class AnimationSystem : public System {
 public:
  void onLateUpdate(World& world) override;
  void add(Animation* animation);
  void remove(Animation* animation);
  std::size_t count() const { return animations_.size(); }

 private:
  std::vector<Animation*> animations_;
};

}  // namespace engine
