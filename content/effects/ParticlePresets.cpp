/*
 * Each function fills a fresh ParticleSettings and returns it by value, so a caller can adjust its
 * copy without touching other users of the preset. Fields not set here keep the defaults of
 * ParticleSettings. One-shot effects use bursts with a rate of 0, while continuous ones loop and
 * emit by rate. The particle cap has to stay above what can be alive at once, roughly the rate
 * times the longest lifetime, or the sum of the bursts.
 */
#include "content/effects/ParticlePresets.h"

namespace content {

using namespace engine;

// The last particles leave at 0.08 and can live 1.1 seconds, so the effect is visible until about
// 1.18, well past its duration of 0.6. Removing its object at 0.6 would cut it short.
ParticleSettings ParticlePresets::explosion() {
  ParticleSettings s;
  s.duration = 0.6f;
  s.looping = false;
  s.playOnEnable = false;
  s.rate = 0;
  // The two bursts make 85 particles, well under the cap of 200.
  s.bursts = {{0.0f, 60}, {0.08f, 25}};
  s.shape = EmitterShape::Sphere;
  s.radius = 0.4f;
  s.lifetime = {0.45f, 1.1f};
  s.speed = {2.5f, 9.0f};
  s.size = {0.7f, 1.6f};
  s.rotation = {0, 360};
  s.angularVelocity = {-90, 90};
  s.gravity = {0, 2.0f, 0};  // hot gas rises
  s.drag = 2.6f;
  s.startColor = {1.0f, 0.95f, 0.7f, 1.0f};
  s.startColorAlt = {1.0f, 0.6f, 0.2f, 1.0f};
  s.randomColorBetween = true;
  s.colorOverLife = {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                     {0.25f, {1.0f, 0.55f, 0.15f, 0.9f}},
                     {0.6f, {0.55f, 0.15f, 0.05f, 0.5f}},
                     {1.0f, {0.1f, 0.05f, 0.05f, 0.0f}}};
  s.sizeOverLife = {{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 1.5f}};
  // Additive blending can only brighten what lies behind, so the dark last colours read as fading
  // out rather than as black smoke.
  s.blend = ParticleBlend::Additive;
  s.sprite = ParticleSprite::Smoke;
  s.maxParticles = 200;
  return s;
}

// Plays once with 28 stars, each living up to 0.95 seconds. Whether it starts by itself is left to
// the default, so a user who depends on that sets playOnEnable.
ParticleSettings ParticlePresets::starBurst() {
  ParticleSettings s;
  s.duration = 0.3f;
  s.looping = false;
  s.rate = 0;
  s.bursts = {{0.0f, 28}};
  s.shape = EmitterShape::Sphere;
  s.radius = 0.2f;
  s.lifetime = {0.5f, 0.95f};
  s.speed = {2.0f, 5.0f};
  s.size = {0.25f, 0.5f};
  s.rotation = {0, 360};
  s.angularVelocity = {-360, 360};
  s.gravity = {0, -4.0f, 0};
  s.drag = 1.5f;
  s.startColor = {1.0f, 0.9f, 0.3f, 1.0f};
  s.startColorAlt = {1.0f, 1.0f, 0.85f, 1.0f};
  s.randomColorBetween = true;
  s.colorOverLife = {{0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, {1, 1, 1, 0}}};
  s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}};
  s.blend = ParticleBlend::Additive;
  s.sprite = ParticleSprite::Star;
  s.maxParticles = 64;
  return s;
}

ParticleSettings ParticlePresets::fireworks(glm::vec4 color) {
  // A fountain of coloured sparks: bright enough to read against the daylight sky, so the
  // sparks are drawn in their own colour (not added to the sky) with a white-hot core.
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  // At 110 a second and at most 1.7 seconds of life, about 187 sparks are alive, so the cap of 400
  // leaves room for a higher rate.
  s.rate = 110;
  s.shape = EmitterShape::Cone;
  s.coneAngle = 12;
  s.radius = 0.12f;
  s.lifetime = {1.0f, 1.7f};
  s.speed = {9.0f, 14.0f};
  s.size = {0.3f, 0.5f};
  s.gravity = {0, -9.81f, 0};
  s.drag = 0.45f;
  s.startColor = color;
  // Seven tenths of the way to white: the default (1, 0.35, 0.2) becomes about (1, 0.81, 0.76).
  // Each spark starts somewhere between the two colours.
  s.startColorAlt = glm::mix(color, glm::vec4(1.0f), 0.7f);
  s.randomColorBetween = true;
  s.colorOverLife = {{0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, {1, 1, 1, 0}}};
  s.sizeOverLife = {{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.3f}};
  s.blend = ParticleBlend::Alpha;
  s.sprite = ParticleSprite::Spark;
  s.stretchWithVelocity = true;
  s.maxParticles = 400;
  return s;
}

