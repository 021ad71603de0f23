#include "bike/MotorcycleController.h"

#include "bike/BikeRig.h"
#include "bike/CollisionSound.h"
#include "bike/RiderRagdoll.h"
#include "bike/RiderTrigger.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Glow.h"
#include "shared/DrivingButtons.h"
#include "shared/GameLayers.h"
#include "shared/RiderAnimations.h"
#include "shared/RunEvents.h"
#include "shared/RunProgress.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

constexpr int kThrottleButton = 2;  // joystick 1 button 2
constexpr int kBrakeButton = 1;     // joystick 1 button 1

int bikeSound(BikeSounds s) {
  return static_cast<int>(s);
}

// The driving buttons of the riding screen, held on the object tagged "GameController".
struct Buttons {
  bool accelerate = false, brake = false, flipBack = false, flipFront = false;
};
Buttons readButtons(const DrivingButtons* touchZone) {
  Buttons b;
  if (!touchZone) return b;
  b.accelerate = touchZone->bAccelerate;
  b.brake = touchZone->bBrake;
  b.flipBack = touchZone->bFlipBack;
  b.flipFront = touchZone->bFlipFront;
  return b;
}

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  MotorcycleController::crash = false;
  MotorcycleController::crashed = false;
  MotorcycleController::isControllable = true;
  MotorcycleController::isReady = false;
});

// Whatever asks for a crash, the live bike's flag takes it; the crash step runs in its update.
[[maybe_unused]] const bool kListensInEveryWorld = RunEvents::forEveryWorld([](RunEvents& events) {
  events.crashRequested.listen(Listener::ClassWide, [] { MotorcycleController::crash = true; });
});

