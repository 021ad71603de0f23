#pragma once
// The second bike rig ("Reveze(Clone)" with the frame "Bike_Body"): an older rig with forks on
// joints of their own, a gentler drive that ramps its spin limit up, a rear-wheel brake, and
// debug keys for slow motion. The level assembly never creates it; the sandbox rides it, and the
// weight blocks and the fly-through hand-over address it by its paths. Its class-wide flags have
// the live bike's names and meanings but are its own.
//
// What it does alike with the live bike (the frame steps, the crash, the motor sound) is in
// BikeCore; its own are the tuning below, its drive and its ground test with one ray.
#include "bike/BikeCore.h"

namespace engine {
class ConfigurableJoint;
class HingeJoint;
}  // namespace engine

namespace game {

class Motorcycle_Controller : public BikeCore {
 public:
  ENGINE_CLONEABLE(Motorcycle_Controller)

  Motorcycle_Controller() : BikeCore(BikeFlags{crash, crashed, isControllable, isReady}) {}
  Motorcycle_Controller(const Motorcycle_Controller& other) = default;

  static inline bool crash = false;
  static inline bool crashed = false;
  static inline bool isControllable = true;
  static inline bool isReady = false;

  static constexpr float kLeanFactor = 100.0f;
  static constexpr float kLevelEndSpeed = 0.1f;
  static constexpr float kBrakeDrag = 10.0f;
  static constexpr float kBrakeSpinLimit = 7.0f;
  static constexpr float kSlowMotionScale = 0.2f;

  engine::Transform* frontFork = nullptr;
  engine::Transform* rearFork = nullptr;
  engine::Transform* frontWheel = nullptr;
  engine::Transform* rearWheel = nullptr;
  // Unlike the live bike's, the spin limits are left at start as the scene has them: the drive
  // raises them step by step up to speed.
  float speed = 60.0f;
  float groundedWeightFactor = 20.0f;
  float inAirRotationSpeed = 10.0f;

  // Joints the crash removes: the rear fork's hinge, the front fork's slide, the wheels' joints.
  engine::HingeJoint* rearForkHinge = nullptr;
  engine::ConfigurableJoint* frontForkJoint = nullptr;
  engine::ConfigurableJoint* rearWheelJoint = nullptr;
  engine::ConfigurableJoint* frontWheelJoint = nullptr;

  engine::RigidBody* bodyOf(engine::Transform* t) const;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  // The slow-motion keys, then the frame steps of BikeCore.
  void update() override;
  void fixedUpdate() override;

  float levelEndSpeed() const override { return kLevelEndSpeed; }
  std::vector<engine::RigidBody*> crashFreedBodies() const override;
  void removeCrashJoints() override;

 private:
  void groundTest();
};

}  // namespace game
