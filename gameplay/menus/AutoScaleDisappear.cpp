/*
 * Enabling the object runs ResetScale, which replays the tween, refills the countdown and plays
 * the sound. update drains the countdown and then deactivates the object, so showing it again
 * starts over.
 */
#include "menus/AutoScaleDisappear.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "shared/EnumIndex.h"
#include "shared/MenuSounds.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {

void AutoScaleDisappear::onEnable() {
  ResetScale();
}

void AutoScaleDisappear::ResetScale() {
  if (auto* s = gameObject().getComponent<engine::ScaleTween>()) {
    s->resetToBeginning();
    s->play();
  }
  fTimer = 1.0f;
  if (engine::SceneObject* o = world().findWithTag(Tags::sound))
    if (auto* sound = o->getComponent<SoundControl>())
      sound->Play_MenuSound(enumIndex(MenuSounds::NoMoney));
}

void AutoScaleDisappear::update() {
  // Tested before the subtraction, so the notice hides one update after the timer runs out.
  if (fTimer <= 0.0f) {
    gameObject().setActive(false);
    if (auto* s = gameObject().getComponent<engine::ScaleTween>()) s->resetToBeginning();
    fTimer = 1.0f;
  } else {
    fTimer -= world().time().deltaTime();
  }
}

}  // namespace game
