#pragma once
// The level effects as scene content: the star burst left by a collected star (the template of
// CakeFactory.StarParticle, with StarBlast), the barrel explosion (flash and sound), the finish
// fireworks and the dust of dragged props. Built from ParticlePresets and the sound library.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {
class FireworksStarter;
}

namespace engine {
class ParticleSystem;
class SceneObject;
class World;
}  // namespace engine

namespace content {

// The template "StarParticle": a one-shot burst of stars that destroys itself when done.
engine::SceneObject& buildStarParticleTemplate(engine::World& world);
// An explosion flash as a child of parent (the particle object of a barrel).
engine::ParticleSystem& addExplosionEffect(engine::World& world, engine::SceneObject& parent);
// A firework fountain as a child of parent at a local position, switched off.
engine::ParticleSystem& addFirework(engine::World& world, engine::SceneObject& parent,
                                    glm::vec3 localPosition, glm::vec4 color);
// FireworksStarter on parent (the finish line's "FireworksParent", 6 above the ground) with four
// pairs of fountains standing on the ground either side of the line, nearest pair first.
game::FireworksStarter& addFinishFireworks(engine::World& world, engine::SceneObject& parent);
// The dust particle object of a DustEmitter (its first child).
engine::ParticleSystem& addDustEffect(engine::World& world, engine::SceneObject& parent);

}  // namespace content
