#pragma once
// The look of a scene's air: sky gradient, ambient light and distance fog. Put one on a scene
// object; the Renderer uses the first active one and built-in defaults when there is none.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RenderSettings : public Component {
 public:
  ENGINE_CLONEABLE(RenderSettings)
  RenderSettings() = default;
  RenderSettings(const RenderSettings& other) = default;

  glm::vec3 skyTop{0.30f, 0.52f, 0.86f};
  glm::vec3 skyHorizon{0.80f, 0.88f, 0.95f};
  glm::vec3 skyBottom{0.55f, 0.55f, 0.52f};
  // A bright disc and halo towards the light.
  bool sun = true;
  // Ambient from above and from below (blended by the surface's normal).
  glm::vec3 ambientSky{0.36f, 0.40f, 0.48f};
  glm::vec3 ambientGround{0.22f, 0.20f, 0.18f};
  bool fog = true;
  glm::vec3 fogColor{0.80f, 0.88f, 0.95f};
  float fogStart = 40.0f;
  float fogEnd = 160.0f;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
