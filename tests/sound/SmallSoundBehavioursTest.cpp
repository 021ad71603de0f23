// The button tap and the sound that plays a set time after its object is enabled.
#include <gtest/gtest.h>

#include "sound/PlaySoundWithDelay.h"
#include "sound/SoundScene.h"
#include "sound/Sound_Button.h"

namespace game {
namespace {

using SmallSoundBehavioursTest = SoundScene;

TEST_F(SmallSoundBehavioursTest, ButtonTapPlaysTheTapSound) {
  startGame();
  Sound_Button& button = world.createObject("PlayButton").addComponent<Sound_Button>();
  button.ButtonTap();
  EXPECT_TRUE(menu(MenuSounds::Tap).isPlaying());
  frame(4);
  button.ButtonTap();  // every press is heard from the start
  EXPECT_EQ(menu(MenuSounds::Tap).time(), 0.0f);
}

TEST_F(SmallSoundBehavioursTest, ButtonTapWithoutASoundObjectDoesNothing) {
  Sound_Button& button = world.createObject("PlayButton").addComponent<Sound_Button>();
  button.ButtonTap();
  world.createObject("Sound").setTag(std::string(Tags::sound));  // tagged, but no controller
  button.ButtonTap();
}

TEST_F(SmallSoundBehavioursTest, DelayedSoundPlaysOncePerEnabling) {
  startGame();
  SoundControl::fSoundLevel = 0.6f;
  world.beginBuild();  // wired before it is first enabled, as a scene is
  engine::SceneObject& panel = world.createObject("StarPanel");
  auto& source = panel.addComponent<engine::AudioSource>(clip("Star", 0.25f));
  auto& delayed = panel.addComponent<PlaySoundWithDelay>();
  delayed.audioSource = &source;
  delayed.delay = 0.25f;
  world.endBuild();

  for (int enabling = 0; enabling < 2; ++enabling) {
    SCOPED_TRACE(enabling);
    // 16 frames of 1/64 s use up the delay; the next frame plays.
    frame(16);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(delayed.starShown);
    frame();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.6f / 1.5f);
    frame(kEffectFrames + 40);
    EXPECT_FALSE(source.isPlaying()) << "once per enabling";
    panel.setActive(false);
    panel.setActive(true);
  }
}

TEST_F(SmallSoundBehavioursTest, DelayedSoundWaitsInScaledTime) {
  startGame();
  world.beginBuild();
  engine::SceneObject& panel = world.createObject("StarPanel");
  auto& source = panel.addComponent<engine::AudioSource>(clip("Star", 0.25f));
  auto& delayed = panel.addComponent<PlaySoundWithDelay>();
  delayed.audioSource = &source;
  delayed.delay = 0.1f;
  world.endBuild();
  world.time().setTimeScale(0.0f);
  frame(100);
  EXPECT_FALSE(source.isPlaying());
  world.time().setTimeScale(1.0f);
  frame(8);
  EXPECT_TRUE(source.isPlaying());

  // A delay of 0 plays on the first frame; a missing source is only marked as played.
  engine::SceneObject& other = world.createObject("Other");
  auto& immediate = other.addComponent<PlaySoundWithDelay>();
  frame();
  EXPECT_TRUE(immediate.starShown);
}

TEST_F(SmallSoundBehavioursTest, DelayedSoundCopiesPlayTheirOwnSource) {
  engine::SceneObject& tmpl = world.createTemplate("Panel");
  auto& source = tmpl.addComponent<engine::AudioSource>(clip("Star", 0.25f));
  auto& delayed = tmpl.addComponent<PlaySoundWithDelay>();
  delayed.audioSource = &source;
  delayed.delay = 0.75f;
  engine::SceneObject& copy = world.instantiate(tmpl);
  auto* copied = copy.getComponent<PlaySoundWithDelay>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->audioSource.get(), copy.getComponent<engine::AudioSource>());
  EXPECT_EQ(copied->delay, 0.75f);
  EXPECT_EQ(copied->fTimer, 0.75f);  // armed by its own enabling
}

}  // namespace
}  // namespace game
