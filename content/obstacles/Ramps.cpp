// Rideable slopes: planks (Ramp1, Ramp2) whose slope comes from their placement, wedges (Ramp4
// to Ramp10, SPRamp) long along local z with their high end at -z, and the boards, long along x.
// Every one is tagged "Ground": the wheels ride them, the rider must not touch them.
#include <cmath>

#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

using engine::PrimitiveMeshes;

SceneObject& plankZ(World& w, SceneObject* parent, const std::string& name, float l, float t,
                    float wide) {
  const Palette& p = palette();
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {wide, t, l});
  Model m;
  m.box(p.wood, {0, 0, 0}, {wide, t, l});
  // Board joints across the deck and steel edges along it read as a built ramp.
  for (float z = -l / 2 + 0.6f; z < l / 2 - 0.3f; z += 0.6f)
    m.box(p.woodDark, {0, t / 2 + 0.004f, z}, {wide * 0.96f, 0.01f, 0.04f});
  for (float x : {-wide / 2, wide / 2}) m.box(p.steelDark, {x, 0.01f, 0}, {0.08f, t + 0.06f, l});
  for (float z : {-l / 2 + 0.1f, l / 2 - 0.1f})
    m.box(p.hazard, {0, t / 2 + 0.006f, z}, {wide * 0.9f, 0.012f, 0.2f});
  m.build(w, root, "Model");
  return root;
}

// A solid ramp of length l (local z), height h, width wide; its slope rises
// from z +l/2 at the bottom to the full height at z -l/2.
SceneObject& wedgeZ(World& w, SceneObject* parent, const std::string& name, float l, float h,
                    float wide) {
  const Palette& p = palette();
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addHull(root, wedgeZPoints(l, h, wide));
  Model m;
  // The unit wedge rises towards +x; a turn of 90 about y puts its high end at -z.
  m.add(p.wood, PrimitiveMeshes::wedge(), {0, 0, 0}, {l, h, wide}, {0, 90, 0});
  const float angle = glm::degrees(std::atan2(h, l));
  const float slope = std::sqrt(l * l + h * h);
  const glm::vec3 down(0, -h / 2, l / 2), up(0, h / 2, -l / 2);
  const glm::vec3 normal = glm::normalize(glm::vec3(0, l, h));
  for (float s = 0.5f; s < slope - 0.2f; s += 0.5f) {
    const glm::vec3 at = down + (up - down) * (s / slope) + normal * 0.006f;
    m.box(p.woodDark, at, {wide * 0.96f, 0.012f, 0.05f}, {angle, 0, 0});
  }
  // Steel edge along each side of the slope, a post under the high end, and a hazard lip.
  for (float x : {-wide / 2 - 0.03f, wide / 2 + 0.03f}) {
    m.beamZ(p.steelDark, {l / 2, -h / 2}, {-l / 2, h / 2}, 0.12f, 0.08f, x);
    m.box(p.steelDark, {x, 0, -l / 2 + 0.05f}, {0.1f, h, 0.1f});
    m.box(p.steelDark, {x, -h / 2 + 0.05f, 0}, {0.08f, 0.1f, l});
    // The frame inside the side: a post under the middle of the slope and a brace to the top.
    m.box(p.steelDark, {x, -h / 4, 0}, {0.07f, h / 2, 0.08f});
    m.beamZ(p.steelDark, {0, -h / 2}, {-l / 2, h / 2}, 0.08f, 0.07f, x);
  }
  m.beamZ(p.hazard, {-l / 2 + 0.18f, h / 2 - 0.18f * h / l + 0.008f}, {-l / 2, h / 2 + 0.008f},
          0.012f, wide * 0.9f);
  m.build(w, root, "Model");
  return root;
}

}  // namespace

SceneObject& buildRamp1(World& w, SceneObject* parent) {
  return plankZ(w, parent, "Ramp1", 4.6f, 0.2f, 2.2f);
}
SceneObject& buildRamp2(World& w, SceneObject* parent) {
  return plankZ(w, parent, "Ramp2", 7.0f, 0.25f, 2.4f);
}
SceneObject& buildRamp4(World& w, SceneObject* parent) {
  return wedgeZ(w, parent, "Ramp4", 3.65f, 2.5f, 2.4f);
}
SceneObject& buildRamp5(World& w, SceneObject* parent) {
  return wedgeZ(w, parent, "Ramp5", 5.0f, 2.0f, 2.4f);
}
SceneObject& buildRamp6(World& w, SceneObject* parent) {
  return wedgeZ(w, parent, "Ramp6", 8.0f, 2.6f, 2.6f);
}
SceneObject& buildRamp7(World& w, SceneObject* parent) {
  return wedgeZ(w, parent, "Ramp7", 10.0f, 4.0f, 3.0f);
}
SceneObject& buildRamp10(World& w, SceneObject* parent) {
  return wedgeZ(w, parent, "Ramp10", 4.0f, 1.46f, 2.4f);
}

