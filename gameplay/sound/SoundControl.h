#pragma once
// Music, sound effects, the motor-sound state machine and the two volume levels. One instance
// on the sound object (tag "Sound"). The volume levels are class-wide (shared/ClassWideState.h)
// so that every sound source can read them; they stay 0 until the saved progress has loaded.
// The bike's crash and the end of a finished run are heard here (RunEvents): the crash sound and
// the cheer play, and the motor falls silent.
//
// The seventeen audio sources and the two settings sliders belong to the scene, which wires
// them here (any of them may be missing: what would have played through it is skipped). The
// scene also binds each slider's change handler to SoundSliderChange / MusicSliderChange.
// This behaviour owns only bikeAccel and the BikeStarted routines; the sources keep their own
// play state on the audio system's real clock.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shared/BikeSounds.h"
#include "shared/ClassWideState.h"
#include "shared/EnumIndex.h"
#include "shared/MenuSounds.h"
#include "shared/OtherSounds.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace game {

class ProgressStore;

class SoundControl : public engine::Behaviour, public shared::SoundControl {
 public:
  ENGINE_CLONEABLE(SoundControl)

  // Divisors of the three effects that sit below the sound level, and of the music's quiet
  // settings (menu music at start, in-level music).
  static constexpr float kStarCollectDivisor = 1.8f;
  static constexpr float kTapDivisor = 1.25f;
  static constexpr float kBrakeDivisor = 1.6f;
  static constexpr float kQuietMusicDivisor = 5.0f;

  SoundControl() = default;
  // Copies the wiring; not the store binding nor the motor state.
  SoundControl(const SoundControl& other);

  // --- the settings sliders (bound to their change handlers by the scene) ---
  void MusicSliderChange();
  void SoundSliderChange();
  void SetMusicVolume();
  void SetSoundVolume();

  // --- music ---
  void Play_Music_Menu();
  void ResetMenuMusicVolume();
  void Play_Music_Game();
  void Stop_Music_Game();
  void StopAllMusic();

  // --- effects by enumeration index; an index outside 0 to 4 is ignored ---
  // These two restart a source that is already playing.
  void Play_MenuSound(int index);
  void Play_OtherSounds(int index);
  void Play_Bones();
  // Does not restart a playing source, and starts nothing while the bike has crashed.
  void Play_BikeSounds(int index);
  void Stop_MenuSound(int index);
  void Stop_OtherSounds(int index);
  void Stop_BikeSounds(int index);
  // Every effect source; the music keeps playing.
  void StopAllSounds();

  // --- the motor sound ---
  void Play_BikeStart();
  void Play_BikeMove();
  void Play_BikeLeave();

  void remapReferences(const engine::CloneMap& map) override;

  // The source at an index of each array, or nullptr for an index outside it or a slot the
  // scene left empty.
  engine::AudioSource* menuSound(MenuSounds s) const;
  engine::AudioSource* otherSound(OtherSounds s) const;
  engine::AudioSource* bikeSound(BikeSounds s) const;

  // --- scene wiring ---
  // The saved progress (a ProgressStore), found at start on the object tagged "Cake".
  engine::Ref<engine::Component> playerPrefsData;
  engine::Ref<engine::Slider> soundSlider;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::AudioSource> menuBGM;
  engine::Ref<engine::AudioSource> gameBGM;
  std::array<engine::AudioSource*, enumCount<MenuSounds>()> menuSounds{};
  std::array<engine::AudioSource*, enumCount<OtherSounds>()> otherSounds{};
  std::array<engine::AudioSource*, enumCount<BikeSounds>()> bikeSounds{};

  // The last motor request was to drive rather than to release.
  bool bikeAccel = false;

 protected:
  // Listens to the bike's crash and to the end of a finished run.
  void awake() override;
  void start() override;

 private:
  // Waits for the start-up sound to end (and for play to resume), then idles.
  engine::Routine BikeStarted();
  ProgressStore* prefs();
  // The crash sound at the sound level, and the motor stopped.
  void bikeCrashed();
  // The cheer at the sound level, and the idle, the release and the brake stopped.
  void levelEnded();
};

}  // namespace game
