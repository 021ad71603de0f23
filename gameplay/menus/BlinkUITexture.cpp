/*
 * Counts down and flips the sprite at zero; fTimer starts at 0, so the first update already flips
 * it.
 */
#include "menus/BlinkUITexture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace game {

void BlinkUITexture::update() {
  fTimer -= world().time().deltaTime();
  if (fTimer <= 0.0f) {
    if (auto* sprite = gameObject().getComponent<engine::Sprite>())
      sprite->setEnabled(!sprite->enabled());
    fTimer = blinkTimer;
  }
}

}  // namespace game
