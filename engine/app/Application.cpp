#include "engine/app/Application.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/Script.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

void prepareWorld(World& world, const ApplicationOptions& options,
                  const Application::Setup& setup) {
  world.setHeadless(options.headless);
  world.screen() = {options.width, options.height};
  const uint64_t seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.random().seed(seed);
  setup(world);
}

}  // namespace

int Application::run(const Setup& setup) {
  if (options_.headless) {
    World world;
    prepareWorld(world, options_, setup);
    return runHeadless(world);
  }
  // The window (and its GL context) must outlive the World, whose renderer frees GPU objects.
  WindowOptions wo;
  wo.title = options_.title;
  wo.width = options_.width;
  wo.height = options_.height;
  wo.fullscreen = options_.fullscreen;
  const bool picture = !options_.screenshotPath.empty();
  wo.hidden = picture;
  wo.vsync = !picture;
  std::string error;
  std::unique_ptr<Window> window = Window::open(wo, error);
  if (!window && picture) {
    // No display: a picture can still be drawn with GL through EGL, off screen.
    wo.offscreen = true;
    window = Window::open(wo, error);
  }
  if (!window) {
    logError(error);
    return 2;
  }
  std::unique_ptr<Renderer> renderer = Renderer::create(error);
  if (!renderer) {
    logError(error);
    return 2;
  }
  World world;
  world.installSystem(std::move(renderer));
  prepareWorld(world, options_, setup);
  window_ = window.get();
  const int status = runWindowed(world);
  window_ = nullptr;
  return status;
}

int Application::runHeadless(World& world) {
  HeadlessDriver driver(world, options_.headlessFrameTime);
  driver.setControlLocator(
      [&world](const SceneObject& o) { return world.system<UiSystem>().screenCenterOf(o); });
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
  Window& window = *window_;
  window.pumpEvents(world.input(), world.screen());
  world.loadScene(0);
  if (!options_.screenshotPath.empty()) {
    const int frames = options_.frames > 0 ? options_.frames : 60;
    return renderFramesToPng(world, frames, options_.screenshotPath) ? 0 : 1;
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frame = 0;
  while (!world.quitRequested()) {
    if (!window.pumpEvents(world.input(), world.screen())) break;
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    world.runFrame(dt);
    if (!window.minimized())
      window.present();
    else
      SDL_Delay(30);  // nothing to show: don't spin
    if (options_.frames >= 0 && ++frame >= options_.frames) break;
  }
  return 0;
}

}  // namespace engine
