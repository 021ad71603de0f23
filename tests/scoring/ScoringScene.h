#pragma once
// A headless world holding the game-state object as the game scene builds it: tag "Cake", the
// saved progress store (loaded from a temporary folder) and CakeFactory with its labels, a
// star burst template and the stunt popups. The fixture runs one frame so that every
// behaviour has started, then resets the run as a level start does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "progress/PlayerPrefsData.h"
#include "store/TempFolder.h"

namespace game {

class ScoringScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: timer sums stay exact

  void SetUp() override {
    ClassWideState::resetToStartValues();
    engine::setDataDirectoryOverride(folder.path());
    world.system<engine::KeyValueStore>().open(storeFile());
    prepareStore(world.system<engine::KeyValueStore>());
    build();
    world.runFrame(kFrame);
    cake->ResetStarsAndStuff();
  }
  void TearDown() override {
    engine::setDataDirectoryOverride({});
    ClassWideState::resetToStartValues();
  }

  // Saved values present before the game starts; none by default (a first run).
  virtual void prepareStore(engine::KeyValueStore&) {}

  void build() {
    world.beginBuild();
    engine::SceneObject& state = world.createObject("GameState");
    state.setTag(std::string(Tags::cake));
    prefs = &PlayerPrefsData::createOn(state);
    cake = &state.addComponent<CakeFactory>();
    cake->iMaxCoinsPerLevel.assign(CakeFactory::iMaxLevel, 12);
    cake->txtLevelMoney = &label("LevelMoney");
    cake->txtTotalMoney = &label("TotalMoney");
    cake->txtCompleteMoney = &label("CompleteMoney");
    cake->txtTotalMoneyGarage = &label("GarageMoney");
    cake->currentMoneyDisplay = &label("CurrentMoney");
    cake->currentLevelDisplay = &label("CurrentLevel");
    cake->timerMin = &label("TimerMin");
    cake->timerSec = &label("TimerSec");
    cake->timerMilliSec = &label("TimerMilliSec");
    starBlast = &world.createTemplate("StarBlast");
    cake->StarParticle = starBlast;
    for (std::size_t i = 0; i < cake->popups.size(); ++i) {
      engine::SceneObject& popup = world.createObject("Popup" + std::to_string(i));
      popup.setActive(false);
      cake->popups[i] = &popup;
    }
    world.endBuild();
  }

  engine::Label& label(const std::string& name) {
    return world.createObject(name).addComponent<engine::Label>("--");
  }
  const std::string& text(engine::Label* l) const { return l->text; }

  // What the next start of the game would load from disk.
  struct Saved {
    int32_t unlocked = 0;
    int32_t money = 0;
    std::array<int32_t, CakeFactory::iMaxLevel> stars{};
  };
  Saved loadedAtNextStart() const {
    engine::KeyValueStore reopened;
    reopened.open(storeFile());
    PlayerPrefsData next;
    next.Load(reopened);
    return {next.GetUnlockedLevelCount(), next.GetTotalMoney(), next.iLevelStarCount};
  }
  std::filesystem::path storeFile() const { return folder / engine::KeyValueStore::kFileName; }

  TempFolder folder;
  engine::World world;
  PlayerPrefsData* prefs = nullptr;
  CakeFactory* cake = nullptr;
  engine::SceneObject* starBlast = nullptr;
};

}  // namespace game