// Silent until the user sets a rate. With lifetimes up to 1.9 seconds the cap of 120 is reached at
// about 63 particles a second; beyond that a higher rate may add nothing.
ParticleSettings ParticlePresets::dust() {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.rate = 0;
  s.shape = EmitterShape::Hemisphere;
  s.radius = 0.3f;
  s.lifetime = {1.0f, 1.9f};
  s.speed = {0.4f, 1.4f};
  s.size = {0.4f, 0.8f};
  s.rotation = {0, 360};
  s.angularVelocity = {-40, 40};
  s.gravity = {0, 0.25f, 0};
  s.drag = 1.2f;
  s.startColor = {0.78f, 0.68f, 0.52f, 0.55f};
  // Starting at zero alpha lets each puff fade in over the first 15% of its life instead of
  // popping into view.
  s.colorOverLife = {{0.0f, {1, 1, 1, 0}}, {0.15f, glm::vec4(1.0f)}, {1.0f, {1, 1, 1, 0}}};
  s.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 2.4f}};
  s.blend = ParticleBlend::Alpha;
  s.sprite = ParticleSprite::Smoke;
  s.maxParticles = 120;
  return s;
}

// Runs at a steady 28 a second, about 31 puffs alive at most, under the cap of 80.
ParticleSettings ParticlePresets::exhaust() {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = true;
  s.rate = 28;
  s.shape = EmitterShape::Cone;
  s.coneAngle = 16;
  s.radius = 0.03f;
  s.lifetime = {0.6f, 1.1f};
  s.speed = {0.6f, 1.3f};
  s.size = {0.1f, 0.18f};
  s.rotation = {0, 360};
  s.angularVelocity = {-60, 60};
  s.gravity = {0, 0.7f, 0};
  s.drag = 1.6f;
  s.startColor = {0.55f, 0.55f, 0.58f, 0.5f};
  s.colorOverLife = {{0.0f, glm::vec4(1.0f)}, {1.0f, {1.2f, 1.2f, 1.2f, 0.0f}}};
  // Puffs leave the pipe at 0.1 to 0.18 and end four times as large, 0.4 to 0.72, while their
  // alpha falls to zero.
  s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 4.0f}};
  s.blend = ParticleBlend::Alpha;
  s.sprite = ParticleSprite::Smoke;
  s.maxParticles = 80;
  return s;
}

// Does not play on enable, so the user starts it at each hit. The cap of 40 is twice the burst of
// 20, which leaves room for a second hit while the first sparks still fly.
ParticleSettings ParticlePresets::impact() {
  ParticleSettings s;
  s.duration = 0.2f;
  s.looping = false;
  s.playOnEnable = false;
  s.rate = 0;
  s.bursts = {{0.0f, 20}};
  s.shape = EmitterShape::Cone;
  s.coneAngle = 65;
  s.lifetime = {0.2f, 0.5f};
  s.speed = {3.0f, 7.5f};
  s.size = {0.06f, 0.12f};
  s.gravity = {0, -9.81f, 0};
  s.startColor = {1.0f, 0.85f, 0.45f, 1.0f};
  s.colorOverLife = {{0.0f, glm::vec4(1.0f)}, {1.0f, {1.0f, 0.4f, 0.1f, 0.0f}}};
  s.blend = ParticleBlend::Additive;
  s.sprite = ParticleSprite::Spark;
  s.stretchWithVelocity = true;
  s.maxParticles = 40;
  return s;
}

}  // namespace content
