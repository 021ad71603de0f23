#include "content/effects/Effects.h"

#include <cmath>
#include <memory>

#include "content/effects/ParticlePresets.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "props/BarrelBlast.h"
#include "props/FireworksStarter.h"
#include "props/StarBlast.h"

namespace content {

engine::SceneObject& buildStarParticleTemplate(engine::World& world) {
  engine::SceneObject& t = world.createTemplate("StarParticle");
  engine::ParticleSettings s = ParticlePresets::starBurst();
  s.playOnEnable = true;
  t.addComponent<engine::ParticleSystem>(s);
  t.addComponent<game::StarBlast>();
  return t;
}

engine::ParticleSystem& addExplosionEffect(engine::World& world, engine::SceneObject& parent) {
  engine::SceneObject& o = world.createObject("Explosion", &parent);
  return o.addComponent<engine::ParticleSystem>(ParticlePresets::explosion());
}

engine::ParticleSystem& addFirework(engine::World& world, engine::SceneObject& parent,
                                    glm::vec3 localPosition, glm::vec4 color) {
  engine::SceneObject& o = world.createObject("Firework", &parent);
  o.transform().setLocalPosition(localPosition);
  auto& ps = o.addComponent<engine::ParticleSystem>(ParticlePresets::fireworks(color));
  ps.setEmitting(false);
  return ps;
}

engine::ParticleSystem& addDustEffect(engine::World& world, engine::SceneObject& parent) {
  engine::SceneObject& o = world.createObject("Dust", &parent);
  return o.addComponent<engine::ParticleSystem>(ParticlePresets::dust());
}

}  // namespace content

namespace content {

game::FireworksStarter& addFinishFireworks(engine::World& world, engine::SceneObject& parent) {
  auto& starter = parent.addComponent<game::FireworksStarter>();
  const glm::vec4 colors[] = {{1.0f, 0.35f, 0.2f, 1.0f},
                              {0.3f, 0.75f, 1.0f, 1.0f},
                              {1.0f, 0.85f, 0.25f, 1.0f},
                              {0.55f, 1.0f, 0.4f, 1.0f}};
  const float ground = -parent.transform().localPosition().y;
  for (int i = 0; i < 4; ++i) {
    const float out = 2.0f + 2.4f * static_cast<float>(i);
    const glm::vec4 c = colors[i];
    starter.leftFireworks.push_back(&addFirework(world, parent, {-out, ground, 3.2f}, c));
    starter.rightFireworks.push_back(&addFirework(world, parent, {out, ground, 3.2f}, c));
  }
  return starter;
}

engine::SceneObject& buildBlastBarrelForShow(engine::World& world, glm::vec3 position) {
  using engine::PrimitiveMeshes;
  const auto red = engine::Material::create({0.78f, 0.12f, 0.08f, 1}, "BarrelRed");
  const auto band = engine::Material::create({0.95f, 0.78f, 0.10f, 1}, "BarrelBand");
  constexpr float kRadius = 0.45f, kHeight = 1.25f;
  engine::SceneObject& root = world.createObject("BlastBarrel");
  root.transform().setPosition(position);
  root.addComponent<engine::BoxCollider>(glm::vec3(2 * kRadius, kHeight, 2 * kRadius),
                                         glm::vec3(0, kHeight / 2, 0))
      .setTrigger(true);
  root.addComponent<engine::AudioSource>(soundLibrary().find("barrel_explosion"));
  const glm::vec3 rest(0, kHeight / 2, 0);
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject& frag = world.createObject("Fragment", &root);
    frag.transform().setLocalPosition(rest);
    const float a = glm::radians(60.0f * static_cast<float>(i));
    const glm::vec3 at(kRadius * 0.8f * std::cos(a), 0, kRadius * 0.8f * std::sin(a));
    engine::RigidBody::Settings s;
    s.mass = 3.0f;
    s.isKinematic = true;
    frag.addComponent<engine::RigidBody>(s).setCenterOfMass(at);
    frag.addComponent<engine::BoxCollider>(glm::vec3(0.3f, kHeight * 0.9f, 0.3f), at);
    engine::SceneObject& shard = world.createObject("Shard", &frag);
    shard.transform().setLocalPosition(at);
    shard.transform().setLocalEulerAngles({0, -glm::degrees(a) + 90, 0});
    shard.transform().setLocalScale({0.5f, kHeight * 0.9f, 0.1f});
    auto& r = shard.addComponent<engine::MeshRenderer>();
    r.mesh = PrimitiveMeshes::box();
    r.material = i % 2 ? red : band;
  }
  engine::SceneObject& flash = world.createObject("Explosion", &root);
  flash.transform().setLocalPosition(rest);
  flash.addComponent<engine::ParticleSystem>(ParticlePresets::explosion());
  engine::SceneObject& intact = world.createObject("Barrel", &root);
  auto addPart = [&](glm::vec3 at, glm::vec3 size, const std::shared_ptr<engine::Material>& m) {
    engine::SceneObject& o = world.createObject("Model", &intact);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.mesh = PrimitiveMeshes::cylinder();
    r.material = m;
  };
  addPart(rest, {2 * kRadius, kHeight, 2 * kRadius}, red);
  addPart(rest, {2 * kRadius + 0.03f, 0.26f, 2 * kRadius + 0.03f}, band);
  root.addComponent<game::BarrelBlast>();
  return root;
}

}  // namespace content
