#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PropsScene.h"
#include "bike/BreakBike.h"
#include "props/AddExplosionForce.h"
#include "props/Barrel_Finish.h"

namespace props_test {
namespace {

// A barrel carries two boxes, one solid and one trigger, so triggers are skipped and the first
// solid box gives the answer. A missing solid box reads the same as a disabled one.
bool solidBoxEnabled(SceneObject& b) {
  for (BoxCollider* c : b.getComponents<BoxCollider>())
    if (!c->isTrigger()) return c->enabled();
  return false;
}

// Relies on the child order that barrel() builds: fragments, then the flash, then the intact
// model. With 3 fragments there are 5 children, so indices 0 to 2 must be active, index 3 is
// ignored and index 4 must be off. Writing i + 2 < size keeps the unsigned count from wrapping
// when there are fewer than two children, but back() still needs at least one. A half-done swap
// gives false.
bool showsFragments(SceneObject& b) {
  const auto& kids = b.transform().children();
  bool all = true;
  for (std::size_t i = 0; i + 2 < kids.size(); ++i) all = all && kids[i]->gameObject().activeSelf();
  return all && !kids.back()->gameObject().activeSelf();
}

TEST_F(PropsScene, ATouchWhileRidingBlowsTheBarrelAndCrashesTheRiderAtTheFrameEnd) {
  SceneObject& b = barrel("BlastBarrel", {10, 0.6f, 0});
  // The bike stands at x 8.5, left of the barrel at x 10, so a push away from the blast shows up
  // as a negative x velocity.
  RigidBody& bike = liveBike({8.5f, 1.0f, 0});
  Collider& rider = toucher("Rider", "BodyTrigger");
  frames(1);
  auto& blast = *b.getComponent<BarrelBlast>();
  EXPECT_FALSE(showsFragments(b));
  EXPECT_TRUE(solidBoxEnabled(b));

  // Starts as true so that the later check for false also proves that the queued work ran.
  bool crashInsideTheContact = true;
  inFrame([&] {
    // The handler is called directly because toucher() parks its collider at y -50, far from the
    // barrel.
    blast.onTriggerEnter(rider);
    crashInsideTheContact = MotorcycleController::crash;
  });
  EXPECT_FALSE(crashInsideTheContact);       // the contact itself does not crash
  EXPECT_TRUE(MotorcycleController::crash);  // the frame's end does: the bike sees it next frame
  EXPECT_TRUE(blast.bExploded);
  EXPECT_TRUE(showsFragments(b));
  EXPECT_FALSE(solidBoxEnabled(b));
  EXPECT_TRUE(blast.explosion->isPlaying());
  EXPECT_TRUE(blast.sound->isPlaying());
  EXPECT_EQ(BreakBike::explosionPosition, glm::vec3(10, 0.6f, 0));
  frames(2);
  // The bike was flung away from the barrel, fragments fly.
  EXPECT_LT(bike.velocity().x, -1.0f);
  for (Transform* piece : blast.tBarrelPieces)
    EXPECT_FALSE(piece->gameObject().getComponent<RigidBody>()->isKinematic());
}

// The rider's hips, as the live bike's controller knows them (the controller itself stays off).
RigidBody& riderHips(World& world, glm::vec3 at) {
  // liveBike() must have run first: the lookup is by name and its result is used without a null
  // check.
  SceneObject* bike = world.find("TheBike(Clone)");
  SceneObject& hips = world.createObject("Hips", bike);
  hips.transform().setPosition(at);
  RigidBody::Settings s;
  // Without gravity the hips keep a velocity of exactly zero until something pushes them, which
  // lets a test compare with ==.
  s.useGravity = false;
  auto& rb = hips.addComponent<RigidBody>(s);
  hips.addComponent<BoxCollider>(glm::vec3(0.3f));
  auto& controller = bike->addComponent<MotorcycleController>();
  controller.setEnabled(false);
  controller.hips = &rb;
  return rb;
}

// Counts frames: the contact happens in the first, the bike moves in the second while the hips are
// still at rest, and the hips move in the third.
TEST_F(PropsScene, TheRiderIsFlungAFrameAfterTheBike) {
  SceneObject& b = barrel("BlastBarrel", {10, 0.6f, 0});
  RigidBody& bike = liveBike({8.5f, 1.0f, 0});
  RigidBody& hips = riderHips(world, {8.0f, 2.0f, 0});
  Collider& rider = toucher("Rider", "BodyTrigger");
  frames(1);
  auto& blast = *b.getComponent<BarrelBlast>();
  inFrame([&] { blast.onTriggerEnter(rider); });
  frames(1);  // the bike's push acted in this frame's step; the hips' comes at its end
  EXPECT_LT(bike.velocity().x, -1.0f);
  EXPECT_EQ(hips.velocity(), glm::vec3(0.0f));
  frames(1);
  EXPECT_LT(hips.velocity().x, -1.0f);
}

// Exactly one of the two bodies may move in each case: a collider on layer 8 sends the push to the
// bike, layers 9 and 0 send it to the rider's hips.
TEST_F(PropsScene, AfterTheCrashTheBarrelPushesWhateverTouchedIt) {
  struct Case {
    int layer;  // of the collider that came in
    bool bikePushed;
  };
  for (Case c : {Case{8, true}, Case{9, false}, Case{0, false}}) {
    SCOPED_TRACE(c.layer);
    SceneObject& b = barrel("BlastBarrel", {10, 0.6f, 0});
    RigidBody& bike = liveBike({8.5f, 1.0f, 0});
    RigidBody& hips = riderHips(world, {8.0f, 2.0f, 0});
    Collider& part = toucher("BikeWheel", "Untagged", c.layer);
    frames(1);
    // Set after the settling frame, so the barrel meets a crash that has already happened; the
    // separate crash flag, the request, must stay false.
    MotorcycleController::crashed = true;
    auto& blast = *b.getComponent<BarrelBlast>();
    inFrame([&] { blast.onTriggerEnter(part); });
    // Long enough for the hips' push too, which comes a frame after the bike's.
    frames(3);
    EXPECT_EQ(bike.velocity().x < -1.0f, c.bikePushed);
    EXPECT_EQ(hips.velocity().x < -1.0f, !c.bikePushed);
    EXPECT_FALSE(MotorcycleController::crash);  // no crash request from here any more
    // Each case builds objects with the same names, and riderHips() finds the bike by name, so the
    // old ones go before the next round.
    world.destroy(b);
    world.destroy(*world.find("TheBike(Clone)"));
    world.destroy(part.gameObject());
    frames(1);
    MotorcycleController::crashed = false;
  }
}

TEST_F(PropsScene, OnlyTheRiderAndTheBikeSetABarrelOff) {
  struct Case {
    const char* name;
    const char* tag;
    bool counts;
  };
  // The untagged rows differ only in name: BikeWheelFront and Char_Hips count, while plain
  // lower-case bike does not.
  const Case cases[] = {{"Rider", "BodyTrigger", true},       {"Hood", "GrimRider", true},
                        {"BikeWheelFront", "Untagged", true}, {"Char_Hips", "Untagged", true},
                        {"Ground", "Ground", false},          {"bike", "Untagged", false},
                        {"Crate", "Obstacle", false}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier barrels stay in the world, so each new one stands 20 units further on: 0, 20, 40 and
    // so on.
    SceneObject& b = barrel("BlastBarrel", {20.0f * static_cast<float>(i++), 0.6f, 0});
    Collider& t = toucher(c.name, c.tag);
    frames(1);
    auto& blast = *b.getComponent<BarrelBlast>();
    inFrame([&] { blast.onTriggerEnter(t); });
    EXPECT_EQ(blast.bExploded, c.counts);
    EXPECT_EQ(MotorcycleController::crash, c.counts);
    // The flag is class-wide; left set, it would make the next row that must not count fail.
    MotorcycleController::crash = false;
  }
}

TEST_F(PropsScene, TheFinishStackExplodesWithoutCrashingAndKeepsItsColliders) {
  SceneObject& stack = world.createObject("FinishBarrels");
  stack.setTag("FinishBarrel");
  auto& finish = stack.addComponent<Barrel_Finish>();
  for (int i = 0; i < 3; ++i) barrel("Barrel", {100.0f + i, 0.6f, 0}, true, &stack);
  liveBike({98, 1, 0});
  Collider& rider = toucher("Rider", "GrimRider");
  frames(1);
  inFrame([&] { finish.ExplodeAllBarrels(); });
  for (Transform* child : stack.transform().children()) {
    EXPECT_TRUE(child->gameObject().getComponent<BarrelBlast>()->bExploded);
    // Unlike a lone barrel, whose solid box goes off with the blast, a finish barrel keeps its
    // box.
    EXPECT_TRUE(solidBoxEnabled(child->gameObject()));
  }
  // A touch on a finish barrel flings but does not crash from here.
  auto& first = *stack.transform().child(0)->gameObject().getComponent<BarrelBlast>();
  inFrame([&] { first.onTriggerEnter(rider); });
  frames(3);
  EXPECT_FALSE(MotorcycleController::crash);
  EXPECT_TRUE(solidBoxEnabled(first.gameObject()));
}

TEST_F(PropsScene, ReArmingPutsTheFragmentsBackWholeAndStill) {
  SceneObject& b = barrel("BlastBarrel", {0, 0.6f, 0});
  SceneObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  // The box is 1 high and centred at y -0.5, so its top lies at y 0, where the fragments can land.
  ground.addComponent<BoxCollider>(glm::vec3(60, 1, 10));
  frames(1);
  auto& blast = *b.getComponent<BarrelBlast>();
  inFrame([&] { blast.Explode(); });
  frames(30);
  bool moved = false;
  for (Transform* piece : blast.tBarrelPieces)
    moved = moved || glm::length(piece->localPosition() - blast.v3BarrelPiecesDefaultPos) > 0.5f;
  EXPECT_TRUE(moved);
  // Blown outwards, not just dropped.
  float spread = 0.0f;
  // Measures from each centre of mass, since the fragments share one local position and differ
  // only by a 0.35 offset. The barrel stands at x 0, z 0, so an untouched drum gives 0.35 and
  // falling straight down adds nothing; passing 0.6 takes outward movement.
  for (Transform* piece : blast.tBarrelPieces)
    spread = std::max(spread,
                      glm::length(glm::vec2(
                          piece->gameObject().getComponent<RigidBody>()->worldCenterOfMass().x,
                          piece->gameObject().getComponent<RigidBody>()->worldCenterOfMass().z)));
  EXPECT_GT(spread, 0.6f);

  // No frame runs between switching off and on and the checks below, so the whole reset has to
  // happen within these two calls.
  b.setActive(false);
  b.setActive(true);
  EXPECT_FALSE(blast.bExploded);
  EXPECT_FALSE(showsFragments(b));
  EXPECT_TRUE(solidBoxEnabled(b));
  for (Transform* piece : blast.tBarrelPieces) {
    auto* body = piece->gameObject().getComponent<RigidBody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(piece->localPosition(), blast.v3BarrelPiecesDefaultPos);
    EXPECT_NEAR(glm::length(piece->localEulerAngles()), 0.0f, 1e-3f);
  }
  // Whole again, it explodes again.
  frames(5);
  inFrame([&] { blast.Explode(); });
  EXPECT_TRUE(showsFragments(b));
}

TEST_F(PropsScene, KeypadZeroExplodesEveryActiveBarrelWithoutFlingingWhenDebugKeysAreOn) {
  std::vector<SceneObject*> barrels;
  for (int i = 0; i < 4; ++i) barrels.push_back(&barrel("BlastBarrel", {5.0f * i, 0.6f, 0}));
  RigidBody& bike = liveBike({-40, 1, 0});
  barrels[3]->setActive(false);
  frames(1);
  // The pass with debug keys off must come first: nothing re-arms the barrels between passes, so
  // blasts from the other order would still show.
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    DebugKeys::enabled = debug;
    world.input().queueKey(Key::Keypad0, true);
    frames(1);
    // Releasing the key makes the second pass a fresh press.
    world.input().queueKey(Key::Keypad0, false);
    frames(1);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(barrels[i]->getComponent<BarrelBlast>()->bExploded, debug);
  }
  frames(2);
  EXPECT_FALSE(barrels[3]->getComponent<BarrelBlast>()->bExploded);
  EXPECT_FALSE(MotorcycleController::crash);
  EXPECT_EQ(bike.velocity(), glm::vec3(0.0f));
}

// One child is too few for fragments, flash and intact model. There is no state to compare; the
// test passes if both calls and the frames after them return.
TEST_F(PropsScene, ABarrelWithTooFewChildrenStaysInert) {
  SceneObject& b = world.createObject("Broken");
  world.createObject("OnlyChild", &b);
  auto& blast = b.addComponent<BarrelBlast>();
  Collider& rider = toucher("Rider", "BodyTrigger");
  frames(1);
  inFrame([&] {
    blast.Explode();
    blast.onTriggerEnter(rider);
  });
  frames(2);
  SUCCEED();
}

}  // namespace
}  // namespace props_test

