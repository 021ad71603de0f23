// Drums and tanks: the explosive barrel with its fragments, plain and oil drums, storage tanks
// and the traffic cone.
#include <cmath>

#include "content/effects/ParticlePresets.h"
#include "content/obstacles/ObstacleKit.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/PrimitiveMeshes.h"
#include "props/BarrelBlast.h"
#include "shared/Tags.h"

namespace content::obstacles {
namespace {

using engine::PrimitiveMeshes;

constexpr float kBlastRadius = 0.45f;
constexpr float kBlastHeight = 1.25f;
constexpr int kFragments = 6;

// A steel drum standing on y = base, with two rolling hoops and a rim.
void drumLook(Model& m, const MaterialPtr& paint, float radius, float height, float base) {
  const Palette& p = palette();
  const float d = 2 * radius;
  m.cylinder(paint, {0, base + height / 2, 0}, {d, height, d}, {}, 18);
  for (float f : {0.3f, 0.7f})
    m.cylinder(paint, {0, base + height * f, 0}, {d + 0.05f, 0.05f, d + 0.05f}, {}, 18);
  // The rims stand a little proud of the drum's ends so their faces never fight with its caps.
  m.cylinder(p.steelDark, {0, base + height - 0.01f, 0}, {d + 0.02f, 0.04f, d + 0.02f}, {}, 18);
  m.cylinder(p.steelDark, {0, base + 0.01f, 0}, {d + 0.02f, 0.04f, d + 0.02f}, {}, 18);
  m.cylinder(p.steel, {radius * 0.45f, base + height + 0.02f, 0}, {0.12f, 0.03f, 0.12f}, {}, 8);
}

}  // namespace

SceneObject& buildBlastBarrel(World& w, SceneObject* parent) {
  const Palette& p = palette();
  SceneObject& root = node(w, parent, "BlastBarrel");
  root.setTag(game::Tags::blast);
  // The trigger through which the bike and the rider set it off.
  addTriggerBox(root, {2 * kBlastRadius, kBlastHeight, 2 * kBlastRadius}, {0, kBlastHeight / 2, 0});
  auto& sound =
      root.addComponent<engine::AudioSource>(sounds::soundLibrary().find("barrel_explosion"));
  sound.setPlayOnAwake(false);

  // Fragments first: staves of the drum and its lid. They all rest at one local position (the
  // drum's middle, unturned) and carry their offset in their collider and model, so that one
  // rest pose re-arms them all.
  const glm::vec3 rest(0, kBlastHeight / 2, 0);
  for (int i = 0; i < kFragments; ++i) {
    SceneObject& frag = node(w, &root, "Fragment" + std::to_string(i + 1), rest);
    engine::RigidBody::Settings s;
    s.mass = 3.0f;
    s.isKinematic = true;
    s.continuousCollision = true;
    auto& body = frag.addComponent<engine::RigidBody>(s);
    Model m;
    if (i < kFragments - 1) {
      const float a = glm::radians(360.0f * static_cast<float>(i) / (kFragments - 1));
      const glm::vec3 at(kBlastRadius * 0.8f * std::cos(a), 0, kBlastRadius * 0.8f * std::sin(a));
      const glm::vec3 size(0.5f, kBlastHeight * 0.9f, 0.1f);
      const glm::vec3 euler(0, -glm::degrees(a) + 90, 0);
      frag.addComponent<engine::BoxCollider>(glm::vec3(0.3f, kBlastHeight * 0.9f, 0.3f), at);
      body.setCenterOfMass(at);
      m.box(i % 2 ? p.red : p.hazard, at, size, euler);
    } else {
      const glm::vec3 at(0, kBlastHeight / 2 - 0.05f, 0);
      frag.addComponent<engine::BoxCollider>(glm::vec3(0.6f, 0.1f, 0.6f), at);
      body.setCenterOfMass(at);
      m.cylinder(p.steelDark, at, {0.8f, 0.06f, 0.8f}, {}, 12);
    }
    m.build(w, frag, "Shard");
    frag.setActive(false);
  }

  // Then the explosion's particles, then the intact drum.
  SceneObject& blast = node(w, &root, "Explosion", {0, kBlastHeight / 2, 0});
  engine::ParticleSettings fx = content::ParticlePresets::explosion();
  fx.playOnEnable = false;
  fx.looping = false;
  blast.addComponent<engine::ParticleSystem>(fx);

  SceneObject& intact = node(w, &root, "Barrel");
  Model m;
  drumLook(m, p.red, kBlastRadius, kBlastHeight, 0);
  // A yellow hazard band with a dark warning diamond reads as "explosive" from the side.
  m.cylinder(p.hazard, {0, kBlastHeight * 0.5f, 0},
             {2 * kBlastRadius + 0.03f, 0.26f, 2 * kBlastRadius + 0.03f}, {}, 18);
  m.box(p.rubber, {0, kBlastHeight * 0.5f, -kBlastRadius - 0.02f}, {0.16f, 0.16f, 0.02f},
        {0, 0, 45});
  m.build(w, intact, "Model");
  // Finds its fragments, particles and intact model by child order when it starts.
  root.addComponent<game::BarrelBlast>();
  return root;
}

SceneObject& buildBarrel(World& w, SceneObject* parent) {
  SceneObject& root = node(w, parent, "Barrel");
  root.setTag(game::Tags::ground);
  addCylinder(root, kBlastRadius, kBlastHeight, 1, {0, kBlastHeight / 2, 0});
  Model m;
  drumLook(m, palette().steel, kBlastRadius, kBlastHeight, 0);
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildOilBarrel(World& w, SceneObject* parent, const std::string& name,
                            std::string_view colour) {
  const float r = 0.57f, h = 1.68f;
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addCylinder(root, r, h, 1, {0, 0, 0});
  Model m;
  drumLook(m, palette().paint(colour), r, h, -h / 2);
  m.box(palette().white, {0, 0.12f, -r - 0.005f}, {0.5f, 0.3f, 0.01f});
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildOilTank(World& w, SceneObject* parent, const std::string& name,
                          std::string_view colour) {
  const Palette& p = palette();
  const float l = 8.0f, d = 3.0f, h = 3.6f;
  SceneObject& root = node(w, parent, name);
  root.setTag(game::Tags::ground);
  addCylinder(root, d / 2, l, 0, {0, h - d / 2, 0});
  addBox(root, {l * 0.7f, h - d / 2, d * 0.7f}, {0, (h - d / 2) / 2, 0});
  Model m;
  const MaterialPtr paint = p.paint(colour);
  m.cylinder(paint, {0, h - d / 2, 0}, {d, l - 0.6f, d}, {0, 0, 90}, 20);
  for (float x : {-l / 2 + 0.15f, l / 2 - 0.15f})
    m.add(paint, PrimitiveMeshes::sphere(12, false), {x, h - d / 2, 0}, {0.6f, d, d});
  for (float x : {-l / 2 + 1.2f, l / 2 - 1.2f})
    m.box(p.concreteDark, {x, (h - d / 2) / 2 + 0.1f, 0}, {0.6f, h - d / 2 + 0.2f, d * 0.8f});
  for (float x : {-2.0f, 0.0f, 2.0f})
    m.cylinder(p.steelDark, {x, h - d / 2, 0}, {d + 0.05f, 0.12f, d + 0.05f}, {0, 0, 90}, 20);
  m.box(p.steelDark, {0, h + 0.15f, 0}, {0.6f, 0.3f, 0.6f});
  m.build(w, root, "Model");
  return root;
}

SceneObject& buildTrafficCone(World& w, SceneObject* parent) {
  const Palette& p = palette();
  SceneObject& root = node(w, parent, "TrafficCone");
  root.setTag(game::Tags::obstacle);
  addBox(root, {0.5f, 0.75f, 0.5f}, {0, 0.375f, 0});
  Model m;
  m.box(p.cone, {0, 0.02f, 0}, {0.5f, 0.04f, 0.5f});
  // Stacked tapering rings make the cone; the middle one is the white reflective band.
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i) / 6.0f;
    const float d = 0.38f * (1 - t) + 0.06f;
    m.cylinder(i == 3 ? p.white : p.cone, {0, 0.04f + 0.118f * (i + 0.5f), 0}, {d, 0.118f, d}, {},
               12);
  }
  m.build(w, root, "Model");
  return root;
}

}  // namespace content::obstacles
