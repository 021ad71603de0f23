#include "content/scenery/LeftAlone.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace content {

void LeftAlone::update(const engine::Input& input, float realDeltaTime) {
  alone_ = input.anyActivity() ? 0.0f : alone_ + std::max(0.0f, realDeltaTime);
}

float LeftAlone::liveliness() const {
  return std::clamp(1.0f - (alone_ - kRestAfterSeconds) / kSettleSeconds, 0.0f, 1.0f);
}

void RestingAnimation::update() {
  alone_.update(world().input(), world().time().unscaledDeltaTime());
  auto* clips = gameObject().getComponentInChildren<engine::Animation>(true);
  if (!clips || !clips->isPlaying()) return;
  const std::string_view playing = clips->playingClip();
  if (playing != clip_) {
    // A clip seen for the first time plays at its own speed: that is the speed to come back to.
    clip_ = std::string(playing);
    ownSpeed_ = clips->speed(playing);
  }
  clips->setSpeed(playing, ownSpeed_ * alone_.liveliness());
}

}  // namespace content
