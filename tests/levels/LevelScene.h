#pragma once
// A headless game-state object with the level assembly, built the way the game scene builds
// it, but with stand-in templates: every obstacle kind is a small template whose Probe logs
// each enable and disable, the checkpoint has its lamps, plank and switch, and the bike is a
// "TheBike" with "Body/CameraTarget" whose BikeProbe acts on a held throttle the way a bike's
// input step does. The fixture runs one frame so that every behaviour has started.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bike/MotorcycleController.h"
#include "content/level/LevelRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/CakeFactory.h"
#include "game/CheckpointSwitch.h"
#include "shared/ClassWideState.h"
#include "shared/DebugKeys.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"

namespace game::test {

struct ProbeEvent {
  const engine::SceneObject* object;
  bool enabled;
};

// Logs every enable and disable of the object it sits on.
class Probe : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Probe)
  static inline std::vector<ProbeEvent> log;
  int enables = 0;

 protected:
  void onEnable() override {
    ++enables;
    log.push_back({&gameObject(), true});
  }
  void onDisable() override { log.push_back({&gameObject(), false}); }
};

// The part of a bike's input step that matters here: while the bike waits at the start, a held
// throttle makes it controllable. It counts its frames so a test can see a bike acting after it
// was destroyed.
class BikeProbe : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BikeProbe)
  static inline int framesAfterDestroy = 0;
  static inline int updates = 0;

 protected:
  void update() override {
    ++updates;
    if (gameObject().isDestroyed()) ++framesAfterDestroy;
    if (MotorcycleController::isReady && world().input().axisRaw("Vertical") > 0) {
      MotorcycleController::isControllable = true;
      MotorcycleController::isReady = false;
    }
  }
};

// Calls LoadLevel or RespawnLevel from its update, as the menus do: created before any bike,
// so it runs before the live bike in the frame.
class Restarter : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Restarter)
  LevelData* level = nullptr;
  bool restart = false;
  bool respawn = false;

 protected:
  void update() override {
    if (restart) level->LoadLevel();
    if (respawn) level->RespawnLevel();
    restart = respawn = false;
  }
};

class LevelScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    ClassWideState::resetToStartValues();
    DebugKeys::enabled = true;
    Probe::log.clear();
    BikeProbe::framesAfterDestroy = 0;
    BikeProbe::updates = 0;
    build();
    world.runFrame(kFrame);
  }
  void TearDown() override {
    ClassWideState::resetToStartValues();
    DebugKeys::enabled = DebugKeys::kDefault;
  }

  void build() {
    world.beginBuild();
    engine::SceneObject& controller = world.createObject("GameController");
    controller.setTag(Tags::gameController);
    touchZone = &controller.addComponent<TouchZone>();
    restarter = &controller.addComponent<Restarter>();
    engine::SceneObject& camera = world.createObject("Main Camera");
    camera.setTag(Tags::mainCamera);
    this->camera = &camera;

    engine::SceneObject& state = world.createObject("GameState");
    state.setTag(Tags::cake);
    cake = &state.addComponent<CakeFactory>();
    cake->iMaxCoinsPerLevel.assign(CakeFactory::iMaxLevel, 12);
    cake->currentLevelDisplay = &label("CurrentLevel");
    cake->currentMoneyDisplay = &label("CurrentMoney");

    content::ObstacleTemplateArray templates{};
    for (int k = 0; k < LevelData::kKinds; ++k) {
      const auto kind = static_cast<Obstacles>(k);
      engine::SceneObject& t = world.createTemplate(std::string(obstacleName(kind)));
      t.addComponent<Probe>();
      if (kind == Obstacles::Star) t.setTag(Tags::star);
      if (kind == Obstacles::Checkpoint) buildCheckpoint(t);
      templates[static_cast<size_t>(k)] = &t;
    }
    engine::SceneObject& bike = world.createTemplate("TheBike");
    bike.transform().setPosition({0, 0.5f, 0});
    bike.addComponent<MotorcycleController>();
    bike.addComponent<BikeProbe>();
    engine::SceneObject& body = world.createTemplate("Body", &bike);
    world.createTemplate("CameraTarget", &body);

    rig = content::buildLevelRig(world, state, templates, &bike);
    level = rig.levelData;
    restarter->level = level;
    world.endBuild();
  }

  static void buildCheckpoint(engine::SceneObject& t) {
    t.setTag(Tags::checkpoint);
    engine::World& w = t.world();
    auto& sw = t.addComponent<CheckpointSwitch>();
    sw.redLight = &w.createTemplate("RedLight", &t);
    sw.greenLight = &w.createTemplate("GreenLight", &t);
    sw.plank = &w.createTemplate("Plank", &t).transform();
    t.addComponent<engine::AudioSource>();
  }

  engine::Label& label(const char* name) {
    return world.createObject(name).addComponent<engine::Label>();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.runFrame(kFrame);
  }
  void load(int index) {
    CakeFactory::iCurrentLevel = index;
    level->LoadLevel();
  }
  engine::SceneObject* bike() const { return level->goPlayer.get(); }
  engine::SceneObject* body() const { return bike() ? bike()->find("Body") : nullptr; }
  engine::SceneObject* copy(Obstacles k, int i) const {
    return level->goObstacles[static_cast<size_t>(k)][static_cast<size_t>(i)];
  }
  // Entries of kind k in level `index`, in table order.
  std::vector<int> entriesOf(int index, Obstacles k) const {
    std::vector<int> out;
    const auto& order = level->iObstacleOrder[static_cast<size_t>(index)];
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == enumIndex(k)) out.push_back(static_cast<int>(i));
    return out;
  }

  engine::World world;
  content::LevelRig rig;
  LevelData* level = nullptr;
  CakeFactory* cake = nullptr;
  TouchZone* touchZone = nullptr;
  Restarter* restarter = nullptr;
  engine::SceneObject* camera = nullptr;
};

}  // namespace game::test
