#pragma once
// The screen shapes the picture is fitted to, measured as r = screen height / width in pixels
// (landscape, so r is below 1): near-square screens (4:3 tablets, r = 0.75) and extra-wide ones
// (19.5:9 phones). Shared by iPadCheck_Camera, BGStretch and BGHalfStretch. No state.
#include <glm/vec2.hpp>

namespace engine {
class Sprite;
class World;
}  // namespace engine

namespace game {

struct ScreenFit {
  static constexpr float kNearSquare = 0.748634f;   // r at or above: near-square
  static constexpr float kExtraWide = 0.46282265f;  // r below: extra-wide
  static constexpr float kNearSquareHeight = 1.2859098f;

  // r of the world's screen; a screen with no width counts as 16:9.
  static float ratio(const engine::World& world);
  static bool nearSquare(float r) { return r >= kNearSquare; }
  static bool extraWide(float r) { return r < kExtraWide; }
  // The fitted size of a background of the given size at ratio r: taller on near-square
  // screens, wider by widen on extra-wide ones, truncated to whole units; as authored otherwise.
  static glm::vec2 fittedSize(glm::vec2 size, float r, float widen);
  // Applies fittedSize to a background sprite, releasing its aspect lock when it changes.
  static void fitBackground(engine::Sprite& sprite, float r, float widen);
};

}  // namespace game
