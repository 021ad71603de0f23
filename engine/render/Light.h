#pragma once
// The scene's sun: a directional light shining along its transform's +z, with soft shadows.
// The Renderer uses the first active Light; ambient light belongs to RenderSettings.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  ENGINE_CLONEABLE(Light)
  Light() = default;
  Light(const Light& other) = default;

  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 0.8f;
  bool shadows = true;
  // 0: no darkening in shadow, 1: only ambient light in shadow.
  float shadowStrength = 0.75f;
  // World units in front of the camera that receive shadows.
  float shadowDistance = 40.0f;
  // Width of the soft edge, in shadow-map texels.
  float shadowSoftness = 1.5f;

  glm::vec3 direction() const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
