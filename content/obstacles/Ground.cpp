// Long strips: the two ground pieces every level stands on, and the railway track.
#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

constexpr float kGroundLength = 700.0f;
constexpr float kGroundDepth = 2.0f;

}  // namespace

SceneObject& buildGround1(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = kGroundLength, wd = 80.0f;
  SceneObject& root = node(w, parent, "Ground1");
  root.setTag(game::Tags::ground);
  addBox(root, {l, kGroundDepth, wd}, {0, -kGroundDepth / 2, 0});
  Model m;
  m.box(p.concrete, {0, -kGroundDepth / 2, 0}, {l, kGroundDepth, wd});
  // A dirt lane along the riding line, and the slab joints every 6 m that show the speed.
  m.box(p.dirt, {0, 0.004f, 0}, {l, 0.01f, 4.0f});
  for (float x = -l / 2 + 6; x < l / 2; x += 6)
    m.box(p.concreteDark, {x, 0.003f, 0}, {0.08f, 0.01f, wd});
  for (float z : {-2.1f, 2.1f}) m.box(p.concreteDark, {0, 0.006f, z}, {l, 0.01f, 0.25f});
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildGroundFlat(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = kGroundLength, wd = 100.0f;
  SceneObject& root = node(w, parent, "Ground_Flat");
  root.setTag(game::Tags::ground);
  addBox(root, {l, kGroundDepth, wd}, {0, -kGroundDepth / 2, 0});
  Model m;
  m.box(p.gravel, {0, -kGroundDepth / 2, 0}, {l, kGroundDepth, wd});
  // Tyre-packed bands across the yard every 10 m: the ground must show that the bike moves.
  for (float x = -l / 2 + 5; x < l / 2; x += 10) m.box(p.dirt, {x, 0.003f, 0}, {1.2f, 0.01f, wd});
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildTrainTrack(World& w, SceneObject* parent) {
  const Palette& p = palette();
  const float l = 60.0f, wd = 3.0f;
  SceneObject& root = node(w, parent, "TrainTrack");
  root.setTag(game::Tags::ground);
  addBox(root, {l, 0.2f, wd}, {0, 0.1f, 0});
  Model m;
  m.box(p.ballast, {0, 0.05f, 0}, {l, 0.1f, wd});
  for (float x = -l / 2 + 0.45f; x < l / 2; x += 0.9f)
    m.box(p.woodDark, {x, 0.13f, 0}, {0.25f, 0.06f, 2.6f});
  for (float z : {-0.72f, 0.72f}) {
    m.box(p.rail, {0, 0.17f, z}, {l, 0.06f, 0.14f});
    m.box(p.steel, {0, 0.195f, z}, {l, 0.012f, 0.08f});
  }
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