template <class T>
T* componentOnTagged(engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

std::array<engine::RigidBody*, 15> MotorcycleController::limbs() const {
  return {hips,      spine,   head,        leftUpLeg, leftLeg,  leftFoot,     rightUpLeg, rightLeg,
          rightFoot, leftArm, leftForeArm, leftHand,  rightArm, rightForeArm, rightHand};
}

engine::Animation* MotorcycleController::riderAnimation() const {
  return tGrimRider ? tGrimRider->gameObject().getComponent<engine::Animation>() : nullptr;
}

bool MotorcycleController::isPassThroughTag(const engine::SceneObject& object) {
  return object.compareTag(Tags::star) || object.compareTag(Tags::cameraChange) ||
         object.compareTag(Tags::checkpoint) || object.compareTag(Tags::ladder);
}

void MotorcycleController::remapReferences(const engine::CloneMap& map) {
  // touchZone and cakeFactory are found at start, outside the bike.
  map.remap(soundControl);
  map.remap(body);
  map.remap(frontWheel);
  map.remap(rearWheel);
  map.remap(tGrimRider);
  map.remap(hips);
  map.remap(spine);
  map.remap(head);
  map.remap(leftUpLeg);
  map.remap(leftLeg);
  map.remap(leftFoot);
  map.remap(rightUpLeg);
  map.remap(rightLeg);
  map.remap(rightFoot);
  map.remap(leftArm);
  map.remap(leftForeArm);
  map.remap(leftHand);
  map.remap(rightArm);
  map.remap(rightForeArm);
  map.remap(rightHand);
  map.remap(tailLight);
  map.remap(exhaust);
  map.remap(charJacket);
  map.remap(rearWheelJoint);
  map.remap(frontWheelJoint);
}

void MotorcycleController::setTailLight(bool on) {
  setBrakeLight(tailLight, on);
}

void MotorcycleController::start() {
  engine::World& w = world();
  cakeFactory = componentOnTagged<RunProgress>(w, Tags::cake);
  touchZone = componentOnTagged<DrivingButtons>(w, Tags::gameController);
  soundControl = componentOnTagged<SoundControl>(w, Tags::sound);

  setTailLight(false);
  crash = false;
  crashed = false;

  keepBikeLayersApart(w);

  if (frontWheel) frontWheel->setMaxAngularVelocity(speed);
  if (rearWheel) rearWheel->setMaxAngularVelocity(speed);

  isControllable = false;
  CollisionSound::bPlaySound = true;

  if (charJacket) charJacket->setActive(shared::CakeFactory::iSelectedRider == 2);

  if (engine::Animation* anim = riderAnimation()) {
    anim->setSpeed(RiderAnimations::leanBack_In, 1.3f);
    anim->setSpeed(RiderAnimations::leanBack_Out, 1.8f);
    anim->setSpeed(RiderAnimations::leanFront_In, 1.3f);
    anim->setSpeed(RiderAnimations::leanFront_Out, 1.8f);
  }
}

void MotorcycleController::update() {
  levelEndStep();
  inputStep();
  leanPoses();
  crashStep();
}

void MotorcycleController::levelEndStep() {
  const bool finished = cakeFactory && cakeFactory->GetFinishStatus();
  engine::Animation* anim = riderAnimation();
  // Once booked the run is complete: should booking leave the finish status set (no saved
  // progress to book into), the level end still runs only once.
  if (finished && body && body->velocity().x < kLevelEndSpeed && !shared::CakeFactory::bLevelFail &&
      !shared::CakeFactory::bLevelComplete) {
    isControllable = false;
    if (!RiderTrigger::bFinishBarrel && anim) anim->stop();
    // Scored, the complete screen on its way, the cheer.
    RunEvents::of(world()).levelEnded.announce();
  } else if (!finished && !crashed && !isControllable && anim && !anim->isPlaying()) {
    anim->play(RiderAnimations::idle);
  }
}

bool MotorcycleController::accelerateHeld() const {
  const engine::Input& in = world().input();
  return readButtons(touchZone).accelerate || in.axisRaw("Vertical") > 0.0f ||
         in.joystickButton(kThrottleButton);
}

void MotorcycleController::inputStep() {
  const engine::Input& in = world().input();
  if (isControllable) {
    const Buttons b = readButtons(touchZone);
    const float vertical = in.axisRaw("Vertical");
    const float horizontal = in.axisRaw("Horizontal");
    right = b.flipFront || horizontal > 0.0f;
    left = b.flipBack || horizontal < 0.0f;
    accelerate = b.accelerate || vertical > 0.0f || in.joystickButton(kThrottleButton);
    brake = b.brake || vertical < 0.0f || in.joystickButton(kBrakeButton);
    return;
  }
  if (isReady && !(cakeFactory && cakeFactory->GetFinishStatus()) && accelerateHeld()) {
    isControllable = true;
    isReady = false;
  }
}

void MotorcycleController::leanPoses() {
  engine::Animation* anim = riderAnimation();
  auto play = [anim](std::string_view clip) {
    if (anim) anim->play(clip);
  };
  if (left && !bLeftAnimated) {
    play(RiderAnimations::leanBack_In);
    bLeftAnimated = true;
  } else if (!left && bLeftAnimated) {
    play(RiderAnimations::leanBack_Out);
    bLeftAnimated = false;
  }
  if (right && !bRightAnimated) {
    play(RiderAnimations::leanFront_In);
    bRightAnimated = true;
  } else if (!right && bRightAnimated) {
    play(RiderAnimations::leanFront_Out);
    bRightAnimated = false;
  }
}

void MotorcycleController::crashStep() {
  if (!crash || crashed) return;
  engine::World& w = world();
  if (engine::Animation* anim = riderAnimation()) anim->stop();

  releaseRider({hips, spine, head, leftUpLeg, leftLeg, leftFoot, rightUpLeg, rightLeg, rightFoot,
                leftArm, leftForeArm, leftHand, rightArm, rightForeArm, rightHand},
               body);
  for (engine::RigidBody* b : {hips, body, frontWheel, rearWheel})
    if (b) b->setConstraints(engine::RigidBodyConstraints::None);

  if (tGrimRider && body) tGrimRider->setParent(body->transform().parent());

  isControllable = false;
  crashed = true;

  // The fail screen, the crash sound, the camera on the rag-doll.
  RunEvents::of(w).crashed.announce(
      Crash{hips ? &hips->transform() : nullptr,
            !RiderTrigger::bFinishBarrel && !shared::CakeFactory::bLevelComplete});

  if (rearWheelJoint) w.destroy(*rearWheelJoint);
  if (frontWheelJoint) w.destroy(*frontWheelJoint);
  rearWheelJoint = nullptr;
  frontWheelJoint = nullptr;

  if (exhaust) exhaust->setActive(false);
}

void MotorcycleController::fixedUpdate() {
  if (!isControllable) return;
  physicsStep(world().time().deltaTime());
}

void MotorcycleController::physicsStep(float dt) {
  if (!body || !frontWheel || !rearWheel) return;

  if (accelerate) {
    rearWheel->setDrag(0.0f);
    frontWheel->setDrag(0.0f);
    rearWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
    frontWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
    rearWheel->setMaxAngularVelocity(speed);
    frontWheel->setMaxAngularVelocity(speed);
    if (soundControl) {
      soundControl->Play_BikeMove();
      soundControl->Stop_BikeSounds(bikeSound(BikeSounds::BikeStart));
      soundControl->Stop_BikeSounds(bikeSound(BikeSounds::BikeIdle));
    }
  } else if (soundControl) {
    soundControl->Play_BikeLeave();
  }

  if (brake) {
    const float drag = inAir ? 0.0f : kBrakeDrag;
    rearWheel->setDrag(drag);
    frontWheel->setDrag(drag);
    setTailLight(true);
    if (!inAir && body->velocity().x > 0.1f && soundControl)
      soundControl->Play_BikeSounds(bikeSound(BikeSounds::Brake));
  } else {
    rearWheel->setDrag(0.0f);
    frontWheel->setDrag(0.0f);
    setTailLight(false);
    if (soundControl) soundControl->Stop_BikeSounds(bikeSound(BikeSounds::Brake));
  }

  if (left) {
    const float r = inAir ? airRotSpeed : groundRotSpeed;
    body->addTorque({0.0f, 0.0f, r * dt * kLeanFactor});
  } else if (right) {
    const float z =
        inAir ? -airRotSpeed * dt * kLeanFactor : -groundRotSpeed * dt * kGroundLeanFrontFactor;
    body->addTorque({0.0f, 0.0f, z});
  }

  groundTest();
}

std::optional<engine::RaycastHit> MotorcycleController::wheelRay(engine::RigidBody& wheel) const {
  const auto* collider = wheel.gameObject().getComponent<engine::Collider>();
  const float halfHeight =
      collider ? 0.5f * (collider->bounds().max.y - collider->bounds().min.y) : 0.0f;
  const glm::vec3 down = -body->transform().up();
  return world().system<engine::PhysicsWorld>().raycast(
      wheel.position(), down, halfHeight + kRayMargin, engine::Layers::kDefaultRaycastLayers,
      engine::QueryTriggers::Collide);
}

void MotorcycleController::groundTest() {
  hit = wheelRay(*rearWheel);
  if (hit) {
    inAir = hit->gameObject && isPassThroughTag(*hit->gameObject);
    return;
  }
  const std::optional<engine::RaycastHit> front = wheelRay(*frontWheel);
  if (front) {
    if (!(front->gameObject && isPassThroughTag(*front->gameObject))) inAir = false;
    return;
  }
  inAir = true;
}

}  // namespace game
