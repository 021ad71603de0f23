/*
 * Plays the menu tap sound through the sound object found by tag at the moment of the press; with
 * no such object, nothing happens.
 */
#include "sound/Sound_Button.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "shared/EnumIndex.h"
#include "shared/MenuSounds.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {

void Sound_Button::ButtonTap() {
  engine::SceneObject* soundObject = world().findWithTag(Tags::sound);
  if (!soundObject) return;
  // A sound object without the controller also leaves the tap silent.
  if (auto* control = soundObject->getComponent<SoundControl>())
    control->Play_MenuSound(enumIndex(MenuSounds::Tap));
}

}  // namespace game
