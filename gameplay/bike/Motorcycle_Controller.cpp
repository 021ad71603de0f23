#include "bike/Motorcycle_Controller.h"

#include "bike/BikeRig.h"
#include "bike/CollisionSound.h"
#include "bike/MotorcycleController.h"
#include "bike/RiderRagdoll.h"
#include "bike/RiderTrigger.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Glow.h"
#include "shared/ClassWideState.h"
#include "shared/DrivingButtons.h"
#include "shared/GameLayers.h"
#include "shared/RiderAnimations.h"
#include "shared/RunEvents.h"
#include "shared/RunProgress.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

int bikeSound(BikeSounds s) {
  return static_cast<int>(s);
}

template <class T>
T* componentOnTagged(engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

constexpr auto kFreezeSpin = engine::RigidBodyConstraints::FreezeRotationZ;

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  Motorcycle_Controller::crash = false;
  Motorcycle_Controller::crashed = false;
  Motorcycle_Controller::isControllable = true;
  Motorcycle_Controller::isReady = false;
});

}  // namespace

engine::Animation* Motorcycle_Controller::riderAnimation() const {
  return tGrimRider ? tGrimRider->gameObject().getComponent<engine::Animation>() : nullptr;
}

engine::RigidBody* Motorcycle_Controller::bodyOf(engine::Transform* t) const {
  return t ? t->gameObject().getComponent<engine::RigidBody>() : nullptr;
}

void Motorcycle_Controller::remapReferences(const engine::CloneMap& map) {
  // touchZone and cakeFactory are found at start, outside the rig.
  map.remap(soundControl);
  map.remap(body);
  map.remap(frontFork);
  map.remap(rearFork);
  map.remap(frontWheel);
  map.remap(rearWheel);
  map.remap(tGrimRider);
  for (engine::RigidBody** limb :
       {&hips, &spine, &head, &leftUpLeg, &leftLeg, &leftFoot, &rightUpLeg, &rightLeg, &rightFoot,
        &leftArm, &leftForeArm, &leftHand, &rightArm, &rightForeArm, &rightHand})
    map.remap(*limb);
  map.remap(tailLight);
  map.remap(exhaust);
  map.remap(charJacket);
  map.remap(rearForkHinge);
  map.remap(frontForkJoint);
  map.remap(rearWheelJoint);
  map.remap(frontWheelJoint);
}

void Motorcycle_Controller::setTailLight(bool on) {
  setBrakeLight(tailLight, on);
}

