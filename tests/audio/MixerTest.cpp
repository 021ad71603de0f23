// What the mixer makes of the sources: the level of a known source, the limiter under a pile of
// loud sources, and loops that run on without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "tests/audio/AudioTestClips.h"

using namespace engine;
using audio_test::sineClip;
using audio_test::squareClip;

namespace {

struct Levels {
  float peak = 0;
  double rms = 0;
};
Levels levelsOf(const std::vector<float>& x, std::size_t from = 0) {
  Levels l;
  double sum = 0;
  for (std::size_t i = from; i < x.size(); ++i) {
    l.peak = std::max(l.peak, std::fabs(x[i]));
    sum += static_cast<double>(x[i]) * x[i];
  }
  l.rms = x.size() > from ? std::sqrt(sum / static_cast<double>(x.size() - from)) : 0;
  return l;
}

struct MixerTest : ::testing::Test {
  World world;
  AudioSystem& audio = world.system<AudioSystem>();
  void SetUp() override { audio.startCapture(); }
  AudioSource& add(std::shared_ptr<const AudioClip> clip, float volume, bool loop = false) {
    auto& s = world.createObject("Speaker").addComponent<AudioSource>(std::move(clip));
    s.setVolume(volume);
    s.setLoop(loop);
    return s;
  }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }
};

TEST_F(MixerTest, KnownSourceComesOutAtItsLevelOnBothChannels) {
  auto clip = sineClip(1.0, 0.5f);
  add(clip, 0.6f).play();
  frames(12);
  const auto& out = audio.captured();
  ASSERT_EQ(out.size(), 12u * 4410u * 2u) << "the elapsed real time, in stereo frames";
  // Sample for sample: the clip times the volume, the same on left and right (within the
  // resampling of a play head that float frame times leave a hair off whole samples).
  for (std::size_t i = 0; i < clip->frameCount(); ++i) {
    ASSERT_NEAR(out[2 * i], 0.3f * clip->samples()[i] / 0.5f, 1e-4) << i;
    ASSERT_EQ(out[2 * i], out[2 * i + 1]) << i;
  }
  const Levels one = levelsOf(std::vector<float>(out.begin(), out.begin() + 2 * 44100));
  EXPECT_NEAR(one.peak, 0.3f, 1e-4);
  EXPECT_NEAR(one.rms, 0.3 / std::sqrt(2.0), 1e-3);
  // After the clip's end: silence.
  EXPECT_EQ(levelsOf(out, 2 * 44100).peak, 0.0f);
}

TEST_F(MixerTest, MasterVolumeAndMutedSourcesScaleTheMix) {
  add(sineClip(1.0, 0.5f), 1.0f, true).play();
  add(sineClip(1.0, 0.5f), 0.0f, true).play();  // playing, but silent
  audio.setMasterVolume(0.5f);
  frames(5);
  EXPECT_NEAR(levelsOf(audio.captured()).peak, 0.25f, 1e-4);
}

TEST_F(MixerTest, ManyLoudSourcesNeverGoBeyondFullScale) {
  // The finish line's barrel stack goes off at once: dozens of loud sources together.
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    sources.push_back(&add(i % 2 ? squareClip(0.5) : sineClip(0.5, 1.0f), 1.0f, true));
    sources.back()->play();
  }
  frames(10);
  const Levels loud = levelsOf(audio.captured());
  EXPECT_LE(loud.peak, 1.0f);
  EXPECT_GT(loud.rms, 0.3) << "limited, not muted";
  EXPECT_LT(audio.limiterGain(), 0.1f);
  for (float x : audio.captured()) ASSERT_TRUE(std::isfinite(x));

  // Once they stop, the limiter lets go within a second and a quiet sound is heard as it is.
  for (AudioSource* s : sources) s->stop();
  frames(10);
  audio.clearCaptured();
  add(sineClip(1.0, 0.5f), 0.5f, true).play();
  frames(3);
  EXPECT_NEAR(levelsOf(audio.captured(), 2 * 4410).peak, 0.25f, 2e-3);
}

TEST_F(MixerTest, LoopRunsOnWithoutASeam) {
  // One period of a sine, looped, must come out as a continuous sine; also when resampled.
  for (float pitch : {1.0f, 1.37f}) {
    SCOPED_TRACE(pitch);
    audio.clearCaptured();
    AudioSource& s = add(sineClip(100.0 / 44100.0, 0.5f), 1.0f, true);
    s.setPitch(pitch);
    s.play();
    frames(3);
    const auto& out = audio.captured();
    // The largest step of a 441 Hz sine of amplitude 0.5 (times the pitch) is 2*pi*0.5/100.
    const float maxStep = static_cast<float>(2 * std::numbers::pi * 0.5 / 100.0) * pitch * 1.02f;
    for (std::size_t i = 2; i < out.size(); i += 2)
      ASSERT_LE(std::fabs(out[i] - out[i - 2]), maxStep) << "frame " << i / 2;
    EXPECT_NEAR(levelsOf(out).peak, 0.5f, 0.01f);
    s.stop();
  }
}

TEST(AudioMixer, SoftensPeaksAboveTheKneeAndPassesTheRestUnchanged) {
  const std::vector<float> clipSamples(1000, 1.0f);
  AudioClip loud("dc", clipSamples);
  AudioMixer mixer;
  std::vector<float> out(200);
  for (float gain : {0.5f, 0.74f, 0.9f, 3.0f}) {
    mixer.reset();
    MixVoice v{&loud, 0, 1, gain, false};
    mixer.mix(std::span<const MixVoice>(&v, 1), out);
    SCOPED_TRACE(gain);
    if (gain <= AudioMixer::kKnee) {
      EXPECT_FLOAT_EQ(out[0], gain);
    } else {
      EXPECT_LT(out[0], std::min(gain, 1.0f));
      EXPECT_GT(out[0], AudioMixer::kKnee);
    }
  }
  // A clip holding non-finite samples is cleaned when built, so the mix stays finite.
  AudioClip bad("bad", {std::numeric_limits<float>::infinity(), std::nanf(""), 0.5f});
  EXPECT_EQ(bad.samples()[0], 0.0f);
  EXPECT_EQ(bad.samples()[1], 0.0f);
}

}  // namespace
