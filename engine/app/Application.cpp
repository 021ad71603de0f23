#include "engine/app/Application.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/DisplaySettings.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/Script.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataPaths.h"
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

// The largest picture the current GL context can draw into: its viewport, render buffers and
// textures, and with OpenGL 4.3 or ES 3.1 its frame buffers.
int largestFramebufferSide() {
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  GLint side = std::min(viewport[0], viewport[1]);
  GLint value = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &value);
  side = std::min(side, value);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
  side = std::min(side, value);
#ifdef GL_MAX_FRAMEBUFFER_WIDTH  // not in WebGL 2's headers (ES 3.0)
  if (epoxy_gl_version() >= (epoxy_is_desktop_gl() ? 43 : 31)) {
    GLint width = 0, height = 0;
    glGetIntegerv(GL_MAX_FRAMEBUFFER_WIDTH, &width);
    glGetIntegerv(GL_MAX_FRAMEBUFFER_HEIGHT, &height);
    if (width > 0 && height > 0) side = std::min({side, width, height});
  }
#endif
  return side;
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
  wo.gles = kBrowser;  // WebGL 2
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
  if (const int largest = largestFramebufferSide();
      largest > 0 && (options_.width > largest || options_.height > largest)) {
    logError("the size " + std::to_string(options_.width) + "x" + std::to_string(options_.height) +
             " is larger than the GL driver can draw (" + std::to_string(largest) + " a side)");
    return 2;
  }
  // A picture is written at the level asked for, and the same on every machine by default.
  const RenderQuality quality =
      picture && options_.quality == RenderQuality::Auto ? RenderQuality::High : options_.quality;
  RendererOptions ro = optionsForQuality(quality);
  ro.quality = quality;  // Auto: chosen by the renderer from measured frame times
  // Only a picture run reads its frames back; a window shows them and keeps none.
  ro.keepFrame = picture;
  ro.shaderCacheFolder = cacheDirectory() / "shaders";
  std::unique_ptr<Renderer> renderer = Renderer::create(error, ro);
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