void Motorcycle_Controller::start() {
  engine::World& w = world();
  cakeFactory = componentOnTagged<RunProgress>(w, Tags::cake);
  touchZone = componentOnTagged<DrivingButtons>(w, Tags::gameController);
  soundControl = componentOnTagged<SoundControl>(w, Tags::sound);
  setTailLight(false);
  crash = false;
  crashed = false;
  keepBikeLayersApart(w);
  // Unlike the live bike, the spin limits are left as the scene has them: the drive raises them.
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

void Motorcycle_Controller::update() {
  const engine::Input& in = world().input();
  // Slow motion for looking at a jump: Z, and back to normal: X.
  if (in.keyUp(engine::Key::Z)) world().time().setTimeScale(kSlowMotionScale);
  if (in.keyUp(engine::Key::X)) world().time().setTimeScale(1.0f);
  levelEndStep();
  inputStep();
  leanPoses();
  crashStep();
}

void Motorcycle_Controller::levelEndStep() {
  const bool finished = cakeFactory && cakeFactory->GetFinishStatus();
  engine::Animation* anim = riderAnimation();
  if (finished && body && body->velocity().x < kLevelEndSpeed && !shared::CakeFactory::bLevelFail &&
      !shared::CakeFactory::bLevelComplete) {
    isControllable = false;
    if (!RiderTrigger::bFinishBarrel && anim) anim->stop();
    RunEvents::of(world()).levelEnded.announce();
  } else if (!finished && !crashed && !isControllable && anim && !anim->isPlaying()) {
    anim->play(RiderAnimations::idle);
  }
}

void Motorcycle_Controller::inputStep() {
  const engine::Input& in = world().input();
  const bool bAccelerate = touchZone && touchZone->bAccelerate;
  const bool throttle = bAccelerate || in.axisRaw("Vertical") > 0.0f || in.joystickButton(2);
  if (isControllable) {
    right = (touchZone && touchZone->bFlipFront) || in.axisRaw("Horizontal") > 0.0f;
    left = (touchZone && touchZone->bFlipBack) || in.axisRaw("Horizontal") < 0.0f;
    accelerate = throttle;
    brake =
        (touchZone && touchZone->bBrake) || in.axisRaw("Vertical") < 0.0f || in.joystickButton(1);
    return;
  }
  if (isReady && !(cakeFactory && cakeFactory->GetFinishStatus()) && throttle) {
    isControllable = true;
    isReady = false;
  }
}

void Motorcycle_Controller::leanPoses() {
  engine::Animation* anim = riderAnimation();
  auto play = [anim](std::string_view clip) {
    if (anim) anim->play(clip);
  };
  if (left != bLeftAnimated) {
    play(left ? RiderAnimations::leanBack_In : RiderAnimations::leanBack_Out);
    bLeftAnimated = left;
  }
  if (right != bRightAnimated) {
    play(right ? RiderAnimations::leanFront_In : RiderAnimations::leanFront_Out);
    bRightAnimated = right;
  }
}

void Motorcycle_Controller::crashStep() {
  if (!crash || crashed) return;
  engine::World& w = world();
  if (engine::Animation* anim = riderAnimation()) anim->stop();
  releaseRider({hips, spine, head, leftUpLeg, leftLeg, leftFoot, rightUpLeg, rightLeg, rightFoot,
                leftArm, leftForeArm, leftHand, rightArm, rightForeArm, rightHand},
               body);
  for (engine::RigidBody* b :
       {hips, body, bodyOf(frontWheel), bodyOf(rearWheel), bodyOf(frontFork), bodyOf(rearFork)})
    if (b) b->setConstraints(engine::RigidBodyConstraints::None);
  if (tGrimRider && body) tGrimRider->setParent(body->transform().parent());
  isControllable = false;
  crashed = true;
  RunEvents::of(w).crashed.announce(
      Crash{hips ? &hips->transform() : nullptr,
            !RiderTrigger::bFinishBarrel && !shared::CakeFactory::bLevelComplete});
  if (rearWheelJoint) w.destroy(*rearWheelJoint);
  if (frontWheelJoint) w.destroy(*frontWheelJoint);
  if (rearForkHinge) w.destroy(*rearForkHinge);
  if (frontForkJoint) w.destroy(*frontForkJoint);
  rearWheelJoint = frontWheelJoint = frontForkJoint = nullptr;
  rearForkHinge = nullptr;
  if (exhaust) exhaust->setActive(false);
}

void Motorcycle_Controller::fixedUpdate() {
  if (!isControllable) return;
  engine::RigidBody* rear = bodyOf(rearWheel);
  engine::RigidBody* front = bodyOf(frontWheel);
  if (!body || !rear || !front) return;
  const float dt = world().time().deltaTime();

  if (accelerate) {
    rear->setDrag(0.0f);
    rear->setConstraints(rear->constraints() & ~kFreezeSpin);
    rear->addTorque({0.0f, 0.0f, -speed * dt}, engine::ForceMode::Impulse);
    front->addTorque({0.0f, 0.0f, -speed * dt}, engine::ForceMode::Impulse);
    // The spin limit grows step by step, so the rig pulls away gently.
    if (rear->maxAngularVelocity() < speed) {
      rear->setMaxAngularVelocity(rear->maxAngularVelocity() + speed / 100.0f);
      front->setMaxAngularVelocity(front->maxAngularVelocity() + speed / 100.0f);
    }
    if (soundControl) {
      soundControl->Play_BikeMove();
      soundControl->Stop_BikeSounds(bikeSound(BikeSounds::BikeStart));
      soundControl->Stop_BikeSounds(bikeSound(BikeSounds::BikeIdle));
    }
  } else if (soundControl) {
    soundControl->Play_BikeLeave();
  }

  if (brake) {
    rear->setConstraints(rear->constraints() | kFreezeSpin);
    if (!inAir) rear->setDrag(kBrakeDrag);
    rear->setMaxAngularVelocity(kBrakeSpinLimit);
    front->setMaxAngularVelocity(kBrakeSpinLimit);
    setTailLight(true);
    if (!inAir && body->velocity().x > 0.1f && soundControl)
      soundControl->Play_BikeSounds(bikeSound(BikeSounds::Brake));
  } else {
    rear->setConstraints(rear->constraints() & ~kFreezeSpin);
    rear->setDrag(0.0f);
    setTailLight(false);
    if (soundControl) soundControl->Stop_BikeSounds(bikeSound(BikeSounds::Brake));
  }

  const float r = inAir ? inAirRotationSpeed : groundedWeightFactor;
  if (left)
    body->addTorque({0.0f, 0.0f, r * kLeanFactor * dt});
  else if (right)
    body->addTorque({0.0f, 0.0f, -r * kLeanFactor * dt});

  groundTest();
}

void Motorcycle_Controller::groundTest() {
  const auto* collider = rearWheel->gameObject().getComponent<engine::Collider>();
  const float halfHeight =
      collider ? 0.5f * (collider->bounds().max.y - collider->bounds().min.y) : 0.0f;
  hit = world().system<engine::PhysicsWorld>().raycast(
      rearWheel->position(), -body->transform().up(), halfHeight + 0.2f,
      engine::Layers::kDefaultRaycastLayers, engine::QueryTriggers::Collide);
  inAir = !hit || (hit->gameObject && MotorcycleController::isPassThroughTag(*hit->gameObject));
}

}  // namespace game
