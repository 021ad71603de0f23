#pragma once
// Every clip the game plays, synthesized in code when first asked for: the motor, the effects
// and the two music loops. The library owns the clips; sources share them. Clips are found by
// name ("motor_idle", "music_menu", ...). Levels are balanced across the library: one-shot
// effects peak at about -3 dBFS, the motor a little lower so it sits under everything, and the
// music is dense and loud in the clip because the game plays it at a fraction of its volume.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

class SoundLibrary {
 public:
  enum class Kind {
    Effect,  // plays once; starts and ends at rest
    Motor,   // the bike's motor: its idle and drive clips loop
    Music,   // loops
  };
  struct Entry {
    std::shared_ptr<const engine::AudioClip> clip;
    Kind kind = Kind::Effect;
    bool loops = false;
  };

  static constexpr float kEffectPeak = 0.708f;    // -3 dBFS
  static constexpr float kEffectMaxRms = 0.224f;  // -13 dBFS
  static constexpr float kMotorPeak = 0.5f;       // -6 dBFS
  static constexpr float kMusicRms = 0.3f;        // about -10.5 dBFS
  static constexpr float kMusicCeiling = 0.89f;   // -1 dBFS

  // Synthesizes every clip (a fraction of a second in an optimised build).
  SoundLibrary();

  // nullptr for a name the library does not have.
  std::shared_ptr<const engine::AudioClip> find(std::string_view name) const;
  const Entry* entry(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::shared_ptr<const engine::AudioClip>> clips() const;

 private:
  void add(std::shared_ptr<const engine::AudioClip> clip, Kind kind, bool loops);
  std::vector<Entry> entries_;
};

// The game's one library, built on first use.
const SoundLibrary& soundLibrary();

// Writes every clip of the library as <name>.wav into dir (created when missing). On failure
// returns false and says why in error.
bool writeSoundLibrary(const std::filesystem::path& dir, std::string& error);
