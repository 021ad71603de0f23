#pragma once
// What both bike rigs (the live bike, MotorcycleController, and the second rig,
// Motorcycle_Controller) do alike: the start, and per frame the level end, the input, the lean
// poses and the crash (in that order), plus the motor sound and the brake light of the physics
// step. Each rig keeps its own tuning, its own drive and ground test and its own class-wide
// flags (bound here as BikeFlags), and says which of its parts the crash frees and which joints
// it removes.
//
// The crash and the end of a finished run are announced (RunEvents): the menus, the sound, the
// camera and the level state hear them.
#include <optional>
#include <string_view>
#include <vector>

#include "bike/RiderRagdoll.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animation;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct DrivingButtons;
class RunProgress;
class SoundControl;

// A rig's class-wide flags.
struct BikeFlags {
  bool& crash;           // a contact has asked the bike to crash
  bool& crashed;         // the crash sequence has run
  bool& isControllable;  // the player drives the bike
  bool& isReady;         // the bike waits at the start for the first accelerate input
};

class BikeCore : public engine::Behaviour, public RiderLimbs {
 public:
  // Name of the tail light's glow that shows the brake.
  static constexpr std::string_view kHaloGlow = "Halo";

  // --- found at start by tag ---
  const DrivingButtons* touchZone = nullptr;  // "GameController"
  const RunProgress* cakeFactory = nullptr;   // "Cake"
  SoundControl* soundControl = nullptr;       // "Sound"

  // --- wired by the template ---
  engine::RigidBody* body = nullptr;  // the frame
  engine::Transform* tGrimRider = nullptr;
  engine::SceneObject* tailLight = nullptr;  // its "Halo" glow is the brake light
  engine::SceneObject* exhaust = nullptr;
  engine::SceneObject* charJacket = nullptr;  // worn by rider 2 only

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

  // The rider's animation set (on tGrimRider), or nullptr.
  engine::Animation* riderAnimation() const;
  // Whether a collider tag counts as a trigger volume, not ground, for the wheel rays.
  static bool isPassThroughTag(const engine::SceneObject& object);

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  explicit BikeCore(BikeFlags flags) : flags_(flags) {}
  BikeCore(const BikeCore& other) = default;

  void start() override;
  // Level end, input, lean poses, crash.
  void update() override;

  // Frame speed along x below which a finished run ends.
  virtual float levelEndSpeed() const = 0;
  // The rigid bodies the crash frees of their constraints, in order.
  virtual std::vector<engine::RigidBody*> crashFreedBodies() const = 0;
  // Removes the joints that hold the rig together (the wheels come off).
  virtual void removeCrashJoints() = 0;

  // Physics step: the motor sound for this step's throttle, and the brake light and sound.
  void motorSound();
  void brakeSignal();
  // Switches the tail light's "Halo" glow (the brake light) on or off.
  void setTailLight(bool on);

 private:
  void levelEndStep();
  void inputStep();
  void leanPoses();
  void crashStep();

  BikeFlags flags_;
};

}  // namespace game
