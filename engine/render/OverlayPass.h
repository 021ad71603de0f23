#pragma once
// The overlays (the UI) of a frame: their quads are recorded before anything is drawn, so that
// the frame can be compared with the last one, then drawn in submission order over the 3D view,
// runs that share a texture merged into one draw call (small pictures and plain quads all come
// from the UI atlas, so most screens need one call). Needs the Renderer's context.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw2D.h"
#include "engine/render/GlShader.h"

namespace engine {

class FrameHash;
class GpuCache;
class ShaderCache;
class UiAtlas;
struct RenderStats;

class OverlayPass {
 public:
  OverlayPass(RenderStats& stats, UiAtlas& atlas, GpuCache& cache);
  ~OverlayPass();
  OverlayPass(const OverlayPass&) = delete;
  OverlayPass& operator=(const OverlayPass&) = delete;

  // Builds the shader and the vertex array; false with the reason in error.
  bool init(std::string& error, bool gles, const ShaderCache* shaderCache);
  bool programFromCache() const { return shader_.loadedFromCache(); }

  // Records the overlays' quads (in rising overlay order) for this frame.
  void record(const std::vector<Overlay*>& overlays, glm::ivec2 screen);
  void hash(FrameHash& h) const;

  // Draws every recorded quad, in screen pixels, stretched over a viewport of that size.
  void drawAll(glm::ivec2 screen, glm::ivec2 viewport);
  // Over a reduced 3D view: the quads that look the same drawn into it go in before it is
  // stretched to the frame (cheaper), the rest after it at full resolution.
  void drawIntoReducedView(float scale, glm::ivec2 screen, glm::ivec2 sceneSize);
  void drawOverStretchedView(glm::ivec2 screen, glm::ivec2 viewport);

 private:
  void draw(const Quad2D* quads, std::size_t count, glm::ivec2 screen, glm::ivec2 viewport);
  void splitForReducedView(float scale, bool exact, glm::ivec2 screen);

  RenderStats& stats_;
  UiAtlas& atlas_;
  GpuCache& cache_;
  GlShader shader_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::ptrdiff_t vertexCapacity_ = 0, indexCapacity_ = 0;  // bytes
  std::vector<Quad2D> quads_;
  std::vector<Quad2D> early_, late_;  // drawn before and after stretching a reduced 3D view
};

}  // namespace engine
