#pragma once
// Everything that shapes a particle effect: timing, emission (rate and bursts), the emitter's
// shape, each particle's start values and how size and colour change over its life. Plain data
// set by code (the game's own looks live in content/effects) and copied with the ParticleSystem
// that carries it.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleBlend { Additive, Alpha };
// Cells of the Renderer's built-in sprite sheet.
enum class ParticleSprite { SoftCircle, Star, Spark, Smoke, Count };
// World: particles stay where they were emitted when the emitter moves (exhaust, dust).
// Local: they move with the emitter.
enum class SimulationSpace { World, Local };

struct ColorKey {
  float t = 0;  // 0 at birth, 1 at death
  glm::vec4 color{1.0f};
};
struct FloatKey {
  float t = 0;
  float value = 1;
};
struct Burst {
  float time = 0;  // seconds after play
  int count = 10;
};

struct ParticleSettings {
  // Length of one cycle; a looping system starts the next cycle (and its bursts) after it.
  float duration = 1.0f;
  bool looping = true;
  bool playOnEnable = true;
  // Start values, each drawn uniformly from [x, y].
  glm::vec2 lifetime{1.0f, 1.0f};
  glm::vec2 speed{1.0f, 1.0f};
  glm::vec2 size{0.2f, 0.2f};
  glm::vec2 rotation{0.0f, 0.0f};         // degrees
  glm::vec2 angularVelocity{0.0f, 0.0f};  // degrees per second
  glm::vec4 startColor{1.0f};
  // A second colour: each particle starts at a random mix of startColor and this.
  glm::vec4 startColorAlt{1.0f};
  bool randomColorBetween = false;
  // Multiplied with the start values over the particle's life (empty: constant 1).
  std::vector<ColorKey> colorOverLife;
  std::vector<FloatKey> sizeOverLife;
  // World units per second squared, in world space.
  glm::vec3 gravity{0.0f};
  // Fraction of velocity lost per second.
  float drag = 0.0f;
  // Particles per second while emitting.
  float rate = 10.0f;
  std::vector<Burst> bursts;
  EmitterShape shape = EmitterShape::Point;
  float radius = 0.0f;      // sphere, hemisphere, cone base
  float coneAngle = 25.0f;  // degrees from the axis
  glm::vec3 boxSize{1.0f};  // box
  // Emission axis in the emitter's local space (cone, hemisphere and point shapes).
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  // Point and box shapes: spread directions over the whole sphere instead of along the axis.
  bool randomDirection = false;
  SimulationSpace space = SimulationSpace::World;
  int maxParticles = 1000;
  ParticleBlend blend = ParticleBlend::Additive;
  ParticleSprite sprite = ParticleSprite::SoftCircle;
  // Stretch sparks along their motion.
  bool stretchWithVelocity = false;
  // Runs on real time (menu effects that play while the game is paused).
  bool unscaledTime = false;
};

}  // namespace engine
