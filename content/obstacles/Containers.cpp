// Crates and shipping containers: solid boxes with a rideable top, tagged "Ground".
#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

constexpr float kContainerLength = 6.0f;
constexpr float kContainerHeight = 2.6f;
constexpr float kContainerWidth = 2.44f;

// One 6 m container's look centred at x: corrugated sides, frame posts, doors at the +x end.
void containerLook(Model& m, const MaterialPtr& paint, float x) {
  const Palette& p = palette();
  const float l = kContainerLength, h = kContainerHeight, wd = kContainerWidth;
  m.box(paint, {x, 0, 0}, {l - 0.04f, h - 0.1f, wd - 0.04f});
  // Ribs on both long sides, in the paint's colour but proud of the wall so the light picks them.
  for (float rx = -l / 2 + 0.45f; rx < l / 2 - 0.3f; rx += 0.38f)
    for (float z : {-wd / 2, wd / 2}) m.box(paint, {x + rx, 0, z}, {0.16f, h - 0.36f, 0.05f});
  // Corner posts and the top and bottom rails in dark steel.
  for (float ex : {-l / 2 + 0.07f, l / 2 - 0.07f})
    for (float z : {-wd / 2 + 0.07f, wd / 2 - 0.07f})
      m.box(p.steelDark, {x + ex, 0, z}, {0.16f, h, 0.16f});
  for (float y : {-h / 2 + 0.07f, h / 2 - 0.07f})
    for (float z : {-wd / 2 + 0.04f, wd / 2 - 0.04f})
      m.box(p.steelDark, {x, y, z}, {l, 0.14f, 0.1f});
  // Door bars at the +x end.
  for (float z : {-0.6f, -0.2f, 0.2f, 0.6f})
    m.box(p.steel, {x + l / 2 - 0.01f, 0, z}, {0.05f, h - 0.3f, 0.05f});
}

}  // namespace

SceneObject& buildBox(World& w, SceneObject* parent, const std::string& name, bool orange) {
  const Palette& p = palette();
  const float s = 1.72f, b = 0.12f;
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {s, s, s});
  Model m;
  m.box(orange ? p.crateOrange : p.crateGrey, {0, 0, 0}, {s - 0.02f, s - 0.02f, s - 0.02f});
  // Frame battens on the edges of every face, and a diagonal brace on the four side faces.
  const MaterialPtr frame = orange ? p.woodDark : p.steelDark;
  const float e = s / 2 - b / 2 + 0.005f;
  for (float u : {-e, e})
    for (float v : {-e, e}) {
      m.box(frame, {0, u, v}, {s + 0.01f, b, b});
      m.box(frame, {u, 0, v}, {b, s + 0.01f, b});
      m.box(frame, {u, v, 0}, {b, b, s + 0.01f});
    }
  const float diag = (s - 2 * b) * 1.4142f;
  for (float z : {-s / 2 - 0.005f, s / 2 + 0.005f})
    m.box(frame, {0, 0, z}, {diag, b * 0.8f, 0.03f}, {0, 0, 45});
  for (float x : {-s / 2 - 0.005f, s / 2 + 0.005f})
    m.box(frame, {x, 0, 0}, {0.03f, b * 0.8f, diag}, {45, 0, 0});
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildContainer(World& w, SceneObject* parent, const std::string& name,
                            std::string_view colour) {
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {kContainerLength, kContainerHeight, kContainerWidth});
  Model m;
  containerLook(m, palette().paint(colour), 0);
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildContainer2(World& w, SceneObject* parent, const std::string& name,
                             std::string_view first, std::string_view second) {
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {2 * kContainerLength, kContainerHeight, kContainerWidth});
  Model m;
  containerLook(m, palette().paint(first), -kContainerLength / 2);
  containerLook(m, palette().paint(second), kContainerLength / 2);
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
