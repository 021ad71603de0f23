#pragma once
// What the game asks of the window, and what the window is: fullscreen or not, the window's size
// and the most frames a second. The game writes its wishes here at any time; the windowed
// application applies them between frames and writes back what the window really is (F11 and
// Alt+Enter change it too, and the player may drag its edges). Headless nothing applies them
// and `hasWindow` stays false. A system of the World with no phase of its own; plain data.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/System.h"
#include "engine/render/RenderQuality.h"

namespace engine {

class DisplaySettings : public System {
 public:
  // --- the game's wishes ---
  bool fullscreen = false;
  // Window size in screen points to give the window (when it is not fullscreen); none: leave it.
  std::optional<glm::ivec2> windowSize;
  // Most frames a second: -1 the display's refresh rate, 0 no cap, otherwise this many.
  int frameCap = -1;
  // How much the renderer spends per frame (RenderQuality.h); a change applies at the next frame.
  RenderQuality quality = RenderQuality::Auto;

  // Set on the command line for this run: the game leaves these as they are.
  bool fullscreenFromCommandLine = false;
  bool frameCapFromCommandLine = false;
  bool qualityFromCommandLine = false;
  // The window's size given on the command line (--size), which this run opens at.
  std::optional<glm::ivec2> commandLineSize;

  // --- what the window is (after each frame with a window) ---
  bool hasWindow = false;
  bool windowFullscreen = false;
  glm::ivec2 windowedSize{0, 0};  // last size while not fullscreen, screen points
};

}  // namespace engine
