#pragma once
// Music, sound effects, the motor-sound state machine and the two volume levels. One instance
// on the sound object (tag "Sound"). The volume levels are class-wide so that every sound
// source can read them; they stay 0 until the saved progress has loaded.
#include "engine/core/Behaviour.h"

namespace game {

class SoundControl : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SoundControl)

  // The settings screen is open.
  static inline bool bSettingsMenu = false;
  // Play is paused or a menu is shown.
  static inline bool bPaused = false;
  // Sound-effects and music levels, 0 to 1; 0 until the saved progress is loaded.
  static inline float fSoundLevel = 0.0f;
  static inline float fMusicLevel = 0.0f;
};

}  // namespace game
