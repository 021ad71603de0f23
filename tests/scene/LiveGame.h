#pragma once
// The game as a player starts it, headless, on a data folder of its own: the start-up scene has
// handed over to the game scene and the main menu is up. The tests of the real scene share it.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

struct LiveGame {
  TempFolder data;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessDriver> driver;

  explicit LiveGame(engine::ScreenSize screen = {}) {
    game::ClassWideState::resetToStartValues();
    engine::setDataDirectoryOverride(data.path());
    world = std::make_unique<engine::World>();
    world->screen() = screen;
    content::registerGame(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world);
    driver->setControlLocator([w = world.get()](const engine::SceneObject& o) {
      return w->system<engine::UiSystem>().screenCenterOf(o);
    });
    world->loadScene(0);
    EXPECT_TRUE(driver->stepUntil([&] { return world->activeSceneName() == "Game"; }, 10));
    driver->step(60);  // the main menu's items have slid in
  }
  ~LiveGame() {
    driver.reset();
    world.reset();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  game::TouchZone& touchZone() {
    return *world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
  }
  // Riding level `level` (a number from 1), as the level buttons leave it.
  void riding(int level) {
    game::CakeFactory::iCurrentLevel = level - 1;
    touchZone().Resume();
    driver->step(2);
  }
};
