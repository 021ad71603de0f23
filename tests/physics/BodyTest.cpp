// Rigid bodies through the frame loop: settling, plane locks, the drag law, torques, the spin
// limit, explosions and the sync between bodies and transforms.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/CylinderCollider.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

TEST(RigidBody, BoxDroppedOnTheGroundSettlesRestingOnItsFace) {
  World world;
  makeGround(world);
  SceneObject& box = makeBox(world, "Box", {0, 3, 0});
  auto& log = box.addComponent<ContactLog>();
  runFrames(world, 200);

  auto& body = *box.getComponent<RigidBody>();
  // The cube is 1 m wide, so its centre rests half a metre above the ground, which also makes the
  // fall 3 - 0.5 = 2.5 m.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 0.01f);
  EXPECT_LT(glm::length(body.velocity()), 0.01f);
  EXPECT_LT(glm::length(body.angularVelocity()), 0.01f);
  // The absolute value accepts a box lying upside down, which is still flat, but not one balanced
  // on an edge.
  EXPECT_GT(std::abs(glm::dot(box.transform().up(), glm::vec3(0, 1, 0))), 0.999f);
  // One touch-down, seen from the box: the ground pushes up, the impact speed is that of a
  // 2.5 m fall.
  ASSERT_EQ(log.count("hit:Ground"), 1);
  const Collision& c = log.collisions.front();
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
  // The ground has a collider but no body, so handlers must expect a null rigidbody here.
  EXPECT_EQ(c.rigidbody, nullptr);
  // About 7 m/s, and positive although the box falls: the velocity is that of the other object as
  // seen from the box.
  EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.5f), 0.3f);
}

TEST(RigidBody, BodyFrozenToThePlaneStaysInItWhateverHitsIt) {
  World world;
  // A ramp turned in 3D, as the level table turns obstacles, so contacts push along z too.
  SceneObject& ramp = world.createObject("Ramp");
  ramp.transform().setPosition({0, 0, 0});
  ramp.transform().setEulerAngles({20, 30, 15});
  ramp.addComponent<BoxCollider>(glm::vec3(10, 1, 10));
  RigidBody::Settings s;
  s.constraints = RigidBodyConstraints::FreezePositionZ | RigidBodyConstraints::FreezeRotationX |
                  RigidBodyConstraints::FreezeRotationY;
  SceneObject& box = makeBox(world, "Box", {0.3f, 3, 0.25f}, s);
  auto& body = *box.getComponent<RigidBody>();
  runFrames(world, 1);
  // The torques about x and y and the motion along z all aim at frozen axes, so every way of
  // setting a body in motion must respect the locks, not just the contacts.
  body.addTorque({5, -7, 3}, ForceMode::Impulse);
  body.addForce({2, 0, 9}, ForceMode::Impulse);
  body.setVelocity({1, 0, 4});
  body.setAngularVelocity({3, 3, 1});
  for (int i = 0; i < 150; ++i) {
    world.runFrame(kStep);
    // Compared exactly, because even a tiny drift per step would add up over a long ride. Zero x
    // and y parts of the quaternion mean that the box has turned about z only.
    ASSERT_EQ(box.transform().position().z, 0.25f) << "frame " << i;
    const glm::quat q = box.transform().rotation();
    ASSERT_NEAR(q.x, 0.0f, 1e-6f);
    ASSERT_NEAR(q.y, 0.0f, 1e-6f);
  }
  EXPECT_LT(box.transform().position().y, 2.5f);  // it did fall and tumble in the plane

  // Clearing the constraints frees the axes again.
  body.setConstraints(RigidBodyConstraints::None);
  // 5 m/s over five steps of 0.02 s is up to 0.5 m, which takes z from 0.25 well past the 0.3
  // checked below.
  body.addForce({0, 0, 5}, ForceMode::VelocityChange);
  runFrames(world, 5);
  EXPECT_GT(box.transform().position().z, 0.3f);
}

TEST(RigidBody, DragFollowsTheLinearLawAndNeverReverses) {
  struct Case {
    float drag;
    float expected;
  };
  // Each step multiplies the speed by 1 - drag x step, held at zero. Drag 10 gives 10 x (1 - 0.2)
  // = 8. Drag 100 would give a factor of -1 and throw the body backwards, so the factor must be
  // clamped.
  for (const Case& c : {Case{0.0f, 10.0f}, Case{10.0f, 8.0f}, Case{100.0f, 0.0f}}) {
    World world;
    RigidBody::Settings s = weightless();
    s.drag = c.drag;
    SceneObject& box = makeBox(world, "Box", {0, 0, 0}, s);
    auto& body = *box.getComponent<RigidBody>();
    runFrames(world, 1);
    body.setVelocity({10, 0, 0});
    runFrames(world, 1);
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << "drag " << c.drag;
  }
}

