// Buildings with rideable roofs: the large factory hall (with a ladder on its front) and the
// small tin shed.
#include <cmath>

#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "shared/Tags.h"

namespace content::obstacles {

// One solid box takes all the contact, while walls, trim, windows and ladder rungs are model
// pieces without colliders, so a change to l, h or wd moves both but a change to a piece alters
// only the look. The origin is at ground level, mid-footprint.
SceneObject& buildFactoryLarge(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 30.0f, h = 12.0f, wd = 16.0f;
  SceneObject& root = node(w, parent, "Factory_Large");
  root.setTag(game::Tags::ground);
  addBox(root, {l, h, wd}, {0, h / 2, 0});
  Model m;
  m.box(p.brick, {0, h / 2 - 0.3f, 0}, {l, h - 0.6f, wd});
  // Spans y 11.4 to 12, so its top is level with the collider's.
  m.box(p.steelDark, {0, h - 0.3f, 0}, {l + 0.3f, 0.6f, wd + 0.3f});  // roof edge
  m.box(p.concreteDark, {0, 0.4f, 0}, {l + 0.1f, 0.8f, wd + 0.1f});   // plinth
  // Two rows of windows and a roller door on the face the camera sees.
  for (float x = -l / 2 + 2.5f; x < l / 2 - 2; x += 3.2f) {
    m.box(p.glass, {x, 8.5f, -wd / 2 - 0.01f}, {2.0f, 2.0f, 0.02f});
    // The lower row skips x = -2.9, 0.3 and 3.5, where panes would overlap the door, which reaches
    // from -3 to 3.
    if (std::abs(x) > 4) m.box(p.glass, {x, 4.5f, -wd / 2 - 0.01f}, {2.0f, 1.6f, 0.02f});
  }
  m.box(p.tin, {0, 2.8f, -wd / 2 - 0.02f}, {6.0f, 5.6f, 0.04f});
  for (float y = 0.6f; y < 5.6f; y += 0.5f)
    m.box(p.steelDark, {0, y, -wd / 2 - 0.05f}, {6.0f, 0.05f, 0.02f});
  for (float x : {-l / 2 + 0.2f, l / 2 - 0.2f, -3.2f, 3.2f})
    m.box(p.steelDark, {x, h / 2, -wd / 2 - 0.06f}, {0.4f, h, 0.1f});
  // Ladder up the front corner.
  const float lx = l / 2 - 1.5f;
  for (float x : {lx - 0.3f, lx + 0.3f})
    m.box(p.steel, {x, h / 2 + 0.3f, -wd / 2 - 0.25f}, {0.06f, h + 0.6f, 0.06f});
  for (float y = 0.3f; y < h + 0.5f; y += 0.35f)
    m.box(p.steel, {lx, y, -wd / 2 - 0.25f}, {0.6f, 0.04f, 0.04f});
  m.build(w, root, "Model");
  // Shares the rails' centre and height, 0 to 12.6, so the climbable zone ends 0.6 above the roof;
  // keep the two in step.
  SceneObject& ladder = node(w, &root, "Ladder", {lx, h / 2 + 0.3f, -wd / 2 - 0.25f});
  ladder.setTag(game::Tags::ladder);
  ladder.setLayer(engine::Layers::kIgnoreRaycast);
  addTriggerBox(ladder, {0.7f, h + 0.6f, 0.3f}, {0, 0, 0});
  return root;
}

SceneObject& buildShedSmall(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 8.0f, h = 4.0f, wd = 6.0f;
  SceneObject& root = node(w, parent, "Shed_Small");
  root.setTag(game::Tags::ground);
  addBox(root, {l, h, wd}, {0, h / 2, 0});
  Model m;
  // Walls sit 0.1 inside the collider, leaving room for the ribs and fittings in front.
  m.box(p.tin, {0, (h - 0.4f) / 2, 0}, {l - 0.2f, h - 0.4f, wd - 0.2f});
  for (float x = -l / 2 + 0.3f; x < l / 2 - 0.2f; x += 0.4f)
    m.box(p.tin, {x, (h - 0.4f) / 2, -wd / 2 + 0.08f}, {0.12f, h - 0.45f, 0.04f});
  m.box(p.steelDark, {0, h - 0.2f, 0}, {l + 0.2f, 0.4f, wd + 0.2f});
  // Front face at z = -2.98: ahead of the ribs at -2.94, still within the collider at -3.
  m.box(p.woodDark, {1.5f, 1.1f, -wd / 2 + 0.05f}, {1.6f, 2.2f, 0.06f});
  m.box(p.glass, {-2.0f, 2.2f, -wd / 2 + 0.05f}, {1.4f, 0.9f, 0.06f});
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
