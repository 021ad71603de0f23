// Rolling stock: the locomotive and the rail tank cars. Their roofs and tanks are rideable.
#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

// Two bogies of two wheel sets each, wheels on both sides, axles at height r above base.
void bogies(Model& m, float length, float base, float halfWidth) {
  const Palette& p = palette();
  const float r = 0.42f;
  for (float bx : {-length * 0.33f, length * 0.33f}) {
    m.box(p.steelDark, {bx, base + r + 0.1f, 0}, {2.6f, 0.35f, 2 * halfWidth - 0.5f});
    for (float wx : {-0.7f, 0.7f})
      for (float z : {-halfWidth + 0.35f, halfWidth - 0.35f})
        m.cylinder(p.rubber, {bx + wx, base + r, z}, {2 * r, 0.16f, 2 * r}, {90, 0, 0}, 14);
  }
}

}  // namespace

SceneObject& buildTrain(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 16.0f, h = 4.0f, wd = 3.0f;
  SceneObject& root = node(w, parent, "Train");
  root.setTag(game::Tags::ground);
  addBox(root, {l, h, wd});
  Model m;
  const float base = -h / 2;
  bogies(m, l, base, wd / 2);
  // A box-cab locomotive: one body the full length (its flat roof is the rideable top), a cab
  // at each end with big windows, side grilles between them and a yellow band along it.
  m.box(p.steelDark, {0, base + 1.15f, 0}, {l, 0.3f, wd});
  m.box(p.blue, {0, base + 2.6f, 0}, {l - 0.1f, 2.6f, wd - 0.2f});
  m.box(p.steelDark, {0, h / 2 - 0.08f, 0}, {l - 0.3f, 0.16f, wd - 0.4f});
  m.box(p.hazard, {0, base + 1.75f, -wd / 2 + 0.09f}, {l - 0.1f, 0.3f, 0.02f});
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (l / 2 - 1.0f);
    m.box(p.glass, {x, base + 3.15f, -wd / 2 + 0.09f}, {1.1f, 0.8f, 0.02f});         // side window
    m.box(p.glass, {side * (l / 2 - 0.04f), base + 3.15f, 0}, {0.02f, 0.8f, 2.2f});  // front
    m.box(p.hazard, {side * (l / 2 - 0.04f), base + 1.9f, 0}, {0.03f, 0.6f, 2.6f});
    m.box(p.white, {side * (l / 2 - 0.03f), base + 2.3f, -0.9f}, {0.03f, 0.25f, 0.35f});
    m.box(p.white, {side * (l / 2 - 0.03f), base + 2.3f, 0.9f}, {0.03f, 0.25f, 0.35f});
    m.box(p.steelDark, {side * (l / 2 - 2.0f), base + 2.5f, -wd / 2 + 0.09f}, {0.8f, 1.7f, 0.02f});
  }
  // Three louvred engine-room vents: light panels crossed by dark slats.
  for (float x : {-3.4f, 0.0f, 3.4f}) {
    m.box(p.steel, {x, base + 2.75f, -wd / 2 + 0.09f}, {2.6f, 1.1f, 0.02f});
    for (float y = 0.25f; y < 1.1f; y += 0.2f)
      m.box(p.steelDark, {x, base + 2.2f + y, -wd / 2 + 0.08f}, {2.5f, 0.05f, 0.02f});
  }
  m.box(p.steelDark, {-2.5f, h / 2 + 0.0f, 0}, {1.6f, 0.1f, 1.2f});  // roof fan housing
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildOilTankTrain(World& w, SceneObject* parent, const std::string& name,
                               std::string_view colour) {
  const Palette& p = palette();
  const float l = 12.0f, h = 4.0f, wd = 3.0f, d = 2.6f;
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {l, 1.4f, wd}, {0, 0.7f, 0});
  addCylinder(root, d / 2, l - 1.6f, 0, {0, h - d / 2, 0});
  Model m;
  bogies(m, l, 0, wd / 2);
  m.box(p.steelDark, {0, 1.2f, 0}, {l, 0.4f, wd});
  const MaterialPtr paint = p.paint(colour);
  m.cylinder(paint, {0, h - d / 2, 0}, {d, l - 2.2f, d}, {0, 0, 90}, 22);
  for (float x : {-(l - 2.2f) / 2, (l - 2.2f) / 2})
    m.add(paint, engine::PrimitiveMeshes::sphere(14, false), {x, h - d / 2, 0}, {0.7f, d, d});
  for (float x : {-3.0f, 3.0f})
    m.cylinder(p.steelDark, {x, h - d / 2, 0}, {d + 0.05f, 0.14f, d + 0.05f}, {0, 0, 90}, 22);
  m.cylinder(p.steelDark, {0, h + 0.05f, 0}, {0.9f, 0.3f, 0.9f}, {}, 12);  // dome
  m.box(p.white, {0, h - d / 2, -d / 2 - 0.01f}, {3.0f, 0.5f, 0.02f});     // placard
  for (float x : {-l / 2 + 0.3f, l / 2 - 0.3f}) m.box(p.steel, {x, 1.55f, 0}, {0.06f, 0.3f, wd});
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
