#pragma once
// The live bike: physics, driving input, rider poses, level end and crash. One instance on the
// root of each bike copy ("TheBike(Clone)"); the level assembly makes a fresh copy for every run
// and respawn, so the instance fields start fresh while the class-wide flags carry over.
// The flags describe the live bike (shared/ClassWideState.h); the contacts ask for a crash
// through RunEvents::crashRequested.
//
// What it does alike with the second rig (the frame steps, the crash, the motor sound) is in
// BikeCore. Its own are the tuning below, the drive of the two wheel bodies and the ground test
// with a ray from each wheel. The references are wired by the bike template and point into the
// bike's own hierarchy; the three shared behaviours are found by tag at start.
#include <optional>
#include <string_view>

#include "bike/BikeCore.h"
#include "shared/ClassWideState.h"
#include "shared/LiveBike.h"

namespace engine {
class ConfigurableJoint;
}  // namespace engine

namespace game {

class MotorcycleController : public BikeCore, public shared::MotorcycleController, public LiveBike {
 public:
  ENGINE_CLONEABLE(MotorcycleController)

  MotorcycleController() : BikeCore(BikeFlags{crash, crashed, isControllable, isReady}) {}
  MotorcycleController(const MotorcycleController& other) = default;

  // Lean torque factors: leaning forward on the ground pushes a little harder than leaning back.
  static constexpr float kLeanFactor = 20.0f;
  static constexpr float kGroundLeanFrontFactor = 21.0f;
  // Frame speed along x below which a finished run ends.
  static constexpr float kLevelEndSpeed = 0.6f;
  // Wheel drag while braking on the ground.
  static constexpr float kBrakeDrag = 10.0f;
  // Extra length of the ground rays beyond the wheel's half height.
  static constexpr float kRayMargin = 0.2f;

  // --- wired by the template ---
  engine::RigidBody* frontWheel = nullptr;
  engine::RigidBody* rearWheel = nullptr;
  // Wheel drive strength and the wheels' spin limit (rad/s); the level sets the rider's value.
  float speed = 25.0f;
  float groundRotSpeed = 110.0f;
  float airRotSpeed = 20.0f;
  // The joints that hold the rear and the front wheel to the frame (removed at the crash).
  engine::ConfigurableJoint* rearWheelJoint = nullptr;
  engine::ConfigurableJoint* frontWheelJoint = nullptr;

  engine::RigidBody* riderHips() const override { return hips; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void fixedUpdate() override;

  float levelEndSpeed() const override { return kLevelEndSpeed; }
  std::vector<engine::RigidBody*> crashFreedBodies() const override;
  void removeCrashJoints() override;

 private:
  void physicsStep(float dt);
  void groundTest();
  // A ray down the frame from a wheel; length from the wheel's collider bounds.
  std::optional<engine::RaycastHit> wheelRay(engine::RigidBody& wheel) const;
};

}  // namespace game