namespace {

// Window events that leave the window's pixels undefined: the next frame is drawn even if the
// scene stands still.
int watchExposed(void* flag, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT &&
      (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SHOWN ||
       e->window.event == SDL_WINDOWEVENT_RESTORED ||
       e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    *static_cast<bool*>(flag) = true;
  return 1;
}

// Applies the game's display wishes to the window and tells the game what the window is. A
// change of the window itself (F11, Alt+Enter) becomes the game's wish, so the two never fight.
struct AppliedDisplay {
  bool fullscreen = false;
  std::optional<glm::ivec2> size;
  int frameCap = -2;  // none applied yet
};

void applyDisplay(DisplaySettings& wish, Window& window, AppliedDisplay& applied) {
  // In a browser the page sizes the canvas and goes fullscreen itself: a size or fullscreen
  // saved by the game would fight it (and move every control under the player's finger).
  if (kBrowser) {
    wish.hasWindow = false;
    return;
  }
  if (window.fullscreen() != applied.fullscreen)
    wish.fullscreen = window.fullscreen();
  else if (wish.fullscreen != window.fullscreen())
    window.toggleFullscreen();
  applied.fullscreen = window.fullscreen();
  if (wish.windowSize && wish.windowSize != applied.size) {
    applied.size = wish.windowSize;
    if (!window.fullscreen() && wish.windowSize->x > 0 && wish.windowSize->y > 0)
      SDL_SetWindowSize(window.sdlWindow(), wish.windowSize->x, wish.windowSize->y);
  }
  wish.hasWindow = true;
  wish.windowFullscreen = window.fullscreen();
  if (!window.fullscreen() && !window.minimized()) wish.windowedSize = window.windowSize();
}

double displayRefresh(SDL_Window* w) {
  SDL_DisplayMode mode{};
  const int display = w ? SDL_GetWindowDisplayIndex(w) : 0;
  if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60.0;
}

}  // namespace

int Application::runWindowed(World& world) {
  Window& window = *window_;
  // The game's display wishes start as the window opened; what the command line set stays.
  DisplaySettings& wishes = world.system<DisplaySettings>();
  wishes.fullscreen = window.fullscreen();
  wishes.frameCap = options_.fps;
  wishes.fullscreenFromCommandLine = options_.fullscreen;
  wishes.frameCapFromCommandLine = options_.fps != -1;
  wishes.quality = options_.quality;
  wishes.qualityFromCommandLine = options_.quality != RenderQuality::Auto;
  if (options_.sizeFromCommandLine)
    wishes.commandLineSize = glm::ivec2(options_.width, options_.height);
  window.pumpEvents(world.input(), world.screen());
  world.loadScene(0);
  if (!options_.screenshotPath.empty()) {
    const int frames = options_.frames > 0 ? options_.frames : 60;
    if (!options_.frameClock)
      return renderFramesToPng(world, frames, options_.screenshotPath) ? 0 : 1;
    // A clocked game (a replay) pictured at a steady 60 frames a second of real time.
    Renderer* picture = world.findSystem<Renderer>();
    for (int i = 0; i < frames && !world.quitRequested(); ++i) {
      if (const std::optional<float> dt = options_.frameClock(world, 1.0f / 60.0f))
        world.runFrame(*dt);
      else if (picture)
        picture->onDraw(world);
    }
    return picture && picture->writeScreenshot(options_.screenshotPath) ? 0 : 1;
  }
  Renderer* renderer = world.findSystem<Renderer>();
  if (renderer) renderer->followQualitySetting(true);  // the settings screen changes it at once
  bool exposed = false;
  SDL_AddEventWatch(watchExposed, &exposed);
  using Clock = std::chrono::steady_clock;
  auto periodOf = [&window](int cap) {
    const double fps = cap < 0 ? displayRefresh(window.sdlWindow()) : cap;
    return fps > 0 ? std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(1.0 / fps))
                   : Clock::duration::zero();
  };
  auto period = periodOf(options_.fps);
  AppliedDisplay applied{window.fullscreen(), std::nullopt, options_.fps};
  DisplaySettings* display = &world.system<DisplaySettings>();
  auto last = Clock::now();
  auto next = last;
  int frame = 0;
  // The first frame is drawn at once, before any event or timing: what the start-up scene shows
  // is on screen as soon as the window is.
  bool first = true;
  // One frame; false when the game ends.
  auto step = [&]() {
    if (world.quitRequested()) return false;
    if (!first && !window.pumpEvents(world.input(), world.screen())) return false;
    applyDisplay(*display, window, applied);
    if (display->frameCap != applied.frameCap) {
      applied.frameCap = display->frameCap;
      period = periodOf(display->frameCap);
    }
    if (exposed && renderer) renderer->invalidate();
    exposed = false;
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    first = false;
    last = now;
    // The game runs every frame; the picture is drawn only when it changed.
    const std::optional<float> clocked =
        options_.frameClock ? options_.frameClock(world, dt) : std::optional<float>(dt);
    bool drawn = false;
    if (clocked) {
      world.runFrame(*clocked);
      drawn = renderer ? renderer->frameDrawn() : true;
    } else if (renderer) {
      renderer->onDraw(world);  // a held game: its picture again, if something asked for it
      drawn = renderer->frameDrawn();
    }
    if (drawn && !window.minimized()) window.present();
    if (options_.onFrame) options_.onFrame(world, drawn);
    return !(options_.frames >= 0 && ++frame >= options_.frames);
  };
  // The page's browser calls the frames (at its display's pace) and this call does not return.
  if (kBrowser) runBrowserFrames(world, step, options_.fps == 0);
  while (step()) {
    if (window.minimized()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));  // nothing to show: don't spin
      next = Clock::now();
    } else if (period > Clock::duration::zero()) {
      // A swap that waits for the display has used up the period already; one that does not
      // (virtual displays, some drivers) would spin: sleep to the next tick. After a long frame
      // the schedule restarts from now instead of rushing to catch up.
      next += period;
      const auto t = Clock::now();
      if (next < t - period) next = t;
      std::this_thread::sleep_until(next);
    }
  }
  SDL_DelEventWatch(watchExposed, &exposed);
  return 0;
}

}  // namespace engine
