/*
 * Passes this object's sprite, if it has one, to ScreenFit with the current screen ratio and the
 * widening factor.
 */
#include "camera/BGStretch.h"

#include "camera/ScreenFit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace game {

void BGStretch::start() {
  if (auto* sprite = gameObject().getComponent<engine::Sprite>())
    ScreenFit::fitBackground(*sprite, ScreenFit::ratio(world()), kWiden);
}

}  // namespace game
