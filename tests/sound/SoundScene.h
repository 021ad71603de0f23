#pragma once
// A headless world with the two objects the sound controller needs: the game-state object
// (tag "Cake") with the saved progress store, loaded from a temporary folder, and the sound
// object (tag "Sound") with SoundControl, its 17 audio sources on child objects, and the two
// settings sliders bound to the slider operations as the settings screen binds them.
//
// Clips are short silent buffers of known length, so that the audio system's real clock says
// exactly when a non-looping source ends. Frames are 1/64 s: exact in binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "progress/PlayerPrefsData.h"
#include "sound/SoundControl.h"
#include "store/TempFolder.h"

namespace game {

class SoundScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;
  static constexpr int kStartFrames = 32;   // BikeStart: 0.5 s
  static constexpr int kEffectFrames = 16;  // every other effect: 0.25 s

  void SetUp() override {
    ClassWideState::resetToStartValues();
    engine::setDataDirectoryOverride(folder.path());
    world.system<engine::KeyValueStore>().open(storeFile());
  }
  void TearDown() override {
    engine::setDataDirectoryOverride({});
    ClassWideState::resetToStartValues();
  }

  static std::shared_ptr<const engine::AudioClip> clip(const std::string& name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(frames, 0.0f));
  }

  engine::AudioSource& source(engine::SceneObject& parent, const std::string& name, float seconds,
                              bool loop = false) {
    engine::SceneObject& o = world.createObject(name, &parent);
    auto& s = o.addComponent<engine::AudioSource>(clip(name, seconds));
    s.setLoop(loop);
    return s;
  }

  // Builds the scene and runs its first frame, in which every behaviour starts.
  void startGame() {
    world.beginBuild();
    engine::SceneObject& state = world.createObject("GameState");
    state.setTag(std::string(Tags::cake));
    prefs = &PlayerPrefsData::createOn(state);

    engine::SceneObject& soundObject = world.createObject("Sound");
    soundObject.setTag(std::string(Tags::sound));
    sound = &soundObject.addComponent<SoundControl>();
    sound->menuBGM = &source(soundObject, "MenuBGM", 1.0f, true);
    sound->gameBGM = &source(soundObject, "BGM", 1.0f, true);
    for (auto& s : sound->menuSounds) s = &source(soundObject, "Menu", 0.25f);
    for (auto& s : sound->otherSounds) s = &source(soundObject, "Other", 0.25f);
    for (std::size_t i = 0; i < sound->bikeSounds.size(); ++i)
      sound->bikeSounds[i] = &source(soundObject, "Bike", i == 0 ? 0.5f : 0.25f);

    engine::SceneObject& settings = world.createObject("Settings");
    sound->soundSlider = &settings.addComponent<engine::Slider>();
    sound->musicSlider = &settings.addComponent<engine::Slider>();
    SoundControl* control = sound;
    sound->soundSlider->onChange = [control](float) { control->SoundSliderChange(); };
    sound->musicSlider->onChange = [control](float) { control->MusicSliderChange(); };
    world.endBuild();
    frame();
  }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.runFrame(kFrame);
  }

  engine::AudioSource& menu(MenuSounds s) { return *sound->menuSound(s); }
  engine::AudioSource& other(OtherSounds s) { return *sound->otherSound(s); }
  engine::AudioSource& bike(BikeSounds s) { return *sound->bikeSound(s); }

  // The fifteen effect sources.
  std::vector<engine::AudioSource*> effects() const {
    std::vector<engine::AudioSource*> all;
    all.insert(all.end(), sound->menuSounds.begin(), sound->menuSounds.end());
    all.insert(all.end(), sound->otherSounds.begin(), sound->otherSounds.end());
    all.insert(all.end(), sound->bikeSounds.begin(), sound->bikeSounds.end());
    return all;
  }

  engine::KeyValueStore& store() { return world.system<engine::KeyValueStore>(); }
  std::filesystem::path storeFile() const { return folder / engine::KeyValueStore::kFileName; }

  TempFolder folder;
  engine::World world;
  PlayerPrefsData* prefs = nullptr;
  SoundControl* sound = nullptr;
};

}  // namespace game
