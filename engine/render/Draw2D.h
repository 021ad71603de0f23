#pragma once
// What a 2D overlay (the UI) draws with: textured, tinted quads in window pixels with the origin
// at the top left, drawn in the order they are given, over the world cameras.
// The Renderer implements Draw2D; overlays register with Renderer::addOverlay and are drawn in
// rising overlayOrder() every frame. The overlay object stays owned by whoever registered it.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

struct Quad2D {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> texture;  // none: a plain colour
  glm::vec2 uvMin{0, 0}, uvMax{1, 1};
  // Drawn edge to edge with other quads (the pieces of a sliced panel): kept at the window's
  // resolution, since a piece drawn into the reduced 3D view would be softened along the edge
  // it shares with its neighbour and show a seam there.
  bool joined = false;
};

class Draw2D {
 public:
  virtual ~Draw2D() = default;
  virtual void quad(const Quad2D& q) = 0;
  // The drawing area in pixels.
  virtual glm::vec2 size() const = 0;
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual int overlayOrder() const { return 0; }
  virtual void drawOverlay(Draw2D& draw) = 0;
};

}  // namespace engine
