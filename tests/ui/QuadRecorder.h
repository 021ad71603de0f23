#pragma once
// A Draw2D that keeps every quad drawn through it, at a 1280x720 canvas: what the UI tests look
// at instead of pixels.
#include <vector>

#include "engine/render/Draw2D.h"

namespace testui {

struct Recorder : engine::Draw2D {
  std::vector<engine::Quad2D> quads;
  void quad(const engine::Quad2D& q) override { quads.push_back(q); }
  glm::vec2 size() const override { return {1280, 720}; }
};

}  // namespace testui
