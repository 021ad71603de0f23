#pragma once
// The live bike: physics, driving input, rider poses, level end and crash. One instance on the
// root of each bike copy ("TheBike(Clone)"); the level assembly makes a fresh copy for every run
// and respawn, so the instance fields start fresh while the class-wide flags below carry over.
// The flags describe the live bike (shared/ClassWideState.h); the contacts ask for a crash
// through RunEvents::crashRequested, and the bike announces its crash and the end of a finished
// run (RunEvents) to the menus, the sound, the camera and the level state.
//
// Per frame: level end, input, lean poses, crash (in that order). Per physics step: throttle,
// brake, lean, ground test. The references below are wired by the bike template and point into
// the bike's own hierarchy; the three shared behaviours are found by tag at start.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "shared/ClassWideState.h"
#include "shared/LiveBike.h"

namespace engine {
class Animation;
class ConfigurableJoint;
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct DrivingButtons;
class RunProgress;
class SoundControl;

class MotorcycleController : public engine::Behaviour,
                             public shared::MotorcycleController,
                             public LiveBike {
 public:
  ENGINE_CLONEABLE(MotorcycleController)

  // Lean torque factors: leaning forward on the ground pushes a little harder than leaning back.
  static constexpr float kLeanFactor = 20.0f;
  static constexpr float kGroundLeanFrontFactor = 21.0f;
  // Frame speed along x below which a finished run ends.
  static constexpr float kLevelEndSpeed = 0.6f;
  // Wheel drag while braking on the ground.
  static constexpr float kBrakeDrag = 10.0f;
  // Extra length of the ground rays beyond the wheel's half height.
  static constexpr float kRayMargin = 0.2f;
  // Name of the tail light's glow that shows the brake.
  static constexpr std::string_view kHaloGlow = "Halo";

  // --- found at start by tag ---
  const DrivingButtons* touchZone = nullptr;  // "GameController"
  const RunProgress* cakeFactory = nullptr;   // "Cake"
  SoundControl* soundControl = nullptr;       // "Sound"

  // --- wired by the template ---
  engine::RigidBody* body = nullptr;
  engine::RigidBody* frontWheel = nullptr;
  engine::RigidBody* rearWheel = nullptr;
  // Wheel drive strength and the wheels' spin limit (rad/s); the level sets the rider's value.
  float speed = 25.0f;
  float groundRotSpeed = 110.0f;
  float airRotSpeed = 20.0f;
  engine::Transform* tGrimRider = nullptr;
  // The rag-doll limbs, in this order.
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
  // Result of the last ground ray.
  std::optional<engine::RaycastHit> hit;
  // No wheel stands on something solid.
  bool inAir = false;
  // The player's intent this frame; left leans back (nose up), right leans forward.
  bool accelerate = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  // The lean-back / lean-forward pose is showing.
  bool bLeftAnimated = false;
  bool bRightAnimated = false;
  engine::SceneObject* tailLight = nullptr;  // its "Halo" glow is the brake light
  engine::SceneObject* exhaust = nullptr;
  engine::SceneObject* charJacket = nullptr;  // worn by rider 2 only
  // The joints that hold the rear and the front wheel to the frame (removed at the crash).
  engine::ConfigurableJoint* rearWheelJoint = nullptr;
  engine::ConfigurableJoint* frontWheelJoint = nullptr;

  // The fifteen limbs in the order above (null entries for missing limbs).
  std::array<engine::RigidBody*, 15> limbs() const;
  engine::RigidBody* riderHips() const override { return hips; }
  // The rider's animation set (on tGrimRider), or nullptr.
  engine::Animation* riderAnimation() const;
  // Whether a collider tag counts as a trigger volume, not ground, for the wheel rays.
  static bool isPassThroughTag(const engine::SceneObject& object);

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
  void physicsStep(float dt);
  void groundTest();
  bool accelerateHeld() const;
  void setTailLight(bool on);
  // A ray down the frame from a wheel; length from the wheel's collider bounds.
  std::optional<engine::RaycastHit> wheelRay(engine::RigidBody& wheel) const;
};

}  // namespace game
