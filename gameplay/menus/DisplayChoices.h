#pragma once
// The player's display choices, kept between launches: fullscreen or a window, the window's
// size, the frame cap and the drawing quality. At start the saved choices become the window's
// wishes (what the command line set for this run stays); afterwards a change made with F11 or by
// dragging the window's edges is saved as well. Every change is written and flushed at once; a
// window size only once it has stood still for half a second, so a drag writes once. A saved value
// out of range is ignored, leaving the window as it opened. Sits on the controller object; owns the
// size waiting to be saved.
#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderQuality.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class DisplayChoices : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DisplayChoices)

  // The frame caps the settings screen steps through, in order.
  static constexpr std::array<int, 6> kFrameCaps = {-1, 30, 60, 120, 144, 0};
  static constexpr double kSizeSettleSeconds = 0.5;

  static bool fullscreen(engine::World& world);
  static void setFullscreen(engine::World& world, bool on);
  static int frameCap(engine::World& world);
  // The next cap of kFrameCaps after the current one, applied and saved.
  static void nextFrameCap(engine::World& world);
  // "DISPLAY RATE" (the display's refresh), "NO CAP", "60 FPS".
  static std::string frameCapText(int cap);
  static bool isSoundWindowSize(glm::ivec2 size);
  // The drawing quality asked of the renderer: auto, low, medium, high, then auto again.
  static engine::RenderQuality quality(engine::World& world);
  static void nextQuality(engine::World& world);
  // "AUTO", "LOW", "MEDIUM", "HIGH".
  static std::string qualityText(engine::RenderQuality q);

 protected:
  void start() override;
  void update() override;

 private:
  glm::ivec2 pendingSize_{0, 0};
  double pendingSince_ = 0.0;
};

}  // namespace game
