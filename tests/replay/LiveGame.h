#pragma once
// The real game scene, headless, at its first screen with the doors open; levels are started the
// way a level button starts them, in the input step of a frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "replay/RunPlayer.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"

namespace replay_test {

struct LiveGame {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  game::TouchZone* touchZone = nullptr;
  replay::RunRecorder* recorder = nullptr;

  // Saving is off unless asked for (then in the data folder the test has set).
  explicit LiveGame(bool saving = false) {
    game::ClassWideState::resetToStartValues();
    world->screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(*world, settings);
    world->system<engine::KeyValueStore>().setSavingEnabled(saving);
    world->loadScene(0);
    for (int i = 0; i < 30 && world->activeSceneName() != "Game"; ++i) frame();
    touchZone = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    recorder = world->findWithTag(game::Tags::cake)->getComponent<replay::RunRecorder>();
    for (int i = 0; i < 200 && !touchZone->doorOpened; ++i) frame();
  }
  void frame(float dt = 1.0f / 60.0f) { world->runFrame(dt); }
  void startLevel(int level) {
    const int starts = recorder->runStarts();
    // As a level button would, in the input step of a frame.
    world->atNextFrame(engine::World::FramePoint::Input, [this, level] {
      game::CakeFactory::iCurrentLevel = level;
      world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->LoadLevel();
      touchZone->ClickLevel();
    });
    for (int i = 0; i < 300 && recorder->runStarts() == starts; ++i) frame();
    ASSERT_NE(recorder->runStarts(), starts) << "the level never started";
  }
  glm::vec3 bikePosition() const {
    engine::SceneObject* body = world->find("TheBike(Clone)/Body");
    return body ? body->transform().position() : glm::vec3(-999.0f);
  }
};

// The text of the label at `path`, or a marker naming the path when there is none.
inline std::string labelText(engine::World& world, std::string_view path) {
  engine::SceneObject* o = world.find(path);
  auto* l = o ? o->getComponent<engine::Label>() : nullptr;
  return l ? l->text : "<missing " + std::string(path) + ">";
}

// Plays a stored run in the world to its end; nothing (and a failure) when it cannot begin.
inline std::optional<replay::RunResult> playToEnd(engine::World& world,
                                                  const replay::RunRecord& run) {
  replay::RunPlayer player(world);
  std::string error;
  if (!player.begin(run, error)) {
    ADD_FAILURE() << error;
    return std::nullopt;
  }
  while (player.step()) {
  }
  return player.result();
}

}  // namespace replay_test
