#pragma once
// Shows a mesh with a material at its object's transform. Both are shared, not owned: a copy
// from a template shows the same mesh and the same material. The Renderer batches all renderers
// with the same mesh and texture into one instanced draw.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  ENGINE_CLONEABLE(MeshRenderer)
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
      : mesh(std::move(m)), material(std::move(mat)) {}
  MeshRenderer(const MeshRenderer& other) = default;

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
