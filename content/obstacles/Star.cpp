// The star pickup: a gold five-pointed star facing the camera inside a trigger sphere.
#include <cmath>

#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "shared/Tags.h"
#include "props/StarMotion.h"

namespace content::obstacles {

SceneObject& buildStar(World& w, SceneObject* parent) {
  SceneObject& root = node(w, parent, "Star");
  root.setTag(game::Tags::star);
  root.setLayer(engine::Layers::kIgnoreRaycast);
  // A trigger a little larger than the star, so a pass that grazes a point still collects it.
  addTriggerSphere(root, 0.6f, {0, 0, 0});
  root.addComponent<game::StarMotion>();

  std::vector<glm::vec2> outline;
  for (int i = 0; i < 10; ++i) {
    const float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    const float r = (i % 2 == 0) ? 0.5f : 0.21f;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  Model m;
  m.add(palette().gold, prismMesh(outline, 0.22f), {0, 0, 0}, {1, 1, 1});
  // A slightly larger orange star just behind gives it an outline against the sky.
  m.add(palette().orange, prismMesh(outline, 0.16f), {0, 0, 0.05f}, {1.14f, 1.14f, 1});
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
