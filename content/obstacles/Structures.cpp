// Concrete and steel: the pillar, the big pipe and the rod gate.
#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "shared/Tags.h"

namespace content::obstacles {

SceneObject& buildPillar(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float s = 1.2f, h = 6.0f;
  SceneObject& root = node(w, parent, "Pillar");
  root.setTag(game::Tags::ground);
  addBox(root, {s, h, s}, {0, h / 2, 0});
  Model m;
  m.box(p.concrete, {0, h / 2, 0}, {s, h, s});
  m.box(p.concreteDark, {0, 0.2f, 0}, {s + 0.2f, 0.4f, s + 0.2f});
  m.box(p.concreteDark, {0, h - 0.15f, 0}, {s + 0.12f, 0.3f, s + 0.12f});
  // Joint rings fall at y = 1.0, 2.2, 3.4 and 4.6; 5.8 is past the 5.5 limit, which keeps them
  // clear of the cap. The extra 0.01 of width keeps their faces from coinciding with the shaft's.
  for (float y = 1.0f; y < h - 0.5f; y += 1.2f)
    m.box(p.concreteDark, {0, y, 0}, {s + 0.01f, 0.03f, s + 0.01f});
  // Centred on the first joint and slightly wider than it, so the band covers that ring.
  m.box(p.hazard, {0, 1.0f, 0}, {s + 0.02f, 0.25f, s + 0.02f});
  m.build(w, root, "Model");
  return root;
}

// The origin is on the axis here, not at the foot, so the collider reaches from y = -0.8 to 0.8.
SceneObject& buildPipe(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 8.0f, d = 1.6f;
  SceneObject& root = node(w, parent, "Pipe");
  root.setTag(game::Tags::ground);
  addCylinder(root, d / 2, l, 0, {0, 0, 0});
  Model m;
  m.cylinder(p.concrete, {0, 0, 0}, {d, l, d}, {0, 0, 90}, 20);
  // The dark core sticks out 0.01 at each end, so its ends show in front of the concrete and read
  // as the bore.
  m.cylinder(p.rubber, {0, 0, 0}, {d * 0.78f, l + 0.02f, d * 0.78f}, {0, 0, 90}, 20);
  for (float x : {-l / 2 + 0.2f, l / 2 - 0.2f})
    m.cylinder(p.concreteDark, {x, 0, 0}, {d + 0.12f, 0.4f, d + 0.12f}, {0, 0, 90}, 20);
  m.build(w, root, "Model");
  return root;
}

// The origin is on the ground, midway between the posts. With these sizes the colliders leave an
// opening 3.4 wide and 3.6 high under a bar that ends at y = 4.
SceneObject& buildURodPillar(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float span = 4.0f, h = 4.0f, post = 0.3f, bar = 0.4f;
  SceneObject& root = node(w, parent, "URodPillar");
  root.setTag(game::Tags::ground);
  // Each post is moved in by half its width, to x = -1.85 and 1.85, so its outer face is flush
  // with the end of the bar.
  for (float x : {-span / 2 + post / 2, span / 2 - post / 2})
    addBox(root, {post, h - bar, post}, {x, (h - bar) / 2, 0});
  addBox(root, {span, bar, 1.0f}, {0, h - bar / 2, 0});
  Model m;
  for (float x : {-span / 2 + post / 2, span / 2 - post / 2}) {
    m.box(p.hazard, {x, (h - bar) / 2, 0}, {post, h - bar, post});
    for (float y = 0.4f; y < h - bar; y += 0.8f)
      m.box(p.rubber, {x, y, 0}, {post + 0.01f, 0.2f, post + 0.01f}, {0, 0, 0});
    m.box(p.concreteDark, {x, 0.1f, 0}, {0.7f, 0.2f, 0.7f});
  }
  m.box(p.steel, {0, h - bar / 2, 0}, {span, bar, 1.0f});
  m.box(p.steelDark, {0, h - bar - 0.03f, 0}, {span, 0.06f, 0.8f});
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
