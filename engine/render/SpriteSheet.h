#pragma once
// The particle and glow pictures, drawn in code into one texture so that every particle of a
// frame shares one texture (one draw call per blend mode): a soft round blob, a five-pointed
// star, a streak for sparks and a puff of smoke, side by side.
#include <glm/glm.hpp>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Image.h"

namespace engine {

class SpriteSheet {
 public:
  static constexpr int kCell = 64;
  static Image build();
  // uv rectangle (u0, v0, u1, v1) of a cell.
  static glm::vec4 cell(ParticleSprite sprite);
};

}  // namespace engine
