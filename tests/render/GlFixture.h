#pragma once
// A hidden window with a GL context and a Renderer on a fresh World, for tests that look at
// pixels. Falls back to the offscreen video driver when there is no display, so the same tests
// run under xvfb-run, with SDL_VIDEODRIVER=offscreen, and on a bare machine.
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define TY_GL_LSAN 1
#endif

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace testgl {

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef TY_GL_LSAN
    // The GL driver keeps a few small allocations past its unloading; they are not ours.
    if (pauseLeakChecks) __lsan_disable();
#endif
    std::string error;
    if (!openWindow(error) && gles) GTEST_SKIP() << "no OpenGL ES 3.0 here: " << error;
    ASSERT_TRUE(window) << error;
    engine::RendererOptions ro;
    ro.samples = samples;
    ro.shadowMapSize = 1024;
    ro.shadowTaps = shadowTaps;
    ro.resolutionScale = resolutionScale;
    ro.keepFrame = keepFrame;
    freshWorld(ro, error);
    ASSERT_TRUE(renderer) << error;
  }
  // The hidden window and its context, on the offscreen driver when there is no display.
  bool openWindow(std::string& error) {
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    o.gles = gles;
    window = engine::Window::open(o, error);
    if (!window) {
      o.offscreen = true;
      window = engine::Window::open(o, error);
    }
    return window != nullptr;
  }
  // A new world with a renderer of these options on the open window (the old world and its
  // GPU objects go first); renderer is null and error says why when it can't be made.
  void freshWorld(const engine::RendererOptions& options, std::string& error) {
    renderer = nullptr;
    world.reset();
    world = std::make_unique<engine::World>();
    world->setHeadless(false);
    world->screen().width = width;
    world->screen().height = height;
    auto r = engine::Renderer::create(error, options);
    if (r) renderer = &world->installSystem(std::move(r));
  }
  void TearDown() override {
    world.reset();  // the renderer's GPU objects go before the context
    window.reset();
#ifdef TY_GL_LSAN
    if (pauseLeakChecks) __lsan_enable();
#endif
  }
  engine::Image frames(int n = 2) {
    for (int i = 0; i < n; ++i) world->runFrame(1.0f / 60.0f);
    return renderer->readPixels();
  }

  int width = 320;
  int height = 180;
  int samples = 1;
  int shadowTaps = 4;
  float resolutionScale = 1.0f;
  bool keepFrame = true;
  bool gles = false;
  // Leak checks off from SetUp to TearDown, for test programs without the render tests'
  // suppressions of the driver's leftovers.
  bool pauseLeakChecks = false;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::World> world;
  engine::Renderer* renderer = nullptr;
};

}  // namespace testgl
