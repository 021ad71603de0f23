#pragma once
// What the Renderer did in its last frame (Renderer::stats()).
namespace engine {

struct RenderStats {
  int drawCalls = 0;        // every draw call of the frame
  int shadowDrawCalls = 0;  // of which in the shadow pass
  int meshesDrawn = 0;      // mesh renderers that passed the camera's culling
  int particlesDrawn = 0;
  int glowsDrawn = 0;
  int overlayQuads = 0;
  int textureUploads = 0;
  int camerasDrawn = 0;
  // CPU time spent in onDraw (building batches and issuing GL calls), milliseconds.
  double cpuMilliseconds = 0;
  // Of which the renderer's own work on the CPU (culling, sorting, batching, filling buffers),
  // without the time the GL driver takes; with a software driver the rest is rasterising.
  double prepareMilliseconds = 0;
  // The frame showed exactly the last one and was not drawn again (the figures above are then
  // the last drawn frame's, except that nothing was uploaded).
  bool skipped = false;
};

}  // namespace engine
