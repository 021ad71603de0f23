/*
 * Holds plain pointers to the registered animations and advances each one by the same frame time
 * in every late update.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::add(Animation* animation) {
  // A second entry would advance the same animation twice per frame.
  if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
    animations_.push_back(animation);
}

void AnimationSystem::remove(Animation* animation) {
  animations_.erase(std::remove(animations_.begin(), animations_.end(), animation),
                    animations_.end());
}

void AnimationSystem::onLateUpdate(World& world) {
  const float dt = world.time().deltaTime();
  for (Animation* a : animations_) a->advance(dt);
}

}  // namespace engine
