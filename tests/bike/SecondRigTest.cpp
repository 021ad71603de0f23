// The second bike rig on the test course: it starts on throttle with its own flags, pulls away
// as its spin limit ramps up, and a weight block knocks it down, forks and all.
#include <gtest/gtest.h>

#include "bike/BikeSuspension.h"
#include "bike/BikeTest.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/WeightBlock.h"
#include "content/bike/SecondRigTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/bike/BikeCourse.h"

using namespace bike_test;
using game::Motorcycle_Controller;

namespace {

// Sets up a headless world with the test course, one copy of the second rig and a trigger box
// carrying a WeightBlock, ready to be stepped at 60 frames a second. The two SecondRig tests feed
// throttle, brake or keys through the driver, step the world, then read the outcome from the rig's
// bodies and joints and from the controller's static flags. Those flags outlive a world, so they
// are reset on the way in and on the way out. The keyboard rig test uses BikeCourse instead and
// puts its own driving component on that bike.
struct RigCourse {
  engine::World world;
  engine::HeadlessDriver driver{world, 1.0f / 60.0f};
  engine::SceneObject* rig = nullptr;
  RigCourse() {
    game::ClassWideState::resetToStartValues();
    world.setHeadless(true);
    auto& layers = world.system<engine::PhysicsWorld>().layers();
    game::GameLayers::nameLayers(
        [&layers](int layer, const std::string& name) { layers.setLayerName(layer, name); });
    world.beginBuild();
    content::buildBikeTestCourse(world, BikeCourse::withoutPictures());
    rig = &world.instantiate(content::buildSecondRigTemplate(world));
    engine::SceneObject& block = world.createObject("Weight");
    block.transform().setPosition({25.0f, 1.6f, 0.0f});
    block.addComponent<engine::BoxCollider>(glm::vec3(1.2f, 0.6f, 2.0f)).setTrigger(true);
    block.addComponent<game::WeightBlock>();
    world.endBuild();
    // Set after the reset, which would otherwise overwrite it, and before the first two steps, so
    // the rig is already marked ready when they run.
    Motorcycle_Controller::isReady = true;
    driver.step(2);
  }
  ~RigCourse() { game::ClassWideState::resetToStartValues(); }
  Motorcycle_Controller& controller() { return *rig->getComponent<Motorcycle_Controller>(); }
};

}  // namespace

TEST(SecondRig, RidesOnItsOwnFlagsUntilAWeightBlockKnocksItDown) {
  RigCourse c;
  ASSERT_EQ(c.rig->name(), "Reveze(Clone)");
  ASSERT_NE(c.world.find("Reveze(Clone)/Bike_Body/CameraTarget"), nullptr);
  auto& m = c.controller();
  auto* suspension = c.rig->getComponent<game::BikeSuspension>();
  // The suspension's stored rear height has to agree with where the rear fork actually sits,
  // within 0.05.
  EXPECT_NEAR(suspension->defaultY_back, m.rearFork->position().y, 0.05f);
  // Control is still off here although isReady is true; half a second of throttle (30 steps of
  // 1/60 s) turns it on.
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  c.driver.setAxis("Vertical", 1.0f);
  c.driver.step(30);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  // The spin limit climbs by speed / 100 a step up to the speed.
  EXPECT_GT(m.rearWheel->gameObject().getComponent<engine::RigidBody>()->maxAngularVelocity(),
            8.0f);
  // Allows up to 600 steps, ten seconds of game time. The throttle set earlier is still held, so
  // the rig keeps riding towards the block.
  ASSERT_TRUE(c.driver.stepUntil([] { return Motorcycle_Controller::crashed; }, 60 * 10));
  // The block stands at x = 25, so a crash beyond 20 rules out a fall near the start.
  EXPECT_GT(m.body->position().x, 20.0f);
  EXPECT_FALSE(game::MotorcycleController::crash);  // the live bike's flags are apart
  // The crash takes the forks' joints off as well as the wheels'.
  c.driver.step(2);
  // Only the joint is gone: the fork object must still be found, or the lookup would dereference
  // null.
  EXPECT_EQ(c.world.find("Reveze(Clone)/RearFork")->getComponent<engine::HingeJoint>(), nullptr);
  EXPECT_EQ(c.world.find("Reveze(Clone)/FrontFork")->getComponent<engine::ConfigurableJoint>(),
            nullptr);
  EXPECT_EQ(c.world.find("Reveze(Clone)/Bike_RearWheel")->getComponent<engine::ConfigurableJoint>(),
            nullptr);
  EXPECT_FALSE(m.hips->isKinematic());
}

TEST(SecondRig, BrakeFreezesTheRearWheelAndZReleaseSlowsTime) {
  RigCourse c;
  auto& m = c.controller();
  c.driver.setAxis("Vertical", 1.0f);
  // Gets the rig moving first, so the brake acts on a turning wheel.
  c.driver.stepSeconds(1.5);
  c.driver.setAxis("Vertical", -1.0f);
  c.driver.step(3);
  // In this controller rearWheel is not the rigid body itself, so the body is fetched from its
  // object; in the keyboard test rearWheel is used as the body directly.
  auto* rear = m.rearWheel->gameObject().getComponent<engine::RigidBody>();
  EXPECT_TRUE(engine::hasFlag(rear->constraints(), engine::RigidBodyConstraints::FreezeRotationZ));
  EXPECT_EQ(rear->maxAngularVelocity(), Motorcycle_Controller::kBrakeSpinLimit);
  EXPECT_EQ(rear->drag(), Motorcycle_Controller::kBrakeDrag);
  c.driver.tapKey(engine::Key::Z);
  c.driver.step(2);
  EXPECT_FLOAT_EQ(c.world.time().timeScale(), Motorcycle_Controller::kSlowMotionScale);
  // X brings the time scale back to 1, while the brake axis is still held at -1.
  c.driver.tapKey(engine::Key::X);
  c.driver.step(2);
  EXPECT_FLOAT_EQ(c.world.time().timeScale(), 1.0f);
}

TEST(KeyboardTestRig, ArrowKeysDriveItAndReleaseStopsThem) {
  BikeCourse c;
  auto& live = c.controller();
  live.setEnabled(false);  // the test rig drives the same three bodies instead
  auto& rig = c.bike->addComponent<game::BikeTest>();
  rig.body = live.body;
  rig.rearWheel = live.rearWheel;
  rig.frontWheel = live.frontWheel;
  c.driver.step(2);
  EXPECT_EQ(live.rearWheel->maxAngularVelocity(), rig.speed);
  c.driver.keyDown(engine::Key::Up);
  c.driver.stepSeconds(1.5);
  EXPECT_TRUE(rig.bAccel);
  EXPECT_GT(c.framePos().x, 3.0f);
  // Up is let go before Down is pressed, so the checks below cover both the cleared throttle flag
  // and the newly set brake flag.
  c.driver.keyUp(engine::Key::Up);
  c.driver.keyDown(engine::Key::Down);
  c.driver.step(2);
  EXPECT_FALSE(rig.bAccel);
  EXPECT_TRUE(rig.bBrake);
  EXPECT_EQ(live.rearWheel->drag(), 10.0f);
  EXPECT_FALSE(rig.inAir);  // the course's ground pieces are named "Ground"
}
