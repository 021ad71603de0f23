#include "engine/app/Application.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/Script.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace engine {

int Application::run(const Setup& setup) {
  World world;
  world.setHeadless(options_.headless);
  world.screen() = {options_.width, options_.height};
  const uint64_t seed = options_.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.random().seed(seed);
  setup(world);
  return options_.headless ? runHeadless(world) : runWindowed(world);
}

int Application::runHeadless(World& world) {
  HeadlessDriver driver(world, options_.headlessFrameTime);
  world.loadScene(0);
  if (!options_.scriptPath.empty()) {
    Script script;
    std::string error;
    if (!Script::load(options_.scriptPath, script, error)) {
      logError(error);
      return 2;
    }
    return script.run(driver, std::cout, std::cerr);
  }
  const int frames = options_.frames >= 0 ? options_.frames : 300;
  for (int i = 0; i < frames && !world.quitRequested(); ++i) driver.step();
  return 0;
}

int Application::runWindowed(World& world) {
  WindowOptions wo;
  wo.title = options_.title;
  wo.width = options_.width;
  wo.height = options_.height;
  wo.fullscreen = options_.fullscreen;
  std::string error;
  std::unique_ptr<Window> window = Window::open(wo, error);
  if (!window) {
    logError(error);
    return 2;
  }
  window->pumpEvents(world.input(), world.screen());
  world.loadScene(0);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (!world.quitRequested()) {
    if (!window->pumpEvents(world.input(), world.screen())) break;
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    world.runFrame(dt);
    if (!window->minimized())
      window->present();
    else
      SDL_Delay(30);  // nothing to draw: don't spin
    if (options_.frames >= 0 && ++frame >= options_.frames) break;
  }
  return 0;
}

}  // namespace engine