namespace props_test {
namespace {

TEST_F(PropsScene, ABlownBikePartFliesLooseAndJoinsTheOtherRig) {
  for (bool rig : {false, true}) {
    SCOPED_TRACE(rig);
    SceneObject& bike = world.createObject("Bike");
    SceneObject& part = world.createObject("Fender", &bike);
    // The part lies at x 2 and the blast at x 0 on the same height, so flying away means a
    // positive x velocity.
    part.transform().setPosition({2, 1, 0});
    auto& breaker = part.addComponent<AddExplosionForce>();
    SceneObject* other = rig ? &world.createObject("Reveze(Clone)") : nullptr;
    frames(1);
    inFrame([&] { breaker.BreakApart({0, 1, 0}); });
    // The part was built with neither body nor collider, so BreakApart must have added them. This
    // one is an ASSERT because the body is dereferenced below.
    ASSERT_NE(part.getComponent<RigidBody>(), nullptr);
    EXPECT_NE(part.getComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(part.transform().parent(), rig ? &other->transform() : &bike.transform());
    frames(2);
    EXPECT_GT(part.getComponent<RigidBody>()->velocity().x, 1.0f);  // away from the blast
    world.destroy(bike);
    // Destroyed on its own because, with the other rig present, it no longer hangs under the bike.
    world.destroy(part);
    if (other) world.destroy(*other);
    frames(1);
  }
}

}  // namespace
}  // namespace props_test

// The barrel as the levels place it, from its template, touched through the physics world.
#include "content/obstacles/ObstacleTemplates.h"
#include "shared/Obstacles.h"
#include "shared/Tags.h"

namespace props_test {
namespace {

TEST_F(PropsScene, AGameBarrelBlowsOnceAndOnlyAgainWhenReArmed) {
  SceneObject* tpl = content::buildObstacleTemplate(world, Obstacles::BlastBarrel);
  ASSERT_NE(tpl, nullptr);
  SceneObject& b = world.instantiate(*tpl, {10, 0, 0}, glm::quat(1, 0, 0, 0));
  // A rider's limb, moved in and out of the barrel's trigger as a tumbling rag-doll would.
  SceneObject& limb = world.createObject("Limb");
  limb.setTag(Tags::bodyTrigger);
  RigidBody::Settings s;
  s.isKinematic = true;
  limb.addComponent<RigidBody>(s);
  limb.addComponent<BoxCollider>(glm::vec3(0.3f));
  // Three frames inside and three far above let the physics world see the limb enter and leave, so
  // every pass is a new touch.
  auto pass = [&] {
    limb.transform().setPosition({10, 0.6f, 0});
    frames(3);
    limb.transform().setPosition({10, 30, 0});
    frames(3);
  };
  frames(2);
  auto& sound = *b.getComponent<AudioSource>();
  auto& blast = *b.getComponent<BarrelBlast>();
  // A marker far from the barrel at x 10: if the position still equals it after a pass, no blast
  // was recorded.
  const glm::vec3 untouched(-999.0f);
  BreakBike::explosionPosition = untouched;
  pass();
  EXPECT_TRUE(blast.bExploded);
  EXPECT_NE(BreakBike::explosionPosition, untouched) << "the first touch blows it";
  EXPECT_TRUE(sound.isPlaying());

  // Silenced by hand so that a playing sound later can only mean a new start.
  sound.stop();
  BreakBike::explosionPosition = untouched;
  for (int i = 0; i < 3; ++i) pass();
  EXPECT_EQ(BreakBike::explosionPosition, untouched) << "a blown barrel does not blow again";
  EXPECT_FALSE(sound.isPlaying()) << "nor sound again";

  b.setActive(false);
  b.setActive(true);
  EXPECT_FALSE(blast.bExploded);
  pass();
  EXPECT_NE(BreakBike::explosionPosition, untouched) << "re-armed, it is live again";
}

}  // namespace
}  // namespace props_test
