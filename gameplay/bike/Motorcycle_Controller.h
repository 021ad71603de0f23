#pragma once
// The second bike rig ("Reveze(Clone)" with the frame "Bike_Body"): an older rig with forks on
// joints of their own, a gentler drive that ramps its spin limit up, a rear-wheel brake, and
// debug keys for slow motion. The level assembly never creates it; the sandbox rides it, and the
// weight blocks and the fly-through hand-over address it by its paths. Its class-wide flags have
// the live bike's names and meanings but are its own.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animation;
class ConfigurableJoint;
class HingeJoint;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct DrivingButtons;
class RunProgress;
class SoundControl;

class Motorcycle_Controller : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Motorcycle_Controller)

  static inline bool crash = false;
  static inline bool crashed = false;
  static inline bool isControllable = true;
  static inline bool isReady = false;

  static constexpr float kLeanFactor = 100.0f;
  static constexpr float kLevelEndSpeed = 0.1f;
  static constexpr float kBrakeDrag = 10.0f;
  static constexpr float kBrakeSpinLimit = 7.0f;
  static constexpr float kSlowMotionScale = 0.2f;

  const DrivingButtons* touchZone = nullptr;
  const RunProgress* cakeFactory = nullptr;
  SoundControl* soundControl = nullptr;

  engine::RigidBody* body = nullptr;
  engine::Transform* frontFork = nullptr;
  engine::Transform* rearFork = nullptr;
  engine::Transform* frontWheel = nullptr;
  engine::Transform* rearWheel = nullptr;
  float speed = 60.0f;
  float groundedWeightFactor = 20.0f;
  float inAirRotationSpeed = 10.0f;
  engine::Transform* tGrimRider = nullptr;
  engine::RigidBody* hips = nullptr;
  engine::RigidBody* spine = nullptr;
  engine::RigidBody* head = nullptr;
  engine::RigidBody* leftUpLeg = nullptr;
  engine::RigidBody* leftLeg = nullptr;
  engine::RigidBody* leftFoot = nullptr;
  engine::RigidBody* rightUpLeg = nullptr;
  engine::RigidBody* rightLeg = nullptr;
  engine::RigidBody* rightFoot = nullptr;
  engine::RigidBody* leftArm = nullptr;
  engine::RigidBody* leftForeArm = nullptr;
  engine::RigidBody* leftHand = nullptr;
  engine::RigidBody* rightArm = nullptr;
  engine::RigidBody* rightForeArm = nullptr;
  engine::RigidBody* rightHand = nullptr;
  std::optional<engine::RaycastHit> hit;
  bool inAir = false;
  bool accelerate = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  bool bLeftAnimated = false;
  bool bRightAnimated = false;
  engine::SceneObject* tailLight = nullptr;
  engine::SceneObject* exhaust = nullptr;
  engine::SceneObject* charJacket = nullptr;

  // Joints the crash removes: the rear fork's hinge, the front fork's slide, the wheels' joints.
  engine::HingeJoint* rearForkHinge = nullptr;
  engine::ConfigurableJoint* frontForkJoint = nullptr;
  engine::ConfigurableJoint* rearWheelJoint = nullptr;
  engine::ConfigurableJoint* frontWheelJoint = nullptr;

  engine::Animation* riderAnimation() const;
  engine::RigidBody* bodyOf(engine::Transform* t) const;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void levelEndStep();
  void inputStep();
  void leanPoses();
  void crashStep();
  void groundTest();
  void setTailLight(bool on);
};

}  // namespace game