namespace {

SceneObject& boardX(World& w, SceneObject* parent, const std::string& name, float l, float t,
                    float wide) {
  const Palette& p = palette();
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addBox(root, {l, t, wide});
  Model m;
  m.box(p.wood, {0, 0, 0}, {l, t, wide});
  for (float x = -l / 2 + 1.2f; x < l / 2 - 0.5f; x += 1.2f)
    m.box(p.woodDark, {x, t / 2 + 0.004f, 0}, {0.04f, 0.01f, wide * 0.96f});
  for (float z : {-wide / 2, wide / 2}) m.box(p.steelDark, {0, 0, z}, {l, t + 0.05f, 0.06f});
  for (float x : {-l / 2 + 0.12f, l / 2 - 0.12f})
    m.box(p.hazard, {x, t / 2 + 0.006f, 0}, {0.24f, 0.012f, wide * 0.9f});
  m.build(w, root, "Model");
  return root;
}

}  // namespace

SceneObject& buildBoardA(World& w, SceneObject* parent) {
  return boardX(w, parent, "BoardA", 6.0f, 0.25f, 2.4f);
}
SceneObject& buildBoardB(World& w, SceneObject* parent) {
  return boardX(w, parent, "BoardB", 9.0f, 0.3f, 2.4f);
}

SceneObject& buildBoardDown(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 6.0f, h = 2.0f, wide = 2.4f;
  SceneObject& root = node(w, parent, "BoardDown");
  root.setTag(game::Tags::ground);
  // High at -x, down to the ground at +x: a landing board.
  addHull(root, extrudeZ({{-l / 2, -h / 2}, {l / 2, -h / 2}, {-l / 2, h / 2}}, wide));
  Model m;
  m.add(p.wood, PrimitiveMeshes::wedge(), {0, 0, 0}, {l, h, wide}, {0, 180, 0});
  const float angle = glm::degrees(std::atan2(h, l));
  for (float x = -l / 2 + 0.6f; x < l / 2 - 0.3f; x += 0.6f) {
    const float y = h / 2 - (x + l / 2) * h / l + 0.008f;
    m.box(p.woodDark, {x, y, 0}, {0.05f, 0.012f, wide * 0.96f}, {0, 0, -angle});
  }
  for (float z : {-wide / 2 - 0.03f, wide / 2 + 0.03f}) {
    m.beam(p.steelDark, {-l / 2, h / 2}, {l / 2, -h / 2}, 0.12f, 0.08f, z);
    m.box(p.steelDark, {-l / 2 + 0.05f, 0, z}, {0.1f, h, 0.1f});
  }
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildSPRamp(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 12.0f, h = 5.0f, wide = 4.0f;
  SceneObject& root = node(w, parent, "SPRamp");
  root.setTag(game::Tags::ground);
  // A curve that starts flat and ends at 40 degrees; being hollow, it is built of convex slices.
  constexpr int kSlices = 8;
  const float top = glm::radians(40.0f);
  auto heightAt = [&](float t) {
    return -h / 2 + h * (1 - std::cos(t * top)) / (1 - std::cos(top));
  };
  Model m;
  for (int i = 0; i < kSlices; ++i) {
    const float t0 = static_cast<float>(i) / kSlices, t1 = static_cast<float>(i + 1) / kSlices;
    const float z0 = l / 2 - t0 * l, z1 = l / 2 - t1 * l;
    const std::vector<glm::vec2> slice = {
        {z0, -h / 2}, {z1, -h / 2}, {z1, heightAt(t1)}, {z0, heightAt(t0)}};
    addHull(root, extrudeX(slice, wide));
    m.add(i % 2 ? p.wood : p.woodDark, prismMeshX(slice, wide), {0, 0, 0}, {1, 1, 1});
    for (float x : {-wide / 2 - 0.03f, wide / 2 + 0.03f})
      m.beamZ(p.steelDark, {z0, heightAt(t0)}, {z1, heightAt(t1)}, 0.14f, 0.1f, x);
  }
  for (float x : {-wide / 2 - 0.03f, wide / 2 + 0.03f})
    m.box(p.steelDark, {x, 0, -l / 2 + 0.06f}, {0.12f, h, 0.12f});
  m.beamZ(p.hazard, {-l / 2 + 0.25f, heightAt(1 - 0.25f / l) + 0.01f}, {-l / 2, h / 2 + 0.01f},
          0.014f, wide * 0.9f);
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
