/*
 * Builds the level effects as scene objects carrying particle systems made from the presets. The
 * star burst is a template to be copied, while the explosion, firework and dust are children hung
 * under a given parent, with the particle system returned for the caller to wire up.
 * addFinishFireworks combines these pieces, placing addFirework's fountains in pairs and handing
 * them to a FireworksStarter with one shared sound.
 */
#include "content/effects/Effects.h"

#include <cmath>
#include <memory>

#include "content/effects/ParticlePresets.h"
#include "content/sounds/FireworksSound.h"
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
  // Set before the settings go to the component, so the burst starts when a copy is enabled and
  // needs no separate call.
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
  // Keeps the fountain quiet when the scene opens; whoever holds the returned system has to switch
  // emission on.
  ps.setEmitting(false);
  return ps;
}

engine::ParticleSystem& addDustEffect(engine::World& world, engine::SceneObject& parent) {
  engine::SceneObject& o = world.createObject("Dust", &parent);
  return o.addComponent<engine::ParticleSystem>(ParticlePresets::dust());
}

}  // namespace content

namespace content {

// Adds a new starter and eight new fountains on every call, so callers check for an existing
// starter first.
game::FireworksStarter& addFinishFireworks(engine::World& world, engine::SceneObject& parent) {
  auto& starter = parent.addComponent<game::FireworksStarter>();
  const glm::vec4 colors[] = {{1.0f, 0.35f, 0.2f, 1.0f},
                              {0.3f, 0.75f, 1.0f, 1.0f},
                              {1.0f, 0.85f, 0.25f, 1.0f},
                              {0.55f, 1.0f, 0.4f, 1.0f}};
  // Cancels the parent's own height: at a local y of 6 this gives -6, which puts the fountains at
  // height 0 in the space the parent sits in, provided the parent is neither turned nor scaled.
  const float ground = -parent.transform().localPosition().y;
  for (int i = 0; i < 4; ++i) {
    // Close enough that the outer pair stays in the riding view, clear of the driving buttons.
    const float out = 2.0f + 2.0f * static_cast<float>(i);
    const glm::vec4 c = colors[i];
    // Equal indexes in the two lists form a pair of one colour, at 2, 4, 6 and 8 units from the
    // middle, so both lists must be filled in step.
    starter.leftFireworks.push_back(&addFirework(world, parent, {-out, ground, 3.2f}, c));
    starter.rightFireworks.push_back(&addFirework(world, parent, {out, ground, 3.2f}, c));
  }
  engine::SceneObject& voice = world.createObject("FireworksSound", &parent);
  voice.transform().setLocalPosition({0, ground, 3.2f});
  starter.sound = &voice.addComponent<engine::AudioSource>(sounds::fireworksSound());
  return starter;
}

}  // namespace content