TEST(RigidBody, ImpulseTorqueActsAtOnceAndForceTorqueIsScaledByTheStep) {
  World world;
  SceneObject& a = makeBox(world, "A", {0, 0, 0}, weightless(2.0f));
  SceneObject& b = makeBox(world, "B", {5, 0, 0}, weightless(2.0f));
  auto& impulse = *a.getComponent<RigidBody>();
  auto& force = *b.getComponent<RigidBody>();
  runFrames(world, 1);
  // A 1 m cube of 2 kg: I = m (1 + 1) / 12 about each axis.
  const float inertia = 2.0f * 2.0f / 12.0f;
  EXPECT_NEAR(impulse.inertiaTensor().z, inertia, 1e-4f);

  impulse.addTorque({0, 0, -3}, ForceMode::Impulse);
  // The inertia is 1/3, so the impulse gives -9 rad/s immediately. The same torque as a force
  // waits for the step and then gives only -9 x 0.02 = -0.18.
  EXPECT_NEAR(impulse.angularVelocity().z, -3 / inertia, 1e-4f);  // before any step
  force.addTorque({0, 0, -3}, ForceMode::Force);
  EXPECT_EQ(force.angularVelocity().z, 0.0f);
  runFrames(world, 1);
  EXPECT_NEAR(impulse.angularVelocity().z, -3 / inertia, 1e-4f);
  EXPECT_NEAR(force.angularVelocity().z, -3 * kStep / inertia, 1e-4f);
  // A force lasts one step only.
  runFrames(world, 1);
  // The second frame must leave the value unchanged. A torque that was not cleared after its step
  // would have doubled it.
  EXPECT_NEAR(force.angularVelocity().z, -3 * kStep / inertia, 1e-4f);
}

TEST(RigidBody, MaximumAngularVelocityClampsASpunWheel) {
  World world;
  SceneObject& wheel = world.createObject("Wheel");
  wheel.addComponent<CylinderCollider>(0.35f, 0.2f);
  RigidBody::Settings s;
  s.useGravity = false;
  auto& body = wheel.addComponent<RigidBody>(s);
  EXPECT_EQ(body.maxAngularVelocity(), 7.0f);
  runFrames(world, 1);
  // Repeated impulses keep pushing against the limit, so the clamp has to hold on every step and
  // not just after the first push.
  for (int i = 0; i < 10; ++i) {
    body.addTorque({0, 0, -25}, ForceMode::Impulse);
    runFrames(world, 1);
  }
  EXPECT_NEAR(body.angularVelocity().z, -7.0f, 1e-4f);
  // The length is checked too, so that no spin hides on the other axes.
  EXPECT_NEAR(glm::length(body.angularVelocity()), 7.0f, 1e-4f);

  // Raising the limit adds no spin by itself; the wheel needs further torque to reach the new
  // maximum.
  body.setMaxAngularVelocity(25.0f);
  for (int i = 0; i < 10; ++i) {
    body.addTorque({0, 0, -25}, ForceMode::Impulse);
    runFrames(world, 1);
  }
  EXPECT_NEAR(body.angularVelocity().z, -25.0f, 1e-3f);
}

TEST(RigidBody, ExplosionForceFallsOffLinearlyToNothingAtTheRadius) {
  struct Case {
    float distanceFraction;
    float strength;  // fraction of the full force
  };
  const float force = 40.0f;
  const float radius = 10.0f;
  const float mass = 2.0f;
  for (ForceMode mode : {ForceMode::Impulse, ForceMode::Force}) {
    // The strength is 1 - distance / radius, held at zero beyond the radius so that a far body is
    // not pulled in. The first case stays slightly off the centre, where the push would have no
    // direction.
    for (const Case& c :
         {Case{0.001f, 0.999f}, Case{0.5f, 0.5f}, Case{1.0f, 0.0f}, Case{1.5f, 0.0f}}) {
      World world;
      const glm::vec3 centre(1, 2, 0);
      const glm::vec3 direction = glm::normalize(glm::vec3(3, 4, 0));
      SceneObject& box = makeBox(world, "Box", centre + direction * (c.distanceFraction * radius),
                                 weightless(mass));
      auto& body = *box.getComponent<RigidBody>();
      runFrames(world, 1);
      body.addExplosionForce(force, centre, radius, 0.0f, mode);
      runFrames(world, 1);
      // An impulse acts in full while a force is multiplied by the step. At half the radius the
      // impulse gives 40 x 0.5 / 2 = 10 m/s, split 6 and 8 along x and y; the force gives a
      // fiftieth of that.
      const float dt = mode == ForceMode::Force ? kStep : 1.0f;
      const glm::vec3 expected = direction * (force * c.strength / mass * dt);
      EXPECT_NEAR(body.velocity().x, expected.x, 1e-3f) << c.distanceFraction;
      EXPECT_NEAR(body.velocity().y, expected.y, 1e-3f) << c.distanceFraction;
      EXPECT_EQ(body.velocity().z, 0.0f);
    }
  }
}

