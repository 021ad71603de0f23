#pragma once
// Every clip the game plays, synthesized in code: the motor, the effects and the two music loops.
// The library owns the clips; sources share them. Clips are found by name ("motor_idle",
// "music_menu", ...). A clip is synthesized on its first need (its length or its samples), or
// ahead of it on a loader thread (prepareInBackground and prepareRideInBackground, for a game with
// sound), never on start-up for nothing: a headless run that plays no sound makes none. Clips hold
// 16-bit samples. Levels are balanced across the library: one-shot effects peak at about -3 dBFS,
// the motor a little lower so it sits under everything, and the music is dense and loud in the
// clip because the game plays it at a fraction of its volume.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::sounds {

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

  // Names every clip; none is synthesized yet (all of them take a fraction of a second in an
  // optimised build).
  SoundLibrary();
  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  // Starts a loader thread that synthesizes what the first screen plays, so that playing it
  // later finds it ready; the ride's clips wait for prepareRideInBackground, so that a player on
  // the first screen holds only its sounds. Calling it again does nothing.
  void prepareInBackground() const;
  // The player heads for the garage or a ride: the loader goes on with every clip not made yet,
  // once it has started (a run without a loader, headless or in a page, starts none).
  void prepareRideInBackground() const;
  // Synthesizes every clip now (writing them out, figures).
  void makeAll() const;

  // nullptr for a name the library does not have.
  std::shared_ptr<const engine::AudioClip> find(std::string_view name) const;
  const Entry* entry(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::shared_ptr<const engine::AudioClip>> clips() const;

 private:
  void add(std::shared_ptr<const engine::AudioClip> clip, Kind kind, bool loops);
  std::vector<Entry> entries_;
  struct Loader;
  std::unique_ptr<Loader> loader_;
};

// The game's one library, built on first use (naming the clips only).
const SoundLibrary& soundLibrary();

// Writes every clip of the library as <name>.wav into dir (created when missing). On failure
// returns false and says why in error.
bool writeSoundLibrary(const std::filesystem::path& dir, std::string& error);

}  // namespace content::sounds
