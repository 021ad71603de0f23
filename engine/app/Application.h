#pragma once
// Runs a World as a program: with a window (real time, drawing, devices) or headless (fixed frame
// time, scripted input, no window or sound). The game supplies a setup function that registers
// its scenes; the application loads build index 0 and runs until the player quits.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderQuality.h"

namespace engine {

class Window;

struct ApplicationOptions {
  std::string title;  // of the window
  bool headless = false;
  bool fullscreen = false;
  // Headless: run this script (see Script.h) and exit with its status.
  std::string scriptPath;
  // Stop after this many frames (headless without a script: 300 by default).
  int frames = -1;
  // Write the last frame as a PNG (needs drawing: a window, a virtual display or offscreen GL).
  std::string screenshotPath;
  float headlessFrameTime = 1.0f / 60.0f;
  int width = 1280;
  int height = 720;
  // The size was given on the command line (--size): it wins over the game's remembered size.
  bool sizeFromCommandLine = false;
  // How much the renderer spends per frame; Auto picks from the GL driver (RenderQuality.h).
  RenderQuality quality = RenderQuality::Auto;
  // Most frames a second with a window: -1 follows the display's refresh (60 when unknown),
  // 0 sets no cap (benchmarks). Frames are paced by sleeping when the swap does not wait.
  int fps = -1;
  // Called after every frame with a window, with whether a new picture was drawn (benchmarks).
  std::function<void(World&, bool drawn)> onFrame;
  // With a window: gives the time of the next frame from the one measured (a replay plays its
  // recorded frame times, faster or slower). Called between frames; it may run frames of its
  // own. Nothing: no frame this time (a paused replay); the picture is only redrawn when asked
  // for with Renderer::invalidate().
  std::function<std::optional<float>(World&, float measured)> frameClock;
  std::optional<uint64_t> seed;  // none: from the clock
};

class Application {
 public:
  using Setup = std::function<void(World&)>;
  explicit Application(ApplicationOptions options) : options_(std::move(options)) {}
  // Returns the process exit status.
  int run(const Setup& setup);

 private:
  int runHeadless(World& world);
  int runWindowed(World& world);
  ApplicationOptions options_;
  Window* window_ = nullptr;
};

}  // namespace engine
