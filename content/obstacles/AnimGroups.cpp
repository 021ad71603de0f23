// AnimGroup1 to AnimGroup5: short courses with a moving part each, driven by the moving-prop
// behaviours (see docs/templates.md for the part names and their settings). Every moving part
// carries a kinematic rigid body so that it pushes what it meets. Origin: the middle of the span,
// at ground height.
#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/Tags.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "props/SmoothPingPong.h"

namespace content::obstacles {
namespace {

SceneObject& mover(World& w, SceneObject& g, const std::string& name, std::string_view tag,
                   glm::vec3 at) {
  SceneObject& o = node(w, &g, name, at);
  o.setTag(tag);
  engine::RigidBody::Settings s;
  s.isKinematic = true;
  s.useGravity = false;
  s.mass = 200.0f;
  o.addComponent<engine::RigidBody>(s);
  return o;
}

SceneObject& wedge(World& w, SceneObject& g, float x0, float x1, float height, bool up) {
  return place(buildRamp5(w, &g), {(x0 + x1) / 2, height / 2, 0}, {0, up ? -90.0f : 90.0f, 0},
               {1, height / 2.0f, (x1 - x0) / 5.0f});
}

// A steel gantry behind the riding line carrying a moving part: two posts and a beam.
void gantry(World& w, SceneObject& g, float x, float halfSpan, float height) {
  const Palette& p = palette();
  Model m;
  for (float px : {x - halfSpan, x + halfSpan})
    m.box(p.hazard, {px, height / 2, 1.9f}, {0.3f, height, 0.3f});
  m.box(p.steelDark, {x, height + 0.2f, 1.0f}, {2 * halfSpan + 0.6f, 0.4f, 2.2f});
  m.build(w, g, "Gantry");
}

void animGroup1(World& w, SceneObject& g) {
  const Palette& p = palette();
  wedge(w, g, -11, -6, 2.6f, true);
  place(buildContainer2(w, &g, "Container2_GreyTeal", "Grey", "Teal"), {0, 1.3f, 0});
  wedge(w, g, 6, 11, 2.6f, false);
  gantry(w, g, 0, 1.6f, 9.0f);
  // At rest the crate hangs at the rider's chest; it lifts clear of his head and comes back.
  SceneObject& block = mover(w, g, "MovingBlock", game::Tags::obstacle, {0, 4.7f, 0});
  addBox(block, {1.72f, 1.72f, 1.72f});
  addBox(block, {0.06f, 3.9f, 0.06f}, {0, 2.8f, 0});  // the cable is as solid as the crate
  auto& bob = block.addComponent<game::PingPongAxis>();
  bob.iAxis = 1;
  bob.pingPongLength = 2.4f;
  bob.speed = 1.2f;
  bob.direction = 1;
  Model m;
  m.box(p.crateOrange, {0, 0, 0}, {1.72f, 1.72f, 1.72f});
  m.box(p.woodDark, {0, 0, -0.87f}, {1.4f, 0.16f, 0.02f}, {0, 0, 45});
  m.box(p.woodDark, {0, 0, -0.87f}, {1.4f, 0.16f, 0.02f}, {0, 0, -45});
  m.box(p.steelDark, {0, 2.8f, 0}, {0.06f, 3.9f, 0.06f});  // the cable it hangs from
  m.build(w, block, "Model");
}

void animGroup2(World& w, SceneObject& g) {
  const Palette& p = palette();
  wedge(w, g, -8, -3, 2.6f, true);
  place(buildContainer(w, &g, "Container_Blue", "Blue"), {0, 1.3f, 0});
  wedge(w, g, 3, 8, 2.6f, false);
  Model hub;
  hub.box(p.steelDark, {0, 2.55f, 1.7f}, {0.5f, 5.1f, 0.5f});
  hub.cylinder(p.steel, {0, 5.1f, 1.0f}, {0.6f, 1.4f, 0.6f}, {90, 0, 0}, 12);
  hub.build(w, g, "Hub");
  SceneObject& bar = mover(w, g, "RotatingBar", game::Tags::obstacle, {0, 5.1f, 0});
  addBox(bar, {5.0f, 0.3f, 0.3f});
  bar.addComponent<game::RotateSpeed>().speed = 60.0f;
  Model m;
  for (int i = 0; i < 5; ++i)
    m.box(i % 2 ? p.rubber : p.hazard, {-2.0f + i, 0, 0}, {1.0f, 0.3f, 0.3f});
  m.build(w, bar, "Model");
}

void animGroup3(World& w, SceneObject& g) {
  const Palette& p = palette();
  wedge(w, g, -17, -12, 2.6f, true);
  place(buildContainer(w, &g, "Container_Red", "Red"), {-9, 1.3f, 0});
  place(buildContainer(w, &g, "Container_Blue", "Blue"), {9, 1.3f, 0});
  wedge(w, g, 12, 17, 2.6f, false);
  // The platform's top is level with the containers' tops at either end of its travel.
  SceneObject& deck = mover(w, g, "MidPlatform", game::Tags::ground, {-3, 2.4f, 0});
  addBox(deck, {6.0f, 0.4f, 2.4f});
  auto& slide = deck.addComponent<game::SmoothPingPong>();
  slide.start = -3.0f;
  slide.end = 3.0f;
  slide.speed = 1.5f;
  slide.bXAxis = true;
  Model m;
  m.box(p.steel, {0, 0, 0}, {6.0f, 0.4f, 2.4f});
  for (float x : {-2.95f, 2.95f}) m.box(p.hazard, {x, 0.01f, 0}, {0.1f, 0.4f, 2.42f});
  for (float x : {-2.0f, 0.0f, 2.0f}) m.box(p.steelDark, {x, -0.35f, 0}, {0.2f, 0.3f, 2.2f});
  m.build(w, deck, "Model");
}

void animGroup4(World& w, SceneObject& g) {
  const Palette& p = palette();
  Model pit;
  for (float x : {-1.65f, 1.65f}) pit.box(p.concreteDark, {x, 0.05f, 0}, {0.3f, 0.1f, 3.0f});
  pit.build(w, g, "Pit");
  // At rest the block's top is 1.0 above the origin; it sinks to the origin and back.
  SceneObject& lift = mover(w, g, "LiftBlock", game::Tags::ground, {0, 0, 0});
  addBox(lift, {3.0f, 2.0f, 2.4f});
  auto& sink = lift.addComponent<game::PingPongAxis>();
  sink.iAxis = 1;
  sink.pingPongLength = 1.0f;
  sink.speed = 0.8f;
  sink.direction = -1;
  Model m;
  m.box(p.concrete, {0, 0, 0}, {3.0f, 2.0f, 2.4f});
  m.box(p.hazard, {0, 0.96f, 0}, {3.02f, 0.1f, 2.42f});
  for (float x : {-1.0f, 0.0f, 1.0f}) m.box(p.concreteDark, {x, 0, -1.21f}, {0.06f, 2.0f, 0.02f});
  m.build(w, lift, "Model");
}

void animGroup5(World& w, SceneObject& g) {
  const Palette& p = palette();
  wedge(w, g, -11, -6, 2.6f, true);
  place(buildContainer2(w, &g, "Container2_GreyBlue", "Grey", "Blue"), {0, 1.3f, 0});
  wedge(w, g, 6, 11, 2.6f, false);
  gantry(w, g, 0, 1.8f, 8.5f);
  SceneObject& crusher = mover(w, g, "Crusher", game::Tags::obstacle, {0, 6.0f, 0});
  addBox(crusher, {2.0f, 1.5f, 2.4f});
  addBox(crusher, {0.3f, 1.5f, 0.3f}, {0, 1.5f, 0});
  auto& press = crusher.addComponent<game::SmoothPingPong>();
  press.start = 6.0f;
  press.end = 3.9f;
  press.speed = 3.0f;
  press.bXAxis = false;
  Model m;
  m.box(p.steelDark, {0, 0, 0}, {2.0f, 1.5f, 2.4f});
  for (float x : {-0.75f, -0.25f, 0.25f, 0.75f})
    m.box(p.hazard, {x, -0.3f, -1.21f}, {0.25f, 0.9f, 0.02f}, {0, 0, 30});
  m.box(p.steel, {0, 1.5f, 0}, {0.3f, 1.5f, 0.3f});
  m.build(w, crusher, "Model");
}

}  // namespace

SceneObject& buildAnimGroup(World& w, int index) {
  static void (*const kGroups[])(World&, SceneObject&) = {animGroup1, animGroup2, animGroup3,
                                                          animGroup4, animGroup5};
  SceneObject& g = node(w, nullptr, "AnimGroup" + std::to_string(index));
  if (index >= 1 && index <= 5) kGroups[index - 1](w, g);
  return g;
}

}  // namespace content::obstacles
