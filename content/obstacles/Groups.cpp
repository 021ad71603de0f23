// Group1 to Group15: short courses composed of the single kinds (ramps, containers, crates,
// drums, trains), each a template of its own with its parts as children. Groups hold no stars:
// the level table places those. Origin: the middle of the group's span, at ground height.
#include <functional>

#include "content/obstacles/ObstacleKit.h"
#include "content/obstacles/RearmVolumes.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

using content::RearmVolumes;

using Builder = std::function<SceneObject&(World&, SceneObject*)>;

struct RampKind {
  Builder build;
  float length, height;  // at scale 1
};

const RampKind kRamp5{buildRamp5, 5.0f, 2.0f};
const RampKind kRamp6{buildRamp6, 8.0f, 2.6f};
const RampKind kRamp7{buildRamp7, 10.0f, 4.0f};
const RampKind kRamp10{buildRamp10, 4.0f, 1.46f};
const RampKind kRamp4{buildRamp4, 3.65f, 2.5f};

// A wedge from x0 to x1 standing on base: rising to height at x1 (up) or falling from it.
SceneObject& ramp(World& w, SceneObject& g, const RampKind& k, float x0, float x1, float height,
                  bool up, float base = 0.0f) {
  SceneObject& r = k.build(w, &g);
  return place(r, {(x0 + x1) / 2, base + height / 2, 0}, {0, up ? -90.0f : 90.0f, 0},
               {1, height / k.height, (x1 - x0) / k.length});
}

SceneObject& container(World& w, SceneObject& g, const std::string& name, std::string_view colour,
                       float x, float base = 0.0f) {
  return place(buildContainer(w, &g, name, colour), {x, base + 1.3f, 0});
}

SceneObject& crate(World& w, SceneObject& g, bool orange, float x, float base, float yaw = 0) {
  return place(buildBox(w, &g, orange ? "Box_Orange" : "Box_Grey", orange), {x, base + 0.86f, 0},
               {0, yaw, 0});
}

SceneObject& trigger(World& w, SceneObject& g, const std::string& name, std::string_view tag,
                     glm::vec3 at, glm::vec3 size) {
  SceneObject& t = node(w, &g, name, at);
  t.setTag(tag);
  t.setLayer(engine::Layers::kIgnoreRaycast);
  addTriggerBox(t, size, {0, 0, 0});
  return t;
}

void group1(World& w, SceneObject& g) {
  // A kicker and a landing with a gap between (room for a blast barrel at x -2 to jump).
  ramp(w, g, kRamp10, -7.5f, -3.5f, 1.6f, true);
  ramp(w, g, kRamp10, 1.5f, 7.5f, 1.6f, false);
}

void group2(World& w, SceneObject& g) {
  ramp(w, g, kRamp5, -8, -3, 2.6f, true);
  container(w, g, "Container_Blue", "Blue", 0);
  ramp(w, g, kRamp5, 3, 8, 2.6f, false);
}

void group3(World& w, SceneObject& g) {
  ramp(w, g, kRamp10, -7, -3, 1.72f, true);
  for (int i = 0; i < 4; ++i) crate(w, g, i % 2 == 1, -3 + 0.86f + 1.72f * i, 0, 90.0f * i);
  ramp(w, g, kRamp10, 3.88f, 7.88f, 1.72f, false);
}

void group4(World& w, SceneObject& g) {
  ramp(w, g, kRamp5, -9, -4, 2.6f, true);
  container(w, g, "Container_Red", "Red", -1);
  ramp(w, g, kRamp5, 2, 7, 2.6f, false);
}

void group5(World& w, SceneObject& g) {
  ramp(w, g, kRamp6, -12, -6, 2.6f, true);
  place(buildContainer2(w, &g, "Container2_GreyGreen", "Grey", "Green"), {0, 1.3f, 0});
  ramp(w, g, kRamp6, 6, 12, 2.6f, false);
}

void group6(World& w, SceneObject& g) {
  ramp(w, g, kRamp5, -14, -8, 2.6f, true);
  container(w, g, "Container_Blue", "Blue", -5);
  ramp(w, g, kRamp5, -6, -2, 2.6f, true, 2.6f);
  container(w, g, "Container_Red", "Red", 1);
  container(w, g, "Container_Blue", "Blue", 1, 2.6f);
  ramp(w, g, kRamp6, 4, 14, 5.2f, false);
}

void group7(World& w, SceneObject& g) {
  // The kicker is higher than the pipes, and the landing lower than the kicker.
  ramp(w, g, kRamp10, -9, -4, 1.8f, true);
  for (float x : {-2.6f, -1.0f}) place(buildPipe(w, &g), {x, 0.8f, 0}, {0, 90, 0});
  ramp(w, g, kRamp10, 0.5f, 6.5f, 1.4f, false);
}

