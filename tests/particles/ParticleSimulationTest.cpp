/*
 * Checks the particle effects at two levels: a bare simulation stepped by hand, and a component
 * driven by the world's frame loop. Settings go into a simulation, play or the emitting switch
 * starts it, and every step takes a time and an emitter pose; the tests then read back the
 * particles and the playing and alive states. Most settings use equal lower and upper bounds, so
 * that the expected numbers follow from simple arithmetic. The component tests add what the scene
 * brings: time scale, templates and deactivation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/effects/ParticlePresets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using namespace engine;
using content::ParticlePresets;

const glm::mat4 kIdentity(1.0f);

// Steps the simulation in fixed slices with one unchanging pose. Adding 0.5 rounds the step count
// to the nearest whole number; plain truncation could turn a quotient just under 10 into 9 steps
// and shift the expected counts.
void stepFor(ParticleSimulation& sim, float seconds, float dt = 0.02f,
             const glm::mat4& at = glm::mat4(1.0f)) {
  const int n = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < n; ++i) sim.step(dt, at);
}

// One burst at time zero, no steady rate and a fixed lifetime, so the number of particles and
// their time of death are known exactly. The cycle of 0.5 s is shorter than the lifetimes used,
// which separates the end of emission from the end of the effect.
ParticleSettings oneShot(int burst, float lifetime) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.5f;
  s.rate = 0;
  s.bursts = {{0.0f, burst}};
  s.lifetime = {lifetime, lifetime};
  return s;
}

TEST(ParticleSimulationTest, RateEmitsThatManyPerSecondAndLifetimeRemovesThem) {
  ParticleSettings s;
  s.rate = 50;
  s.lifetime = {0.5f, 0.5f};
  ParticleSimulation sim(s);
  sim.play();
  stepFor(sim, 0.2f);
  // 50 per second for 0.2 s gives 10, with one spare for a particle that falls on a step boundary.
  EXPECT_NEAR(static_cast<int>(sim.particleCount()), 10, 1);
  stepFor(sim, 2.0f);
  // Steady state: rate x lifetime alive at once.
  EXPECT_NEAR(static_cast<int>(sim.particleCount()), 25, 2);
}

TEST(ParticleSimulationTest, OneShotBurstLivesOutThenStopsPlaying) {
  ParticleSimulation sim(oneShot(30, 1.0f));
  EXPECT_FALSE(sim.isPlaying());
  EXPECT_FALSE(sim.isAlive());
  sim.play();
  // No particle exists yet, but the burst is still due, so the effect already counts as alive. A
  // caller that waits for the effect to end can therefore check straight after play.
  EXPECT_TRUE(sim.isAlive());
  sim.step(0.02f, kIdentity);
  EXPECT_EQ(sim.particleCount(), 30u);
  // The clock now stands at 0.92 s: past the 0.5 s cycle, short of the 1 s lifetime. The next 0.2
  // s carry it past the last death.
  stepFor(sim, 0.9f);
  EXPECT_TRUE(sim.isPlaying());  // the cycle is over but particles remain
  EXPECT_TRUE(sim.isAlive());
  stepFor(sim, 0.2f);
  EXPECT_EQ(sim.particleCount(), 0u);
  EXPECT_FALSE(sim.isAlive());
  EXPECT_FALSE(sim.isPlaying());
}

TEST(ParticleSimulationTest, StopEndsEmissionButLetsParticlesDieOut) {
  ParticleSettings s;
  s.rate = 100;
  s.lifetime = {1, 1};
  ParticleSimulation sim(s);
  sim.play();
  stepFor(sim, 0.5f);
  const std::size_t before = sim.particleCount();
  sim.stop();
  // An explicit stop ends the playing state at once, while a one-shot that runs out stays playing
  // until its last particle dies. In both cases isAlive follows the particles.
  EXPECT_FALSE(sim.isPlaying());
  EXPECT_TRUE(sim.isAlive());
  sim.step(0.02f, kIdentity);
  EXPECT_LE(sim.particleCount(), before);
  stepFor(sim, 1.1f);
  EXPECT_FALSE(sim.isAlive());
  sim.play();
  stepFor(sim, 0.1f);
  // Passing true drops the living particles immediately instead of letting them age out.
  sim.stop(true);
  EXPECT_EQ(sim.particleCount(), 0u);
}

TEST(ParticleSimulationTest, EmittingSwitchStartsAndPausesEmissionOnly) {
  ParticleSettings s = ParticlePresets::fireworks();
  ParticleSimulation sim(s);
  sim.setEmitting(true);  // switching on starts a stopped system
  EXPECT_TRUE(sim.isPlaying());
  stepFor(sim, 0.5f);
  const std::size_t on = sim.particleCount();
  EXPECT_GT(on, 20u);
  sim.setEmitting(false);
  // Switching emission off is not a stop: the system goes on playing, and only isAlive turns false
  // once the last particle has gone.
  EXPECT_TRUE(sim.isPlaying());
  EXPECT_FALSE(sim.emitting());
  stepFor(sim, 3.0f);
  EXPECT_EQ(sim.particleCount(), 0u);
  EXPECT_FALSE(sim.isAlive());
}

TEST(ParticleSimulationTest, LoopingRestartsBurstsEveryCycle) {
  ParticleSettings s;
  s.looping = true;
  s.duration = 0.5f;
  s.rate = 0;
  s.bursts = {{0.1f, 4}};
  // The long lifetime means that nothing dies during the test, so the count is simply the sum of
  // three bursts of 4.
  s.lifetime = {10, 10};
  ParticleSimulation sim(s);
  sim.play();
  stepFor(sim, 1.2f);  // bursts at 0.1, 0.6 and 1.1
  EXPECT_EQ(sim.particleCount(), 12u);
}

TEST(ParticleSimulationTest, GravityDragAndOverLifeCurvesShapeEachParticle) {
  ParticleSettings s = oneShot(1, 2.0f);
  s.speed = {0, 0};
  s.gravity = {0, -10, 0};
  s.size = {2, 2};
  s.sizeOverLife = {{0, 1}, {1, 0}};
  s.startColor = {1, 0.5f, 0, 1};
  s.colorOverLife = {{0, glm::vec4(1.0f)}, {1, {1, 1, 1, 0}}};
  ParticleSimulation sim(s);
  sim.play();
  stepFor(sim, 1.0f, 0.01f);
  ASSERT_EQ(sim.particleCount(), 1u);
  const Particle& p = sim.particles()[0];
  // Of the 100 steps only 99 act on the particle, which gives -9.9. Its age of 0.99 s in a 2 s
  // life puts both curves near one half: size 2 x 0.505 = 1.01, alpha 0.505. Green stays 0.5
  // because the colour curve multiplies the start colour and does not replace it.
  EXPECT_NEAR(p.velocity.y, -10 * (1.0f - 0.01f), 0.05f);  // born at the end of the first step
  EXPECT_NEAR(p.size, 1.0f, 0.02f);                        // halfway through its life
  EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-4f);
  s.drag = 1.0f;
  ParticleSimulation dragged(s);
  dragged.play();
  stepFor(dragged, 1.0f, 0.01f);
  EXPECT_GT(dragged.particles()[0].velocity.y, p.velocity.y);  // drag slows the fall
}

TEST(ParticleSimulationTest, EmitterPoseMovesWorldSpaceParticlesOnlyAtBirth) {
  ParticleSettings s = oneShot(5, 5.0f);
  // With no start speed a particle stays where it was born, so the positions can be compared
  // exactly.
  s.speed = {0, 0};
  ParticleSimulation sim(s);
  sim.play();
  const glm::mat4 at = glm::translate(glm::mat4(1.0f), {10, 2, 0});
  sim.step(0.02f, at);
  for (const Particle& p : sim.particles()) EXPECT_EQ(p.position, glm::vec3(10, 2, 0));
  sim.step(0.02f, glm::mat4(1.0f));  // the emitter moves on; the smoke stays
  for (const Particle& p : sim.particles()) EXPECT_EQ(p.position, glm::vec3(10, 2, 0));
  s.space = SimulationSpace::Local;
  ParticleSimulation local(s);
  local.play();
  local.step(0.02f, at);
  // In local space the pose is left out of the stored position, so the same emitter offset yields
  // the origin.
  for (const Particle& p : local.particles()) EXPECT_EQ(p.position, glm::vec3(0.0f));
}

TEST(ParticleSimulationTest, CapsParticlesAndIgnoresZeroOrBadSteps) {
  ParticleSettings s = oneShot(500, 1.0f);
  s.maxParticles = 64;
  ParticleSimulation sim(s);
  sim.play();
  // The burst at time zero is already due here, so a rejected step must neither fire it nor move
  // the clock. A NaN added to the clock would stay there and make every later time comparison
  // false.
  sim.step(0.0f, kIdentity);
  sim.step(-1.0f, kIdentity);
  sim.step(std::numeric_limits<float>::quiet_NaN(), kIdentity);
  EXPECT_EQ(sim.particleCount(), 0u);
  EXPECT_FLOAT_EQ(sim.cycleTime(), 0.0f);
  sim.step(0.02f, kIdentity);
  EXPECT_EQ(sim.particleCount(), 64u);
}

TEST(ParticleSimulationTest, AnEnormousRateOrBurstFillsToTheCapAtOnce) {
  // More particles asked for in one step than an int holds, or than the cap allows: the effect
  // fills up to its cap, promptly, and keeps emitting as particles die.
  ParticleSettings s;
  s.rate = 1e12f;
  s.maxParticles = 50;
  s.lifetime = {0.05f, 0.05f};
  ParticleSimulation sim(s);
  sim.play();
  // The rate asks for 1e11 particles in this step, and converting such a float to int is undefined
  // in C++. The count therefore has to be limited before any conversion.
  sim.step(0.1f, kIdentity);
  EXPECT_EQ(sim.particleCount(), 50u);
  // The 0.05 s lifetime is shorter than the step, so the first 50 have all died and the cap has
  // been filled afresh.
  sim.step(0.1f, kIdentity);
  EXPECT_EQ(sim.particleCount(), 50u);
  ParticleSettings b = oneShot(std::numeric_limits<int>::max(), 1.0f);
  b.maxParticles = 10;
  ParticleSimulation burst(b);
  burst.play();
  burst.step(0.02f, kIdentity);
  EXPECT_EQ(burst.particleCount(), 10u);
}

TEST(ParticleSimulationTest, ConeKeepsDirectionsWithinItsAngle) {
  ParticleSettings s = oneShot(200, 1.0f);
  s.shape = EmitterShape::Cone;
  s.coneAngle = 20;
  s.speed = {1, 1};
  ParticleSimulation sim(s);
  sim.play();
  sim.step(0.001f, kIdentity);
  // The cone opens along the emitter's y axis, so the y part of a unit direction is the cosine of
  // its angle from that axis. It must not drop below cos 20°, about 0.94.
  for (const Particle& p : sim.particles())
    EXPECT_GE(glm::normalize(p.velocity).y, std::cos(glm::radians(20.0f)) - 1e-4f);
}

TEST(ParticlePresetsTest, OneShotEffectsDieOutAndEmittersKeepGoing) {
  struct Case {
    const char* name;
    ParticleSettings settings;
    bool endsByItself;
  };
  const Case cases[] = {{"explosion", ParticlePresets::explosion(), true},
                        {"star burst", ParticlePresets::starBurst(), true},
                        {"impact", ParticlePresets::impact(), true},
                        {"fireworks", ParticlePresets::fireworks(), false},
                        {"exhaust", ParticlePresets::exhaust(), false}};
  for (const Case& c : cases) {
    ParticleSimulation sim(c.settings);
    sim.play();
    stepFor(sim, 0.3f);
    EXPECT_GT(sim.particleCount(), 0u) << c.name;
    stepFor(sim, 5.0f);
    EXPECT_EQ(!sim.isAlive(), c.endsByItself) << c.name;
  }
  // Dust emits nothing until the game gives it a rate.
  ParticleSimulation dust(ParticlePresets::dust());
  dust.play();
  stepFor(dust, 1.0f);
  EXPECT_EQ(dust.particleCount(), 0u);
  // The new rate takes hold on a simulation that is already playing, without another play call: 4
  // per second for 1 s gives about 4.
  dust.setRate(4);
  stepFor(dust, 1.0f);
  EXPECT_NEAR(static_cast<int>(dust.particleCount()), 4, 1);
}

TEST(ParticleSystemTest, SimulatesInScaledTimeSoPauseFreezesIt) {
  World world;
  SceneObject& o = world.createObject("StarBlast");
  ParticleSystem& ps = o.addComponent<ParticleSystem>(ParticlePresets::starBurst());
  EXPECT_TRUE(ps.isPlaying());  // plays when enabled
  world.runFrame(0.02f);
  const std::size_t n = ps.simulation().particleCount();
  ASSERT_GT(n, 0u);
  // Taken by value, since the particle storage goes on changing as frames run.
  const glm::vec3 p = ps.simulation().particles()[0].position;
  world.time().setTimeScale(0);
  for (int i = 0; i < 100; ++i) world.runFrame(0.02f);
  EXPECT_EQ(ps.simulation().particles()[0].position, p);
  EXPECT_TRUE(ps.isAlive());
  world.time().setTimeScale(1);
  for (int i = 0; i < 100; ++i) world.runFrame(0.02f);
  EXPECT_FALSE(ps.isAlive());
}

TEST(ParticleSystemTest, UnscaledSystemsRunWhilePaused) {
  World world;
  ParticleSettings s = ParticlePresets::fireworks();
  s.unscaledTime = true;
  ParticleSystem& ps = world.createObject("GarageFireworks").addComponent<ParticleSystem>(s);
  world.time().setTimeScale(0);
  for (int i = 0; i < 10; ++i) world.runFrame(0.02f);
  EXPECT_GT(ps.simulation().particleCount(), 0u);
}

TEST(ParticleSystemTest, CopiesStartEmptyAndDeactivationClearsParticles) {
  World world;
  SceneObject& tpl = world.createTemplate("Barrel");
  ParticleSettings s = ParticlePresets::explosion();
  tpl.addComponent<ParticleSystem>(s);
  SceneObject& barrel = world.instantiate(tpl);
  ParticleSystem* ps = barrel.getComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_FALSE(ps->isPlaying());  // explosions wait to be set off
  EXPECT_EQ(ps->settings().bursts.size(), s.bursts.size());
  ps->play();
  world.runFrame(0.02f);
  EXPECT_GT(ps->simulation().particleCount(), 0u);
  EXPECT_GT(world.system<ParticleRunner>().liveParticles(), 0u);
  // No frame runs before the checks below, so deactivation itself must clear the particles and
  // take the system off the runner's list. The empty list also shows that the template's own
  // component was never on it.
  barrel.setActive(false);
  EXPECT_EQ(ps->simulation().particleCount(), 0u);
  EXPECT_FALSE(ps->isAlive());
  EXPECT_EQ(world.system<ParticleRunner>().systems().size(), 0u);
  barrel.setActive(true);
  // Being shown again does not set the explosion off a second time; it waits for another play
  // call.
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