TEST(RigidBody, MovingADynamicBodysTransformTeleportsItKeepingItsVelocity) {
  World world;
  SceneObject& box = makeBox(world, "Box", {0, 0, 0}, weightless());
  auto& body = *box.getComponent<RigidBody>();
  runFrames(world, 1);
  body.setVelocity({1, 0, 0});
  runFrames(world, 1);
  EXPECT_NEAR(box.transform().position().x, 0.02f, 1e-5f);

  // The jump must not be read as motion, since 10 m in one step would mean about 500 m/s. The body
  // goes on from the new place with its old 1 m/s, hence 10.02.
  box.transform().setPosition({10, 5, 0});
  runFrames(world, 1);
  EXPECT_NEAR(box.transform().position().x, 10.02f, 1e-5f);
  EXPECT_NEAR(box.transform().position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);

  // Moving a parent moves the body along (the respawn moves the bike's root).
  SceneObject& root = world.createObject("Root");
  // The root is still at the origin, so attaching the box does not shift it. The later lift of 100
  // then adds to its height of 5.
  box.transform().setParent(&root.transform());
  runFrames(world, 1);
  root.transform().setPosition({0, 100, 0});
  runFrames(world, 1);
  EXPECT_NEAR(box.transform().position().y, 105.0f, 1e-3f);
}

TEST(RigidBody, KinematicBodyFollowsItsTransformAndPushesWhatItMeets) {
  World world;
  RigidBody::Settings k;
  k.isKinematic = true;
  SceneObject& pusher = makeBox(world, "Pusher", {-2, 0, 0}, k);
  SceneObject& box = makeBox(world, "Box", {0, 0, 0}, weightless());
  auto& log = box.addComponent<ContactLog>();
  runFrames(world, 1);
  for (int i = 0; i < 50; ++i) {
    // Computed from the index rather than added up, so rounding does not accumulate on the way
    // from -2 to 0.5. The pace is 0.05 m per step, or 2.5 m/s.
    pusher.transform().setPosition({-2 + 0.05f * static_cast<float>(i + 1), 0, 0});
    runFrames(world, 1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-5f);  // never moved by the contact
  EXPECT_GT(box.transform().position().x, 1.0f);
  // Nobody sets a velocity on the pusher, so the speed that it passes on must come from the change
  // of its transform between steps.
  EXPECT_GT(box.getComponent<RigidBody>()->velocity().x, 0.5f);
  // The push lasts for many frames, yet only the first touch is reported as a hit.
  EXPECT_EQ(log.count("hit:Pusher"), 1);
}

TEST(RigidBody, SwitchingKinematicOffLetsTheBodyFallWithTheMotionItHad) {
  World world;
  RigidBody::Settings k;
  k.isKinematic = true;
  SceneObject& limb = makeBox(world, "Limb", {0, 10, 0}, k);
  auto& body = *limb.getComponent<RigidBody>();
  runFrames(world, 10);
  EXPECT_EQ(limb.transform().position().y, 10.0f);
  // The body is made dynamic before it gets its velocity, so that the speed belongs to a body that
  // the simulation moves.
  body.setKinematic(false);
  body.setVelocity({3, 0, 0});
  runFrames(world, 25);
  // 25 steps are 0.5 s, in which the limb falls about 1.23 m and travels 3 x 0.5 = 1.5 m sideways.
  EXPECT_NEAR(limb.transform().position().y, 10.0f - 0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_NEAR(limb.transform().position().x, 1.5f, 0.01f);
}

TEST(RigidBody, KinematicJumpingFarDoesNotKickWhatItLandsBeside) {
  World world;
  RigidBody::Settings k;
  k.isKinematic = true;
  SceneObject& fragment = makeBox(world, "Fragment", {-20, 0, 0}, k);
  SceneObject& box = makeBox(world, "Box", {1.0f, 0, 0}, weightless());
  runFrames(world, 2);
  // Taken as motion, this jump of 20 m in one step would be about 1000 m/s, and the box would be
  // shot away. The overlap is only 0.02 m, so a gentle push apart is enough.
  fragment.transform().setPosition({0.02f, 0, 0});  // overlaps the box by a hair
  runFrames(world, 5);
  EXPECT_LT(glm::length(box.getComponent<RigidBody>()->velocity()), 2.0f);
}

TEST(RigidBody, ContinuousCollisionStopsAFastBallAtAThinPlank) {
  for (bool sweep : {false, true}) {
    World world;
    SceneObject& plank = world.createObject("Plank");
    plank.transform().setPosition({5, 0, 0});
    plank.addComponent<BoxCollider>(glm::vec3(0.05f, 4, 4));
    RigidBody::Settings s = weightless();
    s.continuousCollision = sweep;
    SceneObject& ball = makeBall(world, "Ball", {0, 0, 0}, s, 0.1f);
    runFrames(world, 1);
    // Without the sweep the ball is tested only near x = 3 and then x = 6, and never touches the
    // 0.05 m plank at 5 in between.
    ball.getComponent<RigidBody>()->setVelocity({150, 0, 0});  // 3 m per step
    runFrames(world, 10);
    if (sweep)
      EXPECT_LT(ball.transform().position().x, 5.0f);
    else
      EXPECT_GT(ball.transform().position().x, 5.0f);  // why the option exists
  }
}
