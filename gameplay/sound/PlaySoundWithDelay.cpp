/*
 * Counts down in scaled time and plays the source once in the first update that finds the timer at
 * or below zero.
 */
#include "sound/PlaySoundWithDelay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "sound/SoundControl.h"

namespace game {

void PlaySoundWithDelay::remapReferences(const engine::CloneMap& map) {
  map.remap(audioSource);
}

void PlaySoundWithDelay::onEnable() {
  starShown = false;
  fTimer = delay;
}

// The test comes before the subtraction, so a delay of 0 plays in the first update.
void PlaySoundWithDelay::update() {
  if (!starShown && fTimer <= 0.0f) {
    if (audioSource) {
      audioSource->setVolume(SoundControl::fSoundLevel / kVolumeDivisor);
      audioSource->play();
    }
    starShown = true;
  } else {
    fTimer -= world().time().deltaTime();
  }
}

}  // namespace game
