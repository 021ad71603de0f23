// Audio sources on the game's real clock: when they play, stop, loop and restart, as the sound
// controller's motor state machine relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "tests/audio/AudioTestClips.h"

using namespace engine;
using audio_test::sineClip;

namespace {

// Each test gets its own World, hangs sources on new objects through source(), and moves the clock
// only by running whole frames through frames(). Calls such as play(), stop() and setActive() must
// show in isPlaying() and time() at once, before another frame runs, whereas a clip reaches its
// end only as frames pass. Ends are therefore checked in pairs: still playing one frame before the
// end, stopped on the next.
struct AudioSourceTest : ::testing::Test {
  World world;
  // Every call makes a new object, so two calls in one test give independent sources. The world
  // owns the component; the reference is dead once its object is destroyed.
  AudioSource& source(double clipSeconds = 1.0) {
    auto& s = world.createObject("Speaker").addComponent<AudioSource>(sineClip(clipSeconds));
    return s;
  }
  // With the default step, ten frames make one second, so frame counts read as tenths of a second.
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOnTheClock) {
  AudioSource& s = source(1.0);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  frames(9);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.9f, 1e-4);
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  // play() after the end starts it again from the beginning.
  s.play();
  EXPECT_TRUE(s.isPlaying());
  frames(9);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, EndsOnTheClockAtTypicalFrameRates) {
  // Many small float steps must neither cut the clip short nor keep it a frame too long.
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    AudioSource& s = source(0.5);
    s.play();
    const float dt = 1.0f / static_cast<float>(fps);
    // A 0.5 s clip lasts fps / 2 frames, so 60 fps must still play after 29 and end on the 30th.
    // The rates are even, which keeps the integer division exact.
    const int lastPlayingFrame = fps / 2 - 1;
    frames(lastPlayingFrame, dt);
    EXPECT_TRUE(s.isPlaying());
    frames(1, dt);
    EXPECT_FALSE(s.isPlaying());
  }
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheStart) {
  AudioSource& s = source(1.0);
  s.play();
  frames(6);
  EXPECT_NEAR(s.time(), 0.6f, 1e-4);
  s.play();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  frames(9);
  // Fifteen frames have passed since the first play(), more than the clip's length, so only a real
  // restart is still playing here.
  EXPECT_TRUE(s.isPlaying()) << "the restart counts its full length again";
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
  AudioSource& s = source(1.0);
  s.setLoop(true);
  s.play();
  frames(25);
  EXPECT_TRUE(s.isPlaying());
  // 2.5 s into a 1 s loop is two wraps plus 0.5 s.
  EXPECT_NEAR(s.time(), 0.5f, 1e-3);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  s.stop();  // stopping a stopped source changes nothing
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, RunsOnRealTimeWhilePausedAndPitchScalesTheLength) {
  world.time().setTimeScale(0);  // the game's pause
  AudioSource& normal = source(1.0);
  AudioSource& fast = source(1.0);
  fast.setPitch(2.0f);
  normal.play();
  fast.play();
  // At pitch 2 the 1 s clip lasts 0.5 s, so four frames leave it playing and the fifth ends it.
  frames(4);
  EXPECT_TRUE(fast.isPlaying());
  frames(1);
  EXPECT_FALSE(fast.isPlaying());
  EXPECT_TRUE(normal.isPlaying());
  frames(5);
  EXPECT_FALSE(normal.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
  AudioSource& s = source();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float in, volume;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}, {nan, 0}};
  for (const Case& c : cases) {
    s.setVolume(c.in);
    EXPECT_FLOAT_EQ(s.volume(), c.volume) << "set " << c.in;
  }
  s.setPitch(0);
  EXPECT_FLOAT_EQ(s.pitch(), AudioSource::kMinPitch);
  s.setPitch(100);
  EXPECT_FLOAT_EQ(s.pitch(), AudioSource::kMaxPitch);
  s.setPitch(nan);
  EXPECT_FLOAT_EQ(s.pitch(), 1.0f);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsIt) {
  AudioSource& s = source(1.0);
  s.setLoop(true);
  s.play();
  frames(3);
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // an inactive source does not play
  EXPECT_FALSE(s.isPlaying());
  frames(2);
  // This would also reveal a play() from the inactive time that had been remembered instead of
  // dropped.
  s.gameObject().setActive(true);
  EXPECT_FALSE(s.isPlaying()) << "re-activation does not resume";
  s.play();
  frames(1);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.1f, 1e-4);

  // Disabling only the component acts the same.
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysFromTheStartOnEveryActivation) {
  SceneObject& o = world.createObject("Jingle");
  // Inactive while the component is added and configured, so the first activation already sees the
  // flag.
  o.setActive(false);
  auto& s = o.addComponent<AudioSource>(sineClip(1.0));
  s.setPlayOnAwake(true);
  EXPECT_FALSE(s.isPlaying());
  o.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  frames(5);
  o.setActive(false);
  o.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  // The head stood at 0.5 s before the object was switched off and on; zero shows a fresh start,
  // not a resume.
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, NoClipOrAClipChangeMeansSilence) {
  auto& empty = world.createObject("Empty").addComponent<AudioSource>();
  empty.play();
  EXPECT_FALSE(empty.isPlaying());
  frames(1);

  AudioSource& s = source(1.0);
  s.play();
  frames(2);
  s.setClip(sineClip(2.0));
  EXPECT_FALSE(s.isPlaying()) << "changing the clip stops the old one";
  s.play();
  // 1.5 s is past the old clip's end but inside the new one's 2 s.
  frames(15);
  EXPECT_TRUE(s.isPlaying()) << "the new clip's length counts";
}

TEST_F(AudioSourceTest, CopiesTakeTheConfigurationButNotThePlayState) {
  AudioSource& s = source(1.0);
  s.setVolume(0.4f);
  s.setLoop(true);
  s.setPitch(1.5f);
  s.play();
  frames(2);
  // Copied in mid-play, so a play state carried over would show in the copy.
  SceneObject& copy = world.instantiate(s.gameObject());
  auto* c = copy.getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip(), s.clip());
  EXPECT_FLOAT_EQ(c->volume(), 0.4f);
  EXPECT_TRUE(c->loop());
  EXPECT_FLOAT_EQ(c->pitch(), 1.5f);
  EXPECT_FALSE(c->isPlaying());
  c->play();
  frames(1);
  EXPECT_TRUE(c->isPlaying());
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheSystem) {
  AudioSource& a = source(1.0);
  AudioSource& b = source(1.0);
  a.play();
  b.play();
  auto& audio = world.system<AudioSystem>();
  EXPECT_EQ(audio.activeSourceCount(), 2u);
  world.destroy(a.gameObject());
  frames(1);  // freed at the end of this frame
  frames(2);  // and never touched again
  // b is only 0.3 s into its 1 s clip, so the count fell because a was destroyed, not because a
  // clip ended.
  EXPECT_EQ(audio.activeSourceCount(), 1u);
  EXPECT_TRUE(b.isPlaying());
}

}  // namespace