void group8(World& w, SceneObject& g) {
  ramp(w, g, kRamp5, -8, -4, 1.68f, true);
  for (int i = 0; i < 6; ++i) {
    const bool red = i % 2 == 0;
    place(buildOilBarrel(w, &g, red ? "OilBarrel_Red" : "OilBarrel_Yellow", red ? "Red" : "Yellow"),
          {-4 + 0.57f + 1.15f * i, 0.84f, 0}, {0, 25.0f * i, 0});
  }
  ramp(w, g, kRamp5, 2.9f, 6.9f, 1.68f, false);
}

void group9(World& w, SceneObject& g) {
  ramp(w, g, kRamp6, -9, -3.5f, 3.25f, true);
  for (float x : {-2.9f, 2.9f}) place(buildPillar(w, &g), {x, 0, 0}, {}, {1, 0.5f, 1});
  place(buildRamp2(w, &g), {0, 3.125f, 0}, {0, 90, 0});
  ramp(w, g, kRamp6, 3.5f, 9.5f, 3.25f, false);
}

void group10(World& w, SceneObject& g) {
  // A container with a kicker at its end that throws the bike far down a long landing slope
  // joined to the container, so a jump of any length lands on the slope.
  ramp(w, g, kRamp5, -17, -12, 2.6f, true);
  container(w, g, "Container_Blue", "Blue", -9);
  ramp(w, g, kRamp10, -8.5f, -6, 0.7f, true, 2.6f);
  ramp(w, g, kRamp6, -6, 8, 2.6f, false);
}

void group11(World& w, SceneObject& g) {
  ramp(w, g, kRamp7, -14, -8, 4.0f, true);
  place(buildTrain(w, &g), {0, 2.0f, 0});
  ramp(w, g, kRamp7, 8, 14, 4.0f, false);
}

void group12(World& w, SceneObject& g) {
  ramp(w, g, kRamp4, -7, -3.35f, 2.5f, true);
  crate(w, g, false, 0.9f, 0);
  crate(w, g, true, 0.9f, 1.72f, 90);
  ramp(w, g, kRamp6, 2.5f, 10, 3.0f, false);
}

void group13(World& w, SceneObject& g) {
  // A long jump: the big ramp throws the bike over an 8 m gap onto a lower landing slope, which
  // a rider at full throttle reaches with room to spare.
  ramp(w, g, kRamp7, -20, -10, 4.0f, true);
  ramp(w, g, kRamp7, -2, 10, 3.0f, false);
  // The camera pulls back for the jump and comes in again after the landing.
  auto& rearm = g.addComponent<RearmVolumes>();
  rearm.volumes = {
      &trigger(w, g, "CameraChange", game::Tags::cameraChange, {-14, 5, 0}, {1, 10, 4}),
      &trigger(w, g, "CameraChange2", game::Tags::cameraChange, {14, 3, 0}, {1, 6, 4})};
  trigger(w, g, "PerfectLanding", game::Tags::perfectLanding, {3, 2.5f, 0}, {8, 2.5f, 3});
}

void group14(World& w, SceneObject& g) {
  ramp(w, g, kRamp7, -19, -13, 4.0f, true);
  place(buildOilTankTrain(w, &g, "OilTankTrain_Red", "Red"), {-7, 0, 0});
  place(buildOilTankTrain(w, &g, "OilTankTrain_Blue", "Blue"), {5.5f, 0, 0});
  // A plank laid across the coupling, so the wheels do not drop between the two tanks.
  place(buildRamp2(w, &g), {-0.75f, 3.9f, 0}, {0, 90, 0}, {1, 1, 0.6f});
  ramp(w, g, kRamp7, 11.5f, 23.5f, 4.0f, false);
}

void group15(World& w, SceneObject& g) {
  // The special ramp launches high; a container and a landing slope catch the bike.
  place(buildSPRamp(w, &g), {-6, 2.0f, 0}, {0, -90, 0}, {1, 0.8f, 1});
  container(w, g, "Container_Red", "Red", 9);
  ramp(w, g, kRamp6, 12, 18, 2.6f, false);
}

}  // namespace

SceneObject& buildGroup(World& w, int index) {
  static void (*const kGroups[])(World&, SceneObject&) = {
      group1, group2,  group3,  group4,  group5,  group6,  group7, group8,
      group9, group10, group11, group12, group13, group14, group15};
  SceneObject& g = node(w, nullptr, "Group" + std::to_string(index));
  if (index >= 1 && index <= 15) kGroups[index - 1](w, g);
  return g;
}

}  // namespace content::obstacles
