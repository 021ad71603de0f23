// Sounds made on first need: a clip with a maker makes itself once, whichever thread (the game's
// or the loader's) asks first, and the library makes nothing until something needs it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioClip.h"

namespace {

using content::sounds::SoundLibrary;
using engine::AudioClip;

TEST(LazyClip, MakesItselfOnceOnFirstNeedFromAnyThread) {
  std::atomic<int> calls{0};
  const AudioClip clip("ramp", [&] {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // long enough to overlap
    return AudioClip::Pcm{{0.0f, 0.25f, -0.5f, 1.0f}, 1};
  });
  EXPECT_EQ(clip.name(), "ramp");
  EXPECT_FALSE(clip.made());
  EXPECT_EQ(clip.bytes(), 0u);
  EXPECT_EQ(calls, 0) << "naming a clip makes nothing";
  std::vector<std::thread> askers;
  std::atomic<int> wrongLength{0};
  for (int i = 0; i < 4; ++i)
    askers.emplace_back([&] {
      if (clip.frameCount() != 4) ++wrongLength;
    });
  clip.make();
  for (auto& t : askers) t.join();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(wrongLength, 0) << "every asker waits for the one making it";
  EXPECT_TRUE(clip.made());
  EXPECT_NEAR(clip.sample(1, 0), 0.25f, 1e-4f);
  EXPECT_NEAR(clip.sample(3, 1), 1.0f, 1e-4f);
  EXPECT_EQ(clip.bytes(), 4 * sizeof(int16_t)) << "held as 16-bit samples";
}

TEST(LazyClip, ABadMakerGivesACleanClip) {
  const AudioClip stereo("odd", [] {
    return AudioClip::Pcm{{0.5f, NAN, 3.0f, -INFINITY, 0.1f}, 2};
  });
  ASSERT_EQ(stereo.frameCount(), 2u) << "the trailing half frame is dropped";
  EXPECT_EQ(stereo.channels(), 2);
  EXPECT_EQ(stereo.sample(0, 1), 0.0f);
  EXPECT_EQ(stereo.sample(1, 0), 1.0f) << "held to full scale";
  EXPECT_EQ(stereo.sample(1, 1), 0.0f);
  const AudioClip none("none", AudioClip::Maker{});
  EXPECT_EQ(none.frameCount(), 0u);
  EXPECT_EQ(none.length(), 0.0f);
}

TEST(LazyClip, ADeclaredLengthIsAnsweredWithoutMakingAndKeptWhateverTheMakerMakes) {
  struct Case {
    const char* what;
    AudioClip::Pcm made;
    bool asDeclared;
    float last;  // the clip's last sample once made
  };
  const Case cases[] = {
      {"exact", {{0.1f, 0.2f, 0.3f}, 1}, true, 0.3f},
      {"longer: cut", {{0.1f, 0.2f, 0.3f, 0.9f}, 1}, false, 0.3f},
      {"shorter: padded with silence", {{0.1f, 0.2f}, 1}, false, 0.0f},
      {"stereo: folded to one channel", {{0.1f, 0.3f, 0.2f, 0.2f, 0.5f, 0.1f}, 2}, false, 0.3f},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const AudioClip clip("declared", 3, [&] {
      ++calls;
      return c.made;
    });
    EXPECT_EQ(clip.frameCount(), 3u) << c.what;
    EXPECT_EQ(clip.channels(), 1) << c.what;
    EXPECT_NEAR(clip.length(), 3.0f / AudioClip::kSampleRate, 1e-9f) << c.what;
    EXPECT_FALSE(clip.made()) << c.what << ": its length alone makes nothing";
    EXPECT_EQ(calls, 0) << c.what;
    EXPECT_NEAR(clip.sample(2, 0), c.last, 1e-4f) << c.what;
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(clip.frameCount(), 3u) << c.what << ": the declared length stays";
    EXPECT_EQ(clip.samples().size(), 3u) << c.what;
    EXPECT_EQ(clip.madeAsDeclared(), c.asDeclared) << c.what;
  }
}

TEST(LazyClip, TheLibraryDeclaresEveryLengthItsSynthesisMakes) {
  const SoundLibrary library;
  for (const auto& e : library.entries()) {
    const std::size_t declared = e.clip->frameCount();
    EXPECT_FALSE(e.clip->made()) << e.clip->name() << " has no declared length";
    e.clip->make();
    EXPECT_TRUE(e.clip->madeAsDeclared()) << e.clip->name() << ": declared " << declared
                                          << " frames; correct the table in SoundLibrary.cpp";
  }
}

TEST(LazyClip, TheLibraryMakesNothingUntilAskedAndEverythingInTheBackground) {
  const SoundLibrary library;
  for (const auto& e : library.entries()) EXPECT_FALSE(e.clip->made()) << e.clip->name();
  EXPECT_GT(library.find("tap")->frameCount(), 0u);
  EXPECT_FALSE(library.find("tap")->made()) << "its length is declared";
  EXPECT_GT(library.find("tap")->sample(0, 0) + 2.0f, 0.0f);
  EXPECT_TRUE(library.find("tap")->made());
  EXPECT_FALSE(library.find("music_ride")->made());
  library.prepareInBackground();
  library.prepareInBackground();  // once is enough
  // Asking for a clip the loader has not reached yet makes it at once; the loader skips it.
  EXPECT_GT(library.find("motor_idle")->length(), 1.0f);
  library.makeAll();
  for (const auto& e : library.entries()) EXPECT_TRUE(e.clip->made()) << e.clip->name();
}

// Waits (up to a generous bound, for a busy machine) until every named clip is made.
bool madeSoon(const SoundLibrary& library, std::initializer_list<const char*> names) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (const char* name : names)
    while (!library.find(name)->made())
      if (std::chrono::steady_clock::now() > until)
        return false;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

TEST(LazyClip, TheLoaderMakesTheFirstScreensSoundsAndTheRestOnlyOnceARideIsAhead) {
  const SoundLibrary library;
  library.prepareInBackground();
  ASSERT_TRUE(madeSoon(library, {"music_menu", "tap", "select", "popup", "door_slide"}));
  // The loader now waits: a player on the first screen holds only its sounds.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const char* ride : {"motor_idle", "music_ride", "crash", "cheer"})
    EXPECT_FALSE(library.find(ride)->made()) << ride;
  library.prepareRideInBackground();
  std::vector<const char*> all;
  for (const auto& e : library.entries()) all.push_back(e.clip->name().c_str());
  for (const char* name : all) EXPECT_TRUE(madeSoon(library, {name})) << name;
}

TEST(LazyClip, ARideAskedForBeforeTheLoaderStartsIsRemembered) {
  const SoundLibrary library;
  library.prepareRideInBackground();  // no loader yet: nothing is made
  EXPECT_FALSE(library.find("music_ride")->made());
  library.prepareInBackground();
  EXPECT_TRUE(madeSoon(library, {"music_menu", "motor_idle", "music_ride", "wall_break"}));
}

TEST(LazyClip, ALibraryGoesAwayWhileItsLoaderWaitsForARide) {
  const SoundLibrary library;
  library.prepareInBackground();
  ASSERT_TRUE(madeSoon(library, {"door_slide"}));
}  // the waiting loader is woken and joined: the test ends

TEST(LazyClip, ALibraryGoesAwayWhileItsLoaderIsBusy) {
  // The loader stops after the clip it is making; nothing is left running.
  for (int i = 0; i < 3; ++i) {
    SoundLibrary library;
    library.prepareInBackground();
  }
}

}  // namespace
