#pragma once
// A view of the world: perspective (vertical field of view) or orthographic (half height in world
// units), what it clears to, where on the screen it draws and in which order. The view follows the
// game's left-handed convention: the camera looks along its transform's +z with +x to the right.
// Plain data plus the matrices, usable headless (the UI and tests project points with it).
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Projection { Perspective, Orthographic };
// Sky: the scene's sky gradient; SolidColor: clearColor; DepthOnly: keep the colour of the
// cameras drawn before; Nothing: clear nothing.
enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen, origin at the bottom left
};

class Camera : public Component {
 public:
  ENGINE_CLONEABLE(Camera)
  Camera() = default;
  Camera(const Camera& other) = default;

  Projection projection = Projection::Perspective;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height, world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  ClearMode clearMode = ClearMode::Sky;
  glm::vec4 clearColor{0.19f, 0.3f, 0.47f, 1.0f};
  // Lower depth draws first; the UI is drawn after every camera.
  float depth = 0.0f;
  ViewportRect viewport;
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xffffffffu;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;
  // A screen point in pixels (origin top left) and the distance along the view, for a world
  // point; screen is the full drawing area.
  glm::vec3 worldToScreenPoint(glm::vec3 world, glm::vec2 screen) const;
  // The world point at a screen pixel (origin top left) and a distance along the view.
  glm::vec3 screenToWorldPoint(glm::vec3 screenPointAndDistance, glm::vec2 screen) const;
  float aspect(glm::vec2 screen) const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
