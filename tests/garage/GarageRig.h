#pragma once
// A small game world for the garage: the saved progress on the "Cake" object (with its
// save-on-exit), the sound controller with a menu "Select" sound, a canvas with an end-of-level
// screen and the garage screen filled by the real garage builder. The data folder is a fresh
// temporary one, so a second rig in the same folder is the game started again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdRequests.h"
#include "content/garage/GarageBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "game/LevelData.h"
#include "placements/RecordingAds.h"
#include "progress/PlayerPrefsData.h"
#include "progress/PlayerSelection.h"
#include "progress/SaveOnExit.h"
#include "shared/MenuSounds.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace garagetest {

using RecordingAds = placementstest::RecordingAds;

struct GarageRig {
  explicit GarageRig(const std::filesystem::path& dataFolder) {
    world.screen() = {1280, 720};
    world.system<engine::KeyValueStore>().open(dataFolder / engine::KeyValueStore::kFileName);
    world.beginBuild();
    engine::SceneObject& cake = world.createObject("GameState");
    cake.setTag(game::Tags::cake);
    prefs = &game::PlayerPrefsData::createOn(cake);
    cake.addComponent<game::SaveOnExit>();
    levelData = &cake.addComponent<game::LevelData>();

    engine::SceneObject& soundObject = world.createObject("Sound");
    soundObject.setTag(game::Tags::sound);
    sound = &soundObject.addComponent<game::SoundControl>();
    // A second of silence: long enough to be "playing" right after the click.
    select = &world.createObject("Select", &soundObject)
                  .addComponent<engine::AudioSource>(std::make_shared<engine::AudioClip>(
                      "Select", std::vector<float>(44100, 0.0f)));
    sound->menuSounds[static_cast<size_t>(game::MenuSounds::Select)] = select;
    noMoney = &world.createObject("NoMoney", &soundObject)
                   .addComponent<engine::AudioSource>(std::make_shared<engine::AudioClip>(
                       "NoMoney", std::vector<float>(44100, 0.0f)));
    sound->menuSounds[static_cast<size_t>(game::MenuSounds::NoMoney)] = noMoney;

    engine::SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::UiRoot>();
    screen = &world.createObject("PlayerSelectionMenu", &canvas);
    auto& rect = screen->addComponent<engine::UiRect>();
    rect.stretchWidth = rect.stretchHeight = true;
    rect.size = {0, 0};
    screen->setActive(false);
    parts = content::buildGarage(world, *screen, nullptr, [this] { ++plays; });
    garage = parts.selection;
    world.endBuild();
    frame();
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.runFrame(1.0f / 60.0f);
  }
  void seconds(float s) { frame(static_cast<int>(s * 60.0f + 0.5f)); }
  void openGarage() {
    screen->setActive(true);
    frame();
  }
  void closeGarage() {
    screen->setActive(false);
    frame();
  }
  void setMoney(int32_t money) { prefs->SetTotalMoney(money); }

  engine::World world;
  game::PlayerPrefsData* prefs = nullptr;
  game::LevelData* levelData = nullptr;
  game::SoundControl* sound = nullptr;
  engine::AudioSource* select = nullptr;
  engine::AudioSource* noMoney = nullptr;
  engine::SceneObject* screen = nullptr;
  content::GarageParts parts;
  game::PlayerSelection* garage = nullptr;
  int plays = 0;
};

inline bool shown(const engine::SceneObject* o) {
  return o && o->activeSelf();
}

}  // namespace garagetest
