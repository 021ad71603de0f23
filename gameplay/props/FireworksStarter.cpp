/*
 * Lights pairs of emitters one after another from a single routine, whose id is kept so that a
 * restart or a stop can end it. Starting and stopping both go through that id, and setPair does
 * the switching for all of them.
 */
#include "props/FireworksStarter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/particles/ParticleSystem.h"
#include "sound/SoundControl.h"

namespace game {

void FireworksStarter::remapReferences(const engine::CloneMap& map) {
  map.remap(leftFireworks);
  map.remap(rightFireworks);
  map.remap(sound);
}

void FireworksStarter::setPair(std::size_t i, bool on) {
  // Each side is checked by itself, so a shorter list or an empty slot on one side does not keep
  // the other from switching.
  if (i < leftFireworks.size() && leftFireworks[i]) leftFireworks[i]->setEmitting(on);
  if (i < rightFireworks.size() && rightFireworks[i]) rightFireworks[i]->setEmitting(on);
}

void FireworksStarter::start() {
  for (std::size_t i = 0; i < leftFireworks.size(); ++i) setPair(i, false);
}

void FireworksStarter::StartFireworks() {
  // Ends a display still under way, so that two never light pairs side by side.
  stopRoutine(display_);
  display_ = startRoutine(FireworksDisplay());
}

void FireworksStarter::StopFireworks() {
  // The routine must end before the emitters go off, or it would light its next pair afterwards.
  stopRoutine(display_);
  display_ = 0;
  if (sound) sound->stop();
  for (std::size_t i = 0; i < leftFireworks.size(); ++i) setPair(i, false);
}

engine::Routine FireworksStarter::FireworksDisplay() {
  for (std::size_t i = 0; i < leftFireworks.size(); ++i) {
    setPair(i, true);
    if (sound) {
      sound->setVolume(SoundControl::fSoundLevel);
      sound->play();
    }
    // The wait follows the lighting, so three pairs light at 0, 0.5 and 1 second.
    co_await engine::waitSeconds(kPairInterval);
  }
}

}  // namespace game
