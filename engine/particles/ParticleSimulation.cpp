/*
 * Runs one particle effect from its settings, a random generator and the emitter's matrix. step()
 * first ages, moves and removes the existing particles, then walks the emission clock through
 * bursts and rate, and last applies the over-life curves to what is left. New particles pass
 * through spawn(), which enforces the cap and draws the start values. play() must have run before
 * step() emits by itself, whereas emit() works at any time.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

ParticleSimulation::ParticleSimulation(ParticleSettings settings, uint32_t seed)
    : settings_(std::move(settings)), rng_(seed) {}

// Rewinds the emission clock but keeps live particles and the emission switch as they are. The
// sort is needed because step() walks the bursts with a single index and stops at the first one
// not yet due; bursts changed later need another play() to be put in order.
void ParticleSimulation::play() {
  playing_ = true;
  cycleDone_ = false;
  cycleTime_ = 0;
  emitAccumulator_ = 0;
  nextBurst_ = 0;
  std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSimulation::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) particles_.clear();
}

bool ParticleSimulation::isAlive() const {
  return !particles_.empty() || (playing_ && emittingSwitch_ && !cycleDone_);
}

void ParticleSimulation::setEmitting(bool on) {
  emittingSwitch_ = on;
  if (on && !playing_) play();
}

float ParticleSimulation::random01() {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

float ParticleSimulation::random(glm::vec2 range) {
  return range.x + (range.y - range.x) * random01();
}

// A uniform z with a uniform angle around it covers the sphere evenly. The max() keeps rounding
// from passing a negative number to sqrt.
glm::vec3 ParticleSimulation::randomUnitVector() {
  const float z = random01() * 2 - 1;
  const float a = random01() * 2 * glm::pi<float>();
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Keys must be in ascending t, since the first key at or after t ends the search. With keys (0, 1)
// and (0.5, 0), t = 0.25 gives f = 0.5 and the value 0.5; t = 0.8 gives the last value, 0.
float ParticleSimulation::evaluate(const std::vector<FloatKey>& keys, float t) {
  if (keys.empty()) return 1.0f;
  if (t <= keys.front().t) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const float span = keys[i].t - keys[i - 1].t;
      const float f = span > 0 ? (t - keys[i - 1].t) / span : 1.0f;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
    }
  return keys.back().value;
}

glm::vec4 ParticleSimulation::evaluate(const std::vector<ColorKey>& keys, float t) {
  if (keys.empty()) return glm::vec4(1.0f);
  if (t <= keys.front().t) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const float span = keys[i].t - keys[i - 1].t;
      const float f = span > 0 ? (t - keys[i - 1].t) / span : 1.0f;
      return glm::mix(keys[i - 1].color, keys[i].color, f);
    }
  return keys.back().color;
}

void ParticleSimulation::spawn(const glm::mat4& emitterToWorld) {
  if (static_cast<int>(particles_.size()) >= std::max(0, settings_.maxParticles)) return;
  const ParticleSettings& s = settings_;
  glm::vec3 axis = glm::length(s.direction) > 0 ? glm::normalize(s.direction) : glm::vec3(0, 1, 0);
  glm::vec3 pos(0.0f), dir = axis;
  switch (s.shape) {
    case EmitterShape::Point:
      dir = s.randomDirection ? randomUnitVector() : axis;
      break;
    case EmitterShape::Sphere: {
      dir = randomUnitVector();
      // Volume grows with the cube of the radius, so the cube root spreads positions evenly
      // instead of crowding the centre: a draw of 0.125 lands at half the radius.
      pos = dir * s.radius * std::cbrt(random01());
      break;
    }
    case EmitterShape::Hemisphere: {
      dir = randomUnitVector();
      // Mirroring the wrong half keeps the distribution even without drawing again.
      if (glm::dot(dir, axis) < 0) dir = -dir;
      pos = dir * s.radius * std::cbrt(random01());
      break;
    }
    case EmitterShape::Cone: {
      // Uniform over the cap of directions within coneAngle of the axis.
      const float cosMax = std::cos(glm::radians(std::clamp(s.coneAngle, 0.0f, 180.0f)));
      // Equal steps in cosine cover equal areas of the cap. For a coneAngle of 60, cosMax is 0.5
      // and cosT is spread evenly between 0.5 and 1.
      const float cosT = 1 - random01() * (1 - cosMax);
      const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
      const float phi = random01() * 2 * glm::pi<float>();
      // The helper must not be parallel to the axis, or the cross product would vanish and
      // normalize would divide by zero; x takes over when the axis is nearly vertical.
      const glm::vec3 helper = std::fabs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
      const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
      const glm::vec3 v = glm::cross(axis, u);
      const glm::vec3 radial = u * std::cos(phi) + v * std::sin(phi);
      dir = axis * cosT + radial * sinT;
      // The square root makes the base disc evenly filled, as area grows with the radius squared.
      pos = radial * s.radius * std::sqrt(random01());
      break;
    }
    case EmitterShape::Box:
      pos = (glm::vec3(random01(), random01(), random01()) - 0.5f) * s.boxSize;
      dir = s.randomDirection ? randomUnitVector() : axis;
      break;
  }
  Particle p;
  const float speed = random(s.speed);
  if (s.space == SimulationSpace::World) {
    p.position = glm::vec3(emitterToWorld * glm::vec4(pos, 1.0f));
    // The 3x3 part leaves out translation, and normalizing removes the emitter's scale, so speed
    // stays in world units per second. A matrix that flattens the direction to zero falls back to
    // the local one.
    const glm::vec3 wdir = glm::mat3(emitterToWorld) * dir;
    p.velocity = (glm::length(wdir) > 0 ? glm::normalize(wdir) : dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  // The floor keeps the division by lifetime in step() away from zero.
  p.lifetime = std::max(1e-3f, random(s.lifetime));
  p.startSize = random(s.size);
  p.rotation = random(s.rotation);
  p.angularVelocity = random(s.angularVelocity);
  p.startColor =
      s.randomColorBetween ? glm::mix(s.startColor, s.startColorAlt, random01()) : s.startColor;
  p.size = p.startSize * evaluate(s.sizeOverLife, 0.0f);
  p.color = p.startColor * evaluate(s.colorOverLife, 0.0f);
  particles_.push_back(p);
}

void ParticleSimulation::emit(int count, const glm::mat4& emitterToWorld) {
  // Only as many as the cap leaves room for: a huge count must not spin here.
  const int room = std::max(0, settings_.maxParticles) - static_cast<int>(particles_.size());
  // The room is negative when maxParticles was lowered below the live count; the loop then does
  // not run.
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) spawn(emitterToWorld);
}

void ParticleSimulation::step(float dt, const glm::mat4& emitterToWorld) {
  if (!(dt > 0)) return;  // paused (time scale 0) or a bad step: everything holds still
  const ParticleSettings& s = settings_;

  // Age and move what is already there.
  glm::vec3 gravity = s.gravity;
  // Local particles move in emitter space, so world gravity is brought there, with the emitter's
  // rotation and scale undone.
  if (s.space == SimulationSpace::Local)
    gravity = glm::inverse(glm::mat3(emitterToWorld)) * gravity;
  // Clamped at zero so that strong drag stops a particle rather than reversing it: drag 20 with dt
  // 0.1 would otherwise give a factor of -1.
  const float keep = std::max(0.0f, 1.0f - s.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  // Emit: bursts due in this step, then the rate. New particles start at the end of the step.
  if (playing_ && !cycleDone_) {
    float remaining = dt;
    const float duration = std::max(1e-3f, s.duration);
    while (remaining > 0 && !cycleDone_) {
      // Each slice ends at the cycle's end at the latest, so a long step still runs every cycle it
      // crosses. With duration 1, cycleTime_ 0.9 and dt 0.25, the slices are 0.1 and 0.15.
      const float slice = std::min(remaining, duration - cycleTime_);
      cycleTime_ += slice;
      remaining -= slice;
      while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time <= cycleTime_) {
        if (emittingSwitch_) emit(s.bursts[nextBurst_].count, emitterToWorld);
        // Advances even while the switch is off, so bursts missed in that time are skipped, not
        // saved up.
        ++nextBurst_;
      }
      if (emittingSwitch_) {
        // The fraction carries over between steps. At rate 10 and dt 0.016 each step adds 0.16;
        // the seventh reaches 1.12, emits one particle and keeps 0.12.
        emitAccumulator_ += std::max(0.0f, s.rate) * slice;
        // Whole particles due, kept within int range: what the cap has no room for is dropped.
        const float due = std::floor(emitAccumulator_);
        emitAccumulator_ -= due;
        emit(static_cast<int>(std::min(due, static_cast<float>(std::max(0, s.maxParticles)))),
             emitterToWorld);
      }
      if (cycleTime_ >= duration) {
        if (s.looping) {
          cycleTime_ = 0;
          nextBurst_ = 0;
          // A burst at time 0 of the next cycle fires at the start of that cycle.
          while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time <= 0) {
            if (emittingSwitch_) emit(s.bursts[nextBurst_].count, emitterToWorld);
            ++nextBurst_;
          }
        } else {
          cycleDone_ = true;
        }
      }
    }
  }

  for (Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = p.startSize * evaluate(s.sizeOverLife, t);
    p.color = p.startColor * evaluate(s.colorOverLife, t);
  }
  // A finished cycle still counts as playing until its last particle is gone.
  if (playing_ && cycleDone_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
