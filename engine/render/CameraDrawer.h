#pragma once
// Draws a gathered CameraPass into the scene buffer: the light's shadow map, the clear, the lit
// meshes in their batches (opaque first), the sky behind them, then the see-through meshes and
// the sprites. Owns the 3D shaders and the instance and sprite buffers; needs the Renderer's
// context.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraPass.h"
#include "engine/render/GlShader.h"
#include "engine/render/GpuCache.h"

namespace engine {

class ShaderCache;
class ShadowMap;
class Texture;
struct RenderStats;

class CameraDrawer {
 public:
  CameraDrawer(RenderStats& stats, GpuCache& cache, ShadowMap& shadowMap);
  ~CameraDrawer();
  CameraDrawer(const CameraDrawer&) = delete;
  CameraDrawer& operator=(const CameraDrawer&) = delete;

  // Builds the shaders (a shadow filter of 4 taps or 1) and the buffers; false with the reason
  // in error.
  bool init(std::string& error, int shadowTaps, bool gles, const ShaderCache* shaderCache);
  // Builds the mesh program again for another shadow filter (a change of drawing quality);
  // false, keeping the old one, when it cannot be built.
  bool setShadowTaps(int shadowTaps, bool gles, const ShaderCache* shaderCache);
  // How many of its programs came from the shader cache.
  int programsFromCache() const;

  // See RendererOptions::cullShadowBackFaces.
  void setCullShadowBackFaces(bool on) { cullShadowBackFaces_ = on; }
  // Draws the pass into sceneFbo, which is bound; `gpu` holds every mesh the pass draws.
  void draw(const CameraPass& pass, const GpuCache::MeshLookup& gpu, unsigned sceneFbo);

 private:
  void uploadInstances(const std::vector<MeshInstance>& data);
  void pointInstances(std::size_t first);
  void drawInstanced(const GpuCache::GpuMesh& mesh, std::size_t count, bool shadow = false);
  void drawShadowMap(const CameraPass& pass, const GpuCache::MeshLookup& gpu, unsigned sceneFbo);
  static void clearViewport(const CameraPass& pass);
  void useMeshShader(const CameraPass& pass, bool shadowMapDrawn);
  void drawMeshes(const CameraPass& pass, const GpuCache::MeshLookup& gpu);
  void drawSky(const CameraPass& pass);
  void drawSprites(const CameraPass& pass);
  void drawSpriteRange(std::size_t first, std::size_t count);

  RenderStats& stats_;
  GpuCache& cache_;
  ShadowMap& shadowMap_;
  GlShader meshShader_, shadowShader_, skyShader_, spriteShader_;
  int shadowTaps_ = 4;
  bool cullShadowBackFaces_ = false;
  unsigned instanceVbo_ = 0;
  std::ptrdiff_t instanceCapacity_ = 0;  // bytes
  unsigned spriteVao_ = 0, spriteCornerVbo_ = 0, spriteInstanceVbo_ = 0;
  std::ptrdiff_t spriteCapacity_ = 0;  // bytes
  std::shared_ptr<Texture> sheet_;     // every sprite's picture
};

}  // namespace engine
