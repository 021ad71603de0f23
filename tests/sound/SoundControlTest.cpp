// The sound controller: levels at start, the volume model of the settings sliders, the play and
// stop rules, and the motor-sound state machine on the audio system's real clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "bike/MotorcycleController.h"
#include "shared/RunEvents.h"
#include "sound/SoundScene.h"

namespace game {
namespace {

using SoundControlTest = SoundScene;

// Saved volume levels before the game starts; nullopt for a first run.
struct SavedLevels {
  const char* name;
  // Nullopt leaves the key out of the store, which is not the same as a saved 0: a missing level
  // starts at 1, a saved 0 stays silent.
  std::optional<float> sound;
  std::optional<float> music;
  float expectedSound;
  float expectedMusic;
};

class SoundStartTest : public SoundScene, public ::testing::WithParamInterface<SavedLevels> {};

TEST_P(SoundStartTest, AppliesTheSavedLevelsToEverySource) {
  const SavedLevels& p = GetParam();
  // The levels have to be in the store before startGame(), whose first frame starts the
  // controller. Only a given level is written, so FirstRun meets a store without the keys.
  if (p.sound) store().setFloat("fSoundLevel", *p.sound);
  if (p.music) store().setFloat("fMusicLevel", *p.music);
  startGame();
  const float s = p.expectedSound;
  const float m = p.expectedMusic;

  EXPECT_TRUE(sound->menuBGM->isPlaying());
  // At start the menu track plays at a fifth of the music level, while the silent game track
  // already has the whole level: a saved 0.25 gives 0.05 and 0.25.
  EXPECT_FLOAT_EQ(sound->menuBGM->volume(), m / 5.0f);
  EXPECT_FALSE(sound->gameBGM->isPlaying());
  EXPECT_FLOAT_EQ(sound->gameBGM->volume(), m);
  for (engine::AudioSource* e : effects()) {
    // Three effects are set quieter than the rest by a fixed divisor, and are told apart by the
    // address of their source. With the level at 0.5, StarCollect gets about 0.278, Tap 0.4, Brake
    // 0.3125 and the others 0.5.
    if (e == &other(OtherSounds::StarCollect))
      EXPECT_FLOAT_EQ(e->volume(), s / 1.8f);
    else if (e == &menu(MenuSounds::Tap))
      EXPECT_FLOAT_EQ(e->volume(), s / 1.25f);
    else if (e == &bike(BikeSounds::Brake))
      EXPECT_FLOAT_EQ(e->volume(), s / 1.6f);
    else
      EXPECT_FLOAT_EQ(e->volume(), s) << e->gameObject().name();
    EXPECT_FALSE(e->isPlaying()) << "no tap or other sound at start";
  }
  EXPECT_FLOAT_EQ(sound->soundSlider->value(), s);
  EXPECT_FLOAT_EQ(sound->musicSlider->value(), m);
  // The levels are written back to the store, but not flushed.
  EXPECT_EQ(store().getFloat("fSoundLevel", -1.0f), s);
  EXPECT_EQ(store().getFloat("fMusicLevel", -1.0f), m);
  EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

INSTANTIATE_TEST_SUITE_P(Levels, SoundStartTest,
                         ::testing::Values(SavedLevels{"FirstRun", {}, {}, 1.0f, 1.0f},
                                           SavedLevels{"Saved", 0.5f, 0.25f, 0.5f, 0.25f},
                                           SavedLevels{"Muted", 0.0f, 0.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundControlTest, SoundSliderSetsTheEffectsAndTapsOnlyOnTheSettingsScreen) {
  startGame();
  // setValue() runs the slider's onChange, which SoundScene binds to SoundSliderChange(), so the
  // checks cover the way from the slider to the static level, the sources, the store and the prefs
  // object.
  sound->soundSlider->setValue(0.5f);
  EXPECT_FLOAT_EQ(SoundControl::fSoundLevel, 0.5f);
  EXPECT_FLOAT_EQ(bike(BikeSounds::BikeMove).volume(), 0.5f);
  EXPECT_FLOAT_EQ(other(OtherSounds::StarCollect).volume(), 0.5f / 1.8f);
  EXPECT_FALSE(menu(MenuSounds::Tap).isPlaying());
  EXPECT_EQ(store().getFloat("fSoundLevel", -1.0f), 0.5f);
  EXPECT_EQ(prefs->GetSoundLevel(), 0.5f);

  SoundControl::bSettingsMenu = true;
  sound->soundSlider->setValue(0.8f);
  EXPECT_TRUE(menu(MenuSounds::Tap).isPlaying());
  EXPECT_FLOAT_EQ(menu(MenuSounds::Tap).volume(), 0.8f / 1.25f);
  // Four frames are 4/64 = 0.0625 s, well inside the 0.25 s tap, so it is still playing at a
  // position above zero when the slider moves again.
  frame(4);
  ASSERT_GT(menu(MenuSounds::Tap).time(), 0.0f);
  sound->soundSlider->setValue(0.4f);  // every change taps again, from the start
  EXPECT_EQ(menu(MenuSounds::Tap).time(), 0.0f);
  EXPECT_FLOAT_EQ(menu(MenuSounds::Tap).volume(), 0.4f / 1.25f);

  sound->soundSlider->setValue(0.0f);
  for (engine::AudioSource* e : effects()) EXPECT_EQ(e->volume(), 0.0f) << e->gameObject().name();
  EXPECT_EQ(store().getFloat("fSoundLevel", -1.0f), 0.0f);
  // The music has its own slider.
  EXPECT_FLOAT_EQ(sound->menuBGM->volume(), 0.2f);
  // No music level was saved, so both tracks still have their start volumes for a level of 1: the
  // menu track 1 / 5 = 0.2, the game track 1.
  EXPECT_FLOAT_EQ(sound->gameBGM->volume(), 1.0f);
}

TEST_F(SoundControlTest, MusicSliderSetsBothTracks) {
  startGame();
  SoundControl::bSettingsMenu = true;
  sound->musicSlider->setValue(0.6f);
  EXPECT_FLOAT_EQ(SoundControl::fMusicLevel, 0.6f);
  // Both tracks get the whole level here; the menu track no longer has the fifth it was given at
  // start.
  EXPECT_FLOAT_EQ(sound->menuBGM->volume(), 0.6f);
  EXPECT_FLOAT_EQ(sound->gameBGM->volume(), 0.6f);
  EXPECT_EQ(store().getFloat("fMusicLevel", -1.0f), 0.6f);
  // The settings screen is open, yet the music slider does not tap, and it leaves the effects'
  // volumes alone.
  EXPECT_FALSE(menu(MenuSounds::Tap).isPlaying());
  for (engine::AudioSource* e : {&bike(BikeSounds::BikeIdle), &other(OtherSounds::Crash)})
    EXPECT_FLOAT_EQ(e->volume(), 1.0f);

  // The main menu's entrance brings the menu music back up after it was quietened.
  sound->menuBGM->setVolume(0.1f);
  sound->ResetMenuMusicVolume();
  EXPECT_FLOAT_EQ(sound->menuBGM->volume(), 0.6f);
}

TEST_F(SoundControlTest, OnlyMotorSoundsAndBonesKeepPlayingWhenAskedAgain) {
  startGame();
  // One request and the source it should sound on; restarts says whether a second request while it
  // plays begins again at zero or leaves the position as it is.
  struct Case {
    const char* name;
    std::function<void()> play;
    engine::AudioSource* source;
    bool restarts;
  };
  const std::vector<Case> cases = {
      {"menu sound", [&] { sound->Play_MenuSound(enumIndex(MenuSounds::Select)); },
       &menu(MenuSounds::Select), true},
      {"other sound", [&] { sound->Play_OtherSounds(enumIndex(OtherSounds::Crash)); },
       &other(OtherSounds::Crash), true},
      {"bike sound", [&] { sound->Play_BikeSounds(enumIndex(BikeSounds::Brake)); },
       &bike(BikeSounds::Brake), false},
      {"bones", [&] { sound->Play_Bones(); }, &other(OtherSounds::Bones), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play();
    EXPECT_TRUE(c.source->isPlaying());
    frame(4);
    const float playedFor = c.source->time();
    ASSERT_GT(playedFor, 0.0f);
    c.play();
    EXPECT_TRUE(c.source->isPlaying());
    EXPECT_EQ(c.source->time(), c.restarts ? 0.0f : playedFor);
    // Once it has ended, asking again plays it.
    frame(kEffectFrames);
    // 16 frames are the whole 0.25 s clip, so both kinds have ended: a restarted source needs all
    // of them, one left alone only the 12 after its first four.
    ASSERT_FALSE(c.source->isPlaying());
    c.play();
    EXPECT_TRUE(c.source->isPlaying());
    c.source->stop();
  }
}

TEST_F(SoundControlTest, ACrashedBikeStartsNoMotorSoundButStillStopsThem) {
  startGame();
  // The scene has no motorcycle; the controller goes by this static flag, so setting it is enough
  // to stand for a crash.
  MotorcycleController::crashed = true;

  sound->Play_BikeStart();
  EXPECT_FALSE(bike(BikeSounds::BikeStart).isPlaying());
  EXPECT_EQ(world.routineCount(), 0u);
  sound->Play_BikeSounds(enumIndex(BikeSounds::Brake));
  EXPECT_FALSE(bike(BikeSounds::Brake).isPlaying());

  bike(BikeSounds::BikeIdle).play();
  bike(BikeSounds::BikeLeave).play();
  sound->Play_BikeMove();
  EXPECT_FALSE(bike(BikeSounds::BikeMove).isPlaying());
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_FALSE(bike(BikeSounds::BikeLeave).isPlaying());
  // Driving is remembered although its sound was refused, so the next Play_BikeLeave() counts as
  // the first release after driving.
  EXPECT_TRUE(sound->bikeAccel);

  bike(BikeSounds::BikeMove).play();
  sound->Play_BikeLeave();
  EXPECT_FALSE(bike(BikeSounds::BikeMove).isPlaying());
  EXPECT_FALSE(bike(BikeSounds::BikeLeave).isPlaying());
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_FALSE(sound->bikeAccel);
  sound->Play_BikeLeave();  // not after driving: would idle
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());

  // The rag-doll's hits and the crash itself still sound.
  sound->Play_Bones();
  sound->Play_OtherSounds(enumIndex(OtherSounds::Crash));
  EXPECT_TRUE(other(OtherSounds::Bones).isPlaying());
  EXPECT_TRUE(other(OtherSounds::Crash).isPlaying());
}

// The sound hears the bike's crash and the end of a finished run: the one place where the motor
// falls silent at a crash.
TEST_F(SoundControlTest, TheCrashAndTheLevelEndPlayTheirSoundAndStopTheMotor) {
  startGame();
  // For each event, the effect it plays and which of the four bike sounds started below it stops
  // or keeps. The two lists together cover all four, so a change on either side shows up.
  struct Case {
    const char* what;
    std::function<void(RunEvents&)> announce;
    OtherSounds plays;
    std::vector<BikeSounds> stops, keeps;
  };
  const Case cases[] = {
      {"crash",
       [](RunEvents& e) { e.crashed.announce(Crash{}); },
       OtherSounds::Crash,
       {BikeSounds::BikeMove, BikeSounds::BikeLeave, BikeSounds::BikeIdle},
       {BikeSounds::Brake}},
      {"level end",
       [](RunEvents& e) { e.levelEnded.announce(); },
       OtherSounds::Cheer,
       {BikeSounds::BikeIdle, BikeSounds::BikeLeave, BikeSounds::Brake},
       {BikeSounds::BikeMove}},
  };
  for (const Case& c : cases) {
    for (BikeSounds b :
         {BikeSounds::BikeMove, BikeSounds::BikeLeave, BikeSounds::BikeIdle, BikeSounds::Brake})
      bike(b).play();
    other(c.plays).setVolume(0.123f);  // the announcement sets the sound level
    // The listeners run inside announce(): the results are checked with no frame in between.
    c.announce(RunEvents::of(world));
    EXPECT_TRUE(other(c.plays).isPlaying()) << c.what;
    EXPECT_FLOAT_EQ(other(c.plays).volume(), SoundControl::fSoundLevel) << c.what;
    for (BikeSounds b : c.stops) EXPECT_FALSE(bike(b).isPlaying()) << c.what;
    for (BikeSounds b : c.keeps) EXPECT_TRUE(bike(b).isPlaying()) << c.what;
    sound->StopAllSounds();
  }
}

TEST_F(SoundControlTest, DriveThenReleaseWindsDownOnceThenIdles) {
  startGame();
  // Drive for a while: the motor sound keeps playing rather than restarting every step.
  sound->Play_BikeMove();
  EXPECT_TRUE(bike(BikeSounds::BikeMove).isPlaying());
  frame(4);
  const float driven = bike(BikeSounds::BikeMove).time();
  sound->Play_BikeMove();
  EXPECT_EQ(bike(BikeSounds::BikeMove).time(), driven);

  // The first release after driving winds down; the following releases wait for it to end.
  sound->Play_BikeLeave();
  EXPECT_FALSE(bike(BikeSounds::BikeMove).isPlaying());
  EXPECT_TRUE(bike(BikeSounds::BikeLeave).isPlaying());
  int framesUntilIdle = 0;
  // Each pass runs a frame and then repeats the release. The wind-down ends in the 16th frame and
  // the release in that same pass starts the idle, which gives a count of 16. The limit of 100
  // ends the loop if the idle never comes.
  while (!bike(BikeSounds::BikeIdle).isPlaying() && framesUntilIdle < 100) {
    frame();
    sound->Play_BikeLeave();
    ++framesUntilIdle;
    if (bike(BikeSounds::BikeLeave).isPlaying()) {
      EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
    }
  }
  EXPECT_EQ(framesUntilIdle, kEffectFrames);
  // An ended source reports 0. Had a later release started the wind-down again, it would still be
  // playing or the idle would have come after more than 16 frames.
  EXPECT_EQ(bike(BikeSounds::BikeLeave).time(), 0.0f) << "the wind-down played once";
  EXPECT_FALSE(bike(BikeSounds::BikeLeave).isPlaying());

  // Idle restarts whenever it has ended, and not before.
  frame(4);
  const float idled = bike(BikeSounds::BikeIdle).time();
  sound->Play_BikeLeave();
  EXPECT_EQ(bike(BikeSounds::BikeIdle).time(), idled);
  frame(kEffectFrames);
  ASSERT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  sound->Play_BikeLeave();
  EXPECT_TRUE(bike(BikeSounds::BikeIdle).isPlaying());

  // Driving again cuts the idle.
  sound->Play_BikeMove();
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_TRUE(bike(BikeSounds::BikeMove).isPlaying());
}

TEST_F(SoundControlTest, BikeStartIdlesWhenTheStartSoundEnds) {
  startGame();
  sound->Play_BikeStart();
  EXPECT_TRUE(bike(BikeSounds::BikeStart).isPlaying());
  EXPECT_EQ(world.routineCount(), 1u);
  // 31 of the 32 frames of the 0.5 s start sound: the idle must not begin even one frame early.
  // The next frame ends the sound, starts the idle and finishes the waiting routine.
  frame(kStartFrames - 1);
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  frame();
  EXPECT_FALSE(bike(BikeSounds::BikeStart).isPlaying());
  EXPECT_TRUE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(SoundControlTest, BikeStartWaitsWhilePaused) {
  startGame();
  sound->Play_BikeStart();
  SoundControl::bPaused = true;
  // 52 frames outlast the 32 of the start sound, so it has run out; the pause holds back the
  // routine, which stays alive instead of idling.
  frame(kStartFrames + 20);
  EXPECT_FALSE(bike(BikeSounds::BikeStart).isPlaying());
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(world.routineCount(), 1u);
  sound->Play_BikeLeave();  // a release while paused does not idle either
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());

  SoundControl::bPaused = false;
  frame();
  EXPECT_TRUE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(SoundControlTest, BikeStartDoesNotIdleAfterACrash) {
  startGame();
  sound->Play_BikeStart();
  frame(4);
  // The crash comes 4 frames into the start sound, so the routine is already waiting. Unlike a
  // pause, which keeps it, the crash lets it end without an idle.
  MotorcycleController::crashed = true;
  frame(kStartFrames);
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(SoundControlTest, TwoBikeStartsLeaveTwoRoutinesThatBothIdle) {
  startGame();
  sound->Play_BikeStart();
  frame(10);
  sound->Play_BikeStart();
  EXPECT_EQ(bike(BikeSounds::BikeStart).time(), 0.0f) << "restarted";
  EXPECT_EQ(world.routineCount(), 2u);
  // Both wait for the restarted sound, not for the first one's end.
  frame(kStartFrames - 1);
  // 41 frames have passed since the first request, 9 more than the sound lasts, but only 31 since
  // the restart.
  EXPECT_FALSE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(world.routineCount(), 2u);
  frame();
  EXPECT_TRUE(bike(BikeSounds::BikeIdle).isPlaying());
  EXPECT_EQ(bike(BikeSounds::BikeIdle).time(), 0.0f);
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(SoundControlTest, StopAllSoundsLeavesTheMusic) {
  startGame();
  sound->Play_Music_Game();
  EXPECT_FALSE(sound->menuBGM->isPlaying());
  EXPECT_TRUE(sound->gameBGM->isPlaying());
  sound->menuBGM->play();  // both tracks playing, so that touching either shows
  for (engine::AudioSource* e : effects()) e->play();
  sound->StopAllSounds();
  for (engine::AudioSource* e : effects()) EXPECT_FALSE(e->isPlaying());
  EXPECT_TRUE(sound->gameBGM->isPlaying());
  EXPECT_TRUE(sound->menuBGM->isPlaying());

  // 8 frames, 0.125 s, move the 1 s menu track off zero, so the position of 0 after
  // Play_Music_Menu() shows that it restarts a track that is already playing.
  frame(8);
  sound->Play_Music_Menu();
  EXPECT_TRUE(sound->menuBGM->isPlaying());
  EXPECT_EQ(sound->menuBGM->time(), 0.0f);
  EXPECT_FALSE(sound->gameBGM->isPlaying());
  sound->Play_Music_Game();
  sound->Stop_Music_Game();
  EXPECT_FALSE(sound->gameBGM->isPlaying());
  sound->Play_Music_Menu();
  sound->StopAllMusic();
  EXPECT_FALSE(sound->menuBGM->isPlaying());
  EXPECT_FALSE(sound->gameBGM->isPlaying());

  sound->Play_MenuSound(enumIndex(MenuSounds::NoMoney));
  sound->Play_OtherSounds(enumIndex(OtherSounds::Cheer));
  sound->Play_BikeSounds(enumIndex(BikeSounds::BikeMove));
  sound->Stop_MenuSound(enumIndex(MenuSounds::NoMoney));
  sound->Stop_OtherSounds(enumIndex(OtherSounds::Cheer));
  sound->Stop_BikeSounds(enumIndex(BikeSounds::BikeMove));
  for (engine::AudioSource* e : effects()) EXPECT_FALSE(e->isPlaying());
}

TEST_F(SoundControlTest, BadIndicesAndMissingSourcesAreIgnored) {
  startGame();
  // Each of the three groups holds five sources, so valid indices run from 0 to 4: -1 lies just
  // below, 5 just past the end and 1000 far outside.
  for (int bad : {-1, 5, 1000}) {
    sound->Play_MenuSound(bad);
    sound->Play_OtherSounds(bad);
    sound->Play_BikeSounds(bad);
    sound->Stop_MenuSound(bad);
    sound->Stop_OtherSounds(bad);
    sound->Stop_BikeSounds(bad);
  }
  for (engine::AudioSource* e : effects()) EXPECT_FALSE(e->isPlaying());

  // A controller the scene wired to nothing starts and answers every request silently.
  SoundControl& bare = world.createObject("BareSound").addComponent<SoundControl>();
  frame();
  bare.SoundSliderChange();
  bare.MusicSliderChange();
  bare.Play_Music_Menu();
  bare.Play_Music_Game();
  bare.ResetMenuMusicVolume();
  bare.Play_MenuSound(1);
  bare.Play_Bones();
  bare.Play_BikeStart();
  bare.Play_BikeMove();
  bare.Play_BikeLeave();
  bare.StopAllSounds();
  bare.StopAllMusic();
  frame(2);
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(SoundControlTest, CopiesPlayThroughTheirOwnSources) {
  startGame();
  // A template with the tap source on a child inside it. instantiate() has to tell references into
  // the copied tree from references that lead out of it.
  engine::SceneObject& tmpl = world.createTemplate("SoundRig");
  engine::SceneObject& tapObject = world.createTemplate("Tap", &tmpl);
  auto& tap = tapObject.addComponent<engine::AudioSource>(clip("Tap", 0.25f));
  SoundControl& original = tmpl.addComponent<SoundControl>();
  original.menuSounds[1] = &tap;
  original.menuBGM = sound->menuBGM;  // outside the template: shared by the copy
  // Set so that the false checked on the copy shows run state being left behind, and not an
  // untouched default.
  original.bikeAccel = true;

  engine::SceneObject& copy = world.instantiate(tmpl);
  auto* copied = copy.getComponent<SoundControl>();
  ASSERT_NE(copied, nullptr);
  // The copy's slot points at the copy's own Tap child; otherwise a copied controller would play
  // through the template's source.
  EXPECT_EQ(copied->menuSounds[1], copy.find("Tap")->getComponent<engine::AudioSource>());
  EXPECT_EQ(copied->menuBGM.get(), sound->menuBGM.get());
  EXPECT_EQ(copied->menuSounds[0], nullptr);
  EXPECT_FALSE(copied->bikeAccel);
}

}  // namespace
}  // namespace game
