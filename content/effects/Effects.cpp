#include "content/effects/Effects.h"

#include "content/effects/ParticlePresets.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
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
