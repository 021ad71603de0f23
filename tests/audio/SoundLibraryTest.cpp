// The game's synthesized clips: every one there, audible, levelled alike, free of offset, and
// clean at its ends or at its loop point. Prints the level figures of each clip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "content/sounds/ClipStats.h"
#include "content/sounds/SoundLibrary.h"

namespace fs = std::filesystem;

namespace {

using namespace content::sounds;

// The count and the lookups below together pin the library to exactly this list, so a clip added
// to or removed from the library must be added or removed here too.
const char* const kNames[] = {"motor_start",
                              "motor_idle",
                              "motor_drive",
                              "brake",
                              "motor_wind_down",
                              "crash",
                              "cheer",
                              "star_pickup",
                              "bone_hit",
                              "tap",
                              "select",
                              "no_money",
                              "buy",
                              "wall_break",
                              "popup",
                              "door_slide",
                              "barrel_explosion",
                              "checkpoint",
                              "fireworks_fountain",
                              "music_menu",
                              "music_ride"};

TEST(SoundLibrary, HoldsEveryClipTheGameNames) {
  const SoundLibrary& lib = soundLibrary();
  EXPECT_EQ(lib.entries().size(), std::size(kNames));
  for (const char* name : kNames) {
    auto clip = lib.find(name);
    // A null clip has to end the test here, because the next lines dereference it.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), 44100);
  }
  EXPECT_EQ(lib.find("no_such_sound"), nullptr);
  for (const char* loop : {"motor_idle", "motor_drive", "music_menu", "music_ride"})
    EXPECT_TRUE(lib.entry(loop)->loops) << loop;
  EXPECT_FALSE(lib.entry("motor_start")->loops);
  EXPECT_EQ(&soundLibrary(), &lib) << "built once";
}

// The limits depend on two independent properties of an entry: its kind selects the level range,
// and its loop flag selects whether the seam or the two ends are checked.
TEST(SoundLibrary, ClipsAreAudibleBalancedAndClean) {
  for (const SoundLibrary::Entry& e : soundLibrary().entries()) {
    const engine::AudioClip& clip = *e.clip;
    const ClipStats s = ClipStats::of(clip);
    std::cout << "  " << clip.name() << " (" << clip.length() << " s): " << s.describe() << "\n";
    SCOPED_TRACE(clip.name() + ": " + s.describe());

    EXPECT_GT(s.rms, 0.01) << "audible (above -40 dBFS)";
    EXPECT_LT(std::fabs(s.dc), 0.002) << "no offset";
    switch (e.kind) {
      case SoundLibrary::Kind::Effect:
        EXPECT_LE(s.peak, SoundLibrary::kEffectPeak + 1e-3f);
        EXPECT_GE(s.peak, 0.35f);
        EXPECT_LE(s.rms, SoundLibrary::kEffectMaxRms + 1e-3);
        break;
      case SoundLibrary::Kind::Motor:
        EXPECT_LE(s.peak, SoundLibrary::kMotorPeak + 1e-3f) << "the motor sits under the effects";
        EXPECT_GE(s.peak, 0.3f);
        break;
      case SoundLibrary::Kind::Music:
        EXPECT_LE(s.peak, SoundLibrary::kMusicCeiling + 0.01f);
        // Compared in decibels, so the tolerance is a ratio: 1.5 dB either way allows about 0.84
        // to 1.19 times the target RMS.
        EXPECT_NEAR(ClipStats::toDb(s.rms), ClipStats::toDb(SoundLibrary::kMusicRms), 1.5);
        EXPECT_GE(clip.length(), 8.0f);
        EXPECT_LE(clip.length(), 16.0f);
        break;
    }
    // The limit scales with the clip's own typical step between samples, and the constant leaves
    // room for very smooth clips. With a stepRms of 0.01 the seam may jump by 0.032.
    if (e.loops) {
      // The loop point is a step like any other in the clip: far below the jump a plain cut
      // would make.
      EXPECT_LE(s.seamJump, 3.0 * s.stepRms + 0.002);
    } else {
      EXPECT_LT(s.first, 1e-3f) << "starts at rest";
      EXPECT_LT(s.last, 1e-3f) << "ends at rest";
    }
  }
}

// A second library synthesizes everything anew, and the samples must match exactly, with no
// tolerance. A maker that drew on the clock or on state left by an earlier clip would fail here.
TEST(SoundLibrary, SynthesisIsDeterministic) {
  const SoundLibrary again;
  for (const SoundLibrary::Entry& e : soundLibrary().entries()) {
    auto other = again.find(e.clip->name());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->samples(), e.clip->samples()) << e.clip->name();
  }
}

TEST(SoundLibrary, WritesEveryClipAsAWavFile) {
  // Neither folder exists once the parent is removed, so the writer has to create both levels.
  const fs::path dir = fs::path(TY_TEST_BINARY_DIR) / "sound_library_test" / "nested";
  fs::remove_all(dir.parent_path());
  std::string error;
  ASSERT_TRUE(writeSoundLibrary(dir, error)) << error;
  for (const auto& e : soundLibrary().entries()) {
    const fs::path file = dir / (e.clip->name() + ".wav");
    ASSERT_TRUE(fs::exists(file)) << file;
    // A 44-byte header, then two bytes per sample: 44100 samples give 88244 bytes.
    EXPECT_EQ(fs::file_size(file), 44 + 2 * e.clip->samples().size()) << file;
  }
  // A path that is a file, not a folder, is refused with a reason.
  const fs::path blocker = dir.parent_path() / "a_file";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // writer is pointed at it.
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(writeSoundLibrary(blocker, error));
  EXPECT_FALSE(error.empty());
  // A failed ASSERT above returns before this cleanup, which is why the test also clears the
  // folder at its start.
  fs::remove_all(dir.parent_path());
}

}  // namespace
