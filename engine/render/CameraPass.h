#pragma once
// What one camera draws in a frame. CameraGatherer fills it from the scene before anything is
// drawn (so that the frame can be compared with the last one), CameraDrawer draws it.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Light;
class Mesh;
class RenderSettings;
class Texture;

// Per-instance data of a mesh draw: model matrix, normal matrix (its columns' w carry the
// receive-shadow and unlit flags), colour, emissive.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 n0, n1, n2;
  glm::vec4 color;
  glm::vec4 emissive;
};
static_assert(sizeof(MeshInstance) == 36 * sizeof(float));

// A camera-facing sprite (a particle or a glow) from the sprite sheet.
struct SpriteInstance {
  glm::vec4 posSize;
  glm::vec4 color;
  glm::vec4 uv;
  glm::vec4 velStretch;
  glm::vec4 rotation;
};

// What one instanced draw shares.
struct BatchKey {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  glm::vec2 uvScale{1.0f};
  bool doubleSided = false;
  bool operator==(const BatchKey& o) const {
    return mesh == o.mesh && texture == o.texture && uvScale == o.uvScale &&
           doubleSided == o.doubleSided;
  }
};

// One mesh renderer as this camera sees it.
struct DrawItem {
  BatchKey key;
  // The material's own handle, so the GPU copy can tell when the texture is gone.
  const std::shared_ptr<Texture>* texture = nullptr;
  MeshInstance instance;
  float depth = 0;  // along the view, for sorting see-through items
  bool castShadows = true;
  bool transparent = false;
  // Drawn by this pass (visible, or a shadow caster in the light's view); only these count in
  // the frame's digest.
  bool drawn = false;
};

// One instanced draw: `count` instances from `first` in the instance data.
struct DrawRange {
  const Mesh* mesh;
  std::size_t first, count;
  std::size_t item;  // first item of the range
};

struct CameraPass {
  Camera* cam = nullptr;
  glm::ivec4 vp{0};  // viewport in the scene buffer's pixels
  glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f}, lightViewProj{1.0f};
  glm::vec3 camPos{0.0f}, lightDir{0.0f}, lightColor{0.0f};
  const RenderSettings* settings = nullptr;
  const Light* light = nullptr;
  bool shadows = false;
  std::vector<DrawItem> items;
  // [shadow casters by mesh][visible items in draw order]
  std::vector<MeshInstance> instanceData;
  std::vector<DrawRange> shadowRanges, drawRanges;
  std::vector<SpriteInstance> sprites;  // [alpha-blended far to near][additive]
  std::size_t alphaCount = 0;

  bool empty() const { return vp.z <= 0 || vp.w <= 0; }
};

}  // namespace engine
