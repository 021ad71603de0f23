#pragma once
// How a surface looks: base colour, an optional texture, emissive colour. Materials are shared
// (std::shared_ptr<Material>): the bike's and the rider's material are used by many renderers,
// and changing the texture of a shared material changes all of them at once (the garage does
// this). Plain data, usable headless.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(glm::vec4 c, std::string n = {}) : name(std::move(n)), color(c) {}
  static std::shared_ptr<Material> create(glm::vec4 color, std::string name = {}) {
    return std::make_shared<Material>(color, std::move(name));
  }

  std::string name;
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> texture;
  // Texture repeats per unit of the mesh's uv.
  glm::vec2 uvScale{1.0f};
  // Added after lighting: lamps, the tail light, screens.
  glm::vec3 emissive{0.0f};
  // Ignores light, shadow and fog (backdrops, markers).
  bool unlit = false;
  // Alpha-blended and drawn after the solid objects, back to front.
  bool transparent = false;
  // Draws both sides (flat cut-outs).
  bool doubleSided = false;
};

}  // namespace engine
