#pragma once
// The game as a player starts it, headless, on a data folder of its own: the start-up scene has
// handed over to the game scene and the main menu is up. The tests of the real scene share it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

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
  // Where the object at `path` lies on the screen; a missing one fails the test.
  std::optional<engine::PixelRect> rect(const char* path) {
    engine::SceneObject* o = world->find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? world->system<engine::UiSystem>().screenRectOf(*o) : std::nullopt;
  }
};

// The screen shapes a layout is checked at: 4:3, 16:9 and 21:9.
inline constexpr engine::ScreenSize kScreenShapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
inline std::string shapeName(engine::ScreenSize shape) {
  return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}
