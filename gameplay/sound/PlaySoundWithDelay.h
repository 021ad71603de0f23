#pragma once
// Plays one audio source a set time after its object is enabled (a sound that goes with a
// screen's entrance), once per enabling, at two thirds of the sound level. The source and the
// delay are scene settings; the countdown and the played flag are this behaviour's own and
// are armed again each time the object is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class PlaySoundWithDelay : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(PlaySoundWithDelay)

  static constexpr float kVolumeDivisor = 1.5f;

  PlaySoundWithDelay() = default;
  // Copies the source and the delay; the countdown starts afresh when the copy is enabled.
  PlaySoundWithDelay(const PlaySoundWithDelay& other)
      : Behaviour(other), audioSource(other.audioSource), delay(other.delay) {}

  void remapReferences(const engine::CloneMap& map) override;

  // --- scene settings ---
  engine::Ref<engine::AudioSource> audioSource;
  float delay = 0.0f;  // seconds of scaled time after the object is enabled

  // --- runtime ---
  float fTimer = 0.0f;     // scaled seconds left
  bool starShown = false;  // played since the object was enabled

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace game
