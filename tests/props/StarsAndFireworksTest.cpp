#include <gtest/gtest.h>

#include "PropsScene.h"
#include "content/sounds/ClipStats.h"
#include "content/sounds/FireworksSound.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/ui/ScaleTween.h"
#include "props/FireworksStarter.h"
#include "props/StarAnim.h"
#include "props/StarBlast.h"
#include "props/StarMotion.h"
#include "sound/SoundControl.h"

namespace props_test {
namespace {

TEST_F(PropsScene, RatingDisplayGrowsTheFirstStarsFromNothing) {
  SceneObject& screen = world.createObject("LevelComplete");
  auto& anim = screen.addComponent<StarAnim>();
  for (std::size_t i = 0; i < 3; ++i) {
    SceneObject& star = world.createObject("Star", &screen);
    auto& tween = star.addComponent<ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.3f);
    tween.setEnabled(false);
    anim.stars[i] = &star;
  }
  screen.setActive(false);
  frames(1);
  for (int rating : {0, 1, 2, 3, 7, -1}) {
    SCOPED_TRACE(rating);
    StarAnim::iStars = rating;
    screen.setActive(true);
    const int shown = rating < 0 ? 0 : (rating > 3 ? 3 : rating);
    for (int i = 0; i < 3; ++i) {
      SceneObject& star = *anim.stars[static_cast<std::size_t>(i)];
      EXPECT_EQ(star.activeSelf(), i < shown) << i;
      EXPECT_EQ(star.transform().localScale(), glm::vec3(0.0f));
    }
    frames(30);
    for (int i = 0; i < shown; ++i)
      EXPECT_EQ(anim.stars[static_cast<std::size_t>(i)]->transform().localScale(), glm::vec3(1.0f));
    screen.setActive(false);
  }
}

class Fireworks : public PropsScene {
 protected:
  void SetUp() override {
    PropsScene::SetUp();
    SceneObject& parent = world.createObject("FireworksParent");
    starter = &parent.addComponent<FireworksStarter>();
    for (int i = 0; i < 4; ++i) {
      ParticleSettings s;
      s.rate = 30;
      starter->leftFireworks.push_back(
          &world.createObject("L", &parent).addComponent<ParticleSystem>(s));
      starter->rightFireworks.push_back(
          &world.createObject("R", &parent).addComponent<ParticleSystem>(s));
    }
    frames(1);
  }
  // Frames of 1/64 s, exact in binary: 0.5 s is 32 of them.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(1.0f / 64.0f);
  }
  void inTick(std::function<void()> work) {
    hook->queued.push_back(std::move(work));
    ticks(1);
  }
  int pairsOn() const {
    int n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(starter->leftFireworks[i]->emitting(), starter->rightFireworks[i]->emitting());
      n += starter->leftFireworks[i]->emitting();
    }
    return n;
  }
  FireworksStarter* starter = nullptr;
};

TEST_F(Fireworks, FourPairsLightHalfASecondApartTheLastAtOnePointFive) {
  EXPECT_EQ(pairsOn(), 0);  // off from the start
  inTick([&] { starter->StartFireworks(); });
  EXPECT_EQ(pairsOn(), 1);
  ticks(31);
  EXPECT_EQ(pairsOn(), 1);
  ticks(1);  // 0.5 s
  EXPECT_EQ(pairsOn(), 2);
  ticks(63);
  EXPECT_EQ(pairsOn(), 3);
  ticks(1);  // 1.5 s after the first pair
  EXPECT_EQ(pairsOn(), 4);
  frames(200);
  EXPECT_EQ(pairsOn(), 4);  // they stay on
  starter->StopFireworks();
  EXPECT_EQ(pairsOn(), 0);
}

TEST_F(Fireworks, StoppingMidDisplayKeepsTheRestDark) {
  inFrame([&] { starter->StartFireworks(); });
  frames(30);
  EXPECT_EQ(pairsOn(), 2);
  starter->StopFireworks();  // the next level is loaded
  frames(100);
  EXPECT_EQ(pairsOn(), 0);
}

TEST_F(Fireworks, NothingAdvancesWhilePaused) {
  SceneObject& star = world.createObject("Star");
  star.addComponent<StarMotion>();
  inTick([&] { starter->StartFireworks(); });
  world.time().setTimeScale(0.0f);
  const glm::quat turned = star.transform().rotation();
  frames(200);
  EXPECT_EQ(pairsOn(), 1);
  EXPECT_EQ(star.transform().rotation(), turned);
  world.time().setTimeScale(1.0f);
  ticks(32);
  EXPECT_EQ(pairsOn(), 2);
}

TEST_F(PropsScene, StarsSpinAHundredDegreesASecond) {
  SceneObject& star = world.createObject("Star");
  star.addComponent<StarMotion>();
  frames(1);  // starts
  const float before = star.transform().eulerAngles().y;
  frames(50);  // 1 s
  EXPECT_NEAR(star.transform().eulerAngles().y, before + 100.0f, 1e-2f);
}

TEST_F(PropsScene, BurstDisappearsInTheFrameAfterItsLastParticleDies) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0;
  s.bursts = {{0.0f, 5}};
  s.lifetime = {0.3f, 0.3f};
  SceneObject& burst = world.createObject("StarParticle(Clone)");
  auto& ps = burst.addComponent<ParticleSystem>(s);
  burst.addComponent<StarBlast>();
  frames(1);
  int frame = 0;
  while (ps.isAlive() && frame < 100) {
    frames(1);
    ++frame;
  }
  ASSERT_LT(frame, 100);
  EXPECT_TRUE(world.isAlive(&burst));  // died in the late step of this frame
  frames(1);
  EXPECT_FALSE(world.isAlive(&burst));
}

}  // namespace
}  // namespace props_test

namespace props_test {
namespace {

using namespace content::sounds;

TEST(FireworksSound, AFountainOfCracklesAtTheEffectsLevel) {
  const auto clip = fireworksSound();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip, fireworksSound());  // built once, shared
  EXPECT_NEAR(clip->length(), 1.6f, 0.01f);
  const ClipStats s = ClipStats::of(*clip);
  EXPECT_LE(s.peak, SoundLibrary::kEffectPeak + 1e-3f);
  EXPECT_GT(s.peak, 0.5f);
  EXPECT_LE(s.rms, SoundLibrary::kEffectMaxRms + 1e-3);
  EXPECT_LT(s.first, 0.01f);  // starts and ends at rest: no clicks
  EXPECT_LT(s.last, 0.01f);
  // Crackles: sharp peaks stand far above the steady hiss.
  EXPECT_GT(s.peak / s.rms, 4.0) << s.rms;
}

TEST_F(Fireworks, EachPairLightsWithItsSound) {
  SceneObject& voice = world.createObject("FireworksSound", &starter->gameObject());
  starter->sound = &voice.addComponent<AudioSource>(fireworksSound());
  SoundControl::fSoundLevel = 0.6f;
  inTick([&] { starter->StartFireworks(); });
  EXPECT_TRUE(starter->sound->isPlaying());
  EXPECT_FLOAT_EQ(starter->sound->volume(), 0.6f);
  starter->StopFireworks();
  EXPECT_FALSE(starter->sound->isPlaying());
}

}  // namespace
}  // namespace props_test
