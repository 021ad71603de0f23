// Output devices: the game keeps running, with the same play heads, whether a device opens,
// fails to open, or is never asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "tests/audio/AudioTestClips.h"

using namespace engine;

namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class DriverOverride {
 public:
  explicit DriverOverride(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverOverride() {
    if (old_)
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::optional<std::string> old_;
};

int countLines(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// A 0.5 s clip on a windowed world at 60 frames per second: is it still playing after 29
// frames and over after 30?
void expectClockUnchanged(World& world) {
  auto& s = world.createObject("Speaker").addComponent<AudioSource>(audio_test::sineClip(0.5));
  s.play();
  for (int i = 0; i < 29; ++i) world.runFrame(1.0f / 60.0f);
  EXPECT_TRUE(s.isPlaying());
  world.runFrame(1.0f / 60.0f);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioDevice, DummyDriverOpensAndKeepsTheQueueShort) {
  DriverOverride driver("dummy");
  World world;
  world.setHeadless(false);
  auto& audio = world.system<AudioSystem>();
  expectClockUnchanged(world);
  ASSERT_TRUE(audio.deviceOpen());
  // Frames come far faster than real time here; the queue must stay near its target anyway.
  EXPECT_GT(audio.queuedSeconds(), 0.0);
  EXPECT_LE(audio.queuedSeconds(), AudioSystem::kQueueMax + 0.001);
  audio.setOutputEnabled(false);
  EXPECT_FALSE(audio.deviceOpen());
}

TEST(AudioDevice, FailingDriverSaysSoOnceAndRunsSilent) {
  DriverOverride driver("no-such-driver");
  World world;
  world.setHeadless(false);
  testing::internal::CaptureStderr();
  expectClockUnchanged(world);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countLines(err, "no sound"), 1) << err;
  EXPECT_FALSE(world.system<AudioSystem>().deviceOpen());
}

TEST(AudioDevice, HeadlessAndSwitchedOffWorldsNeverOpenOne) {
  DriverOverride driver("dummy");
  World headless;  // worlds are headless unless told otherwise
  expectClockUnchanged(headless);
  EXPECT_FALSE(headless.system<AudioSystem>().deviceOpen());

  World quiet;
  quiet.setHeadless(false);
  quiet.system<AudioSystem>().setOutputEnabled(false);
  expectClockUnchanged(quiet);
  EXPECT_FALSE(quiet.system<AudioSystem>().deviceOpen());
}

}  // namespace

namespace {

TEST(AudioDevice, QueueSettlesAtItsTargetAfterStartsAndHitches) {
  const auto target = static_cast<std::size_t>(AudioSystem::kQueueTarget * 44100);
  const auto most = static_cast<std::size_t>(AudioSystem::kQueueMax * 44100);
  const std::size_t frame60 = 735, frame30 = 1470;
  struct Case {
    const char* what;
    std::size_t queued, frames, lead, mixed;
  } cases[] = {
      {"first frame: silence up to the target", 0, frame60, target - frame60, frame60},
      {"steady at 60 fps", target - frame60, frame60, 0, frame60},
      {"steady at 30 fps", target - frame30, frame30, 0, frame30},
      {"device ate a chunk late", target, frame60, 0, frame60},
      {"a 2 s hitch on a drained queue", 0, 88200, 0, target},
      {"overfull: back to the target", most, frame60, 0, 0},
      {"just over the limit", target + 200, frame60, 0, 0},
  };
  for (const Case& c : cases) {
    const AudioSystem::QueuePlan plan = AudioSystem::planQueue(c.queued, c.frames);
    EXPECT_EQ(plan.lead, c.lead) << c.what;
    EXPECT_EQ(plan.frames, c.mixed) << c.what;
    EXPECT_LE(c.queued + plan.lead + plan.frames, std::max(most, c.queued)) << c.what;
  }
}

}  // namespace
