/*
 * Runs the frame logic that both rigs share and turns player input into state for the physics
 * step. Each update checks for the end of the level, reads touch, keyboard and pad into the intent
 * fields, matches the rider's pose to them and last carries out a requested crash. The rig's own
 * fixedUpdate then reads those fields to drive the wheels and calls motorSound and brakeSignal.
 * The flags are references to bools owned by the rig's class, so they outlive a single bike and
 * start has to set them again.
 */
#include "bike/BikeCore.h"

#include "bike/CollisionSound.h"
#include "bike/RiderTrigger.h"
#include "engine/anim/Animation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Glow.h"
#include "shared/BikeSounds.h"
#include "shared/ClassWideState.h"
#include "shared/DrivingButtons.h"
#include "shared/EnumIndex.h"
#include "shared/GameLayers.h"
#include "shared/PadActions.h"
#include "shared/RiderAnimations.h"
#include "shared/RunEvents.h"
#include "shared/RunProgress.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

// Gives nullptr both when no object has the tag and when the object lacks the component, so
// callers need only one test.
template <class T>
T* componentOnTagged(engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

// The driving buttons of the riding screen, held on the object tagged "GameController".
struct Buttons {
  bool accelerate = false, brake = false, flipBack = false, flipFront = false;
};
Buttons readButtons(const DrivingButtons* touchZone) {
  Buttons b;
  // Without a touch zone every button reads as released, which leaves keyboard and pad working on
  // their own.
  if (!touchZone) return b;
  b.accelerate = touchZone->bAccelerate;
  b.brake = touchZone->bBrake;
  b.flipBack = touchZone->bFlipBack;
  b.flipFront = touchZone->bFlipFront;
  return b;
}

// The bike's own parts never collide with each other or with its rider's limbs.
void keepBikeLayersApart(engine::World& world) {
  auto& layers = world.system<engine::PhysicsWorld>().layers();
  const int motorcycle = layers.nameToLayer(GameLayers::motorcycle);
  const int ragdoll = layers.nameToLayer(GameLayers::ragdoll);
  // A negative index means the layer name is unknown. Without the motorcycle layer there is no
  // pair to switch off; a missing ragdoll layer only skips the first pair.
  if (motorcycle < 0) return;
  if (ragdoll >= 0) layers.ignoreLayerCollision(motorcycle, ragdoll, true);
  layers.ignoreLayerCollision(motorcycle, motorcycle, true);
}

}  // namespace

engine::Animation* BikeCore::riderAnimation() const {
  return tGrimRider ? tGrimRider->gameObject().getComponent<engine::Animation>() : nullptr;
}

// The wheel rays also hit triggers, so a ray can end on a star or checkpoint. The ground tests use
// this to keep such a hit from counting as ground.
bool BikeCore::isPassThroughTag(const engine::SceneObject& object) {
  return object.compareTag(Tags::star) || object.compareTag(Tags::cameraChange) ||
         object.compareTag(Tags::checkpoint) || object.compareTag(Tags::ladder);
}

void BikeCore::remapReferences(const engine::CloneMap& map) {
  // touchZone and cakeFactory are found at start, outside the bike.
  map.remap(soundControl);
  map.remap(body);
  map.remap(tGrimRider);
  // limbFields yields the addresses of the limb pointers, so remap can rewrite the fields
  // themselves.
  for (engine::RigidBody** limb : limbFields()) map.remap(*limb);
  map.remap(tailLight);
  map.remap(exhaust);
  map.remap(charJacket);
}

void BikeCore::setTailLight(bool on) {
  if (!tailLight) return;
  for (engine::Glow* glow : tailLight->getComponents<engine::Glow>())
    if (glow->name == kHaloGlow) glow->setOn(on);
}

void BikeCore::start() {
  engine::World& w = world();
  cakeFactory = componentOnTagged<RunProgress>(w, Tags::cake);
  touchZone = componentOnTagged<DrivingButtons>(w, Tags::gameController);
  soundControl = componentOnTagged<SoundControl>(w, Tags::sound);

  setTailLight(false);
  // The flags carry over from the previous bike. If crash stayed set while crashed was cleared,
  // the new bike would crash in its first update.
  flags_.crash = false;
  flags_.crashed = false;
  keepBikeLayersApart(w);
  // Control stays off until inputStep sees the throttle while isReady is set.
  flags_.isControllable = false;
  CollisionSound::bPlaySound = true;

  if (charJacket) charJacket->setActive(shared::CakeFactory::iSelectedRider == 2);
  if (engine::Animation* anim = riderAnimation()) {
    anim->setSpeed(RiderAnimations::leanBack_In, 1.3f);
    anim->setSpeed(RiderAnimations::leanBack_Out, 1.8f);
    anim->setSpeed(RiderAnimations::leanFront_In, 1.3f);
    anim->setSpeed(RiderAnimations::leanFront_Out, 1.8f);
  }
}

void BikeCore::update() {
  levelEndStep();
  inputStep();
  leanPoses();
  crashStep();
}

// A finished run ends only once the frame is slow enough. With a limit of 0.6, a bike crossing at
// 2.0 rolls on and the end comes when its x velocity drops to, say, 0.5. The velocity is signed,
// so rolling backwards also passes the test.
void BikeCore::levelEndStep() {
  const bool finished = cakeFactory && cakeFactory->GetFinishStatus();
  engine::Animation* anim = riderAnimation();
  // Once booked the run is complete: should booking leave the finish status set (no saved
  // progress to book into), the level end still runs only once.
  if (finished && body && body->velocity().x < levelEndSpeed() &&
      !shared::CakeFactory::bLevelFail && !shared::CakeFactory::bLevelComplete) {
    flags_.isControllable = false;
    if (!RiderTrigger::bFinishBarrel && anim) anim->stop();
    // Scored, the complete screen on its way, the cheer.
    RunEvents::of(world()).levelEnded.announce();
  } else if (!finished && !flags_.crashed && !flags_.isControllable && anim && !anim->isPlaying()) {
    // The isPlaying test above keeps the idle clip from restarting each frame while the bike
    // waits.
    anim->play(RiderAnimations::idle);
  }
}

// Writes the intent fields only while the player has control; otherwise they keep their last
// values, which does no driving because both rigs leave fixedUpdate early without control.
void BikeCore::inputStep() {
  const engine::Input& in = world().input();
  const Buttons b = readButtons(touchZone);
  const float vertical = in.axisRaw("Vertical");
  const bool throttle = b.accelerate || vertical > 0.0f || in.padAction(PadActions::throttle);
  if (flags_.isControllable) {
    const float horizontal = in.axisRaw("Horizontal");
    right = b.flipFront || horizontal > 0.0f;
    left = b.flipBack || horizontal < 0.0f;
    accelerate = throttle;
    brake = b.brake || vertical < 0.0f || in.padAction(PadActions::brake);
    return;
  }
  // The first throttle only hands over control. accelerate itself is set in the next update, if
  // the throttle is still held. The finish test stops a throttle from giving control back after
  // the run has ended.
  if (flags_.isReady && !(cakeFactory && cakeFactory->GetFinishStatus()) && throttle) {
    flags_.isControllable = true;
    flags_.isReady = false;
  }
}

// Clips start on a change only: pressing left plays leanBack_In once, holding it plays nothing,
// and releasing it plays leanBack_Out. The two directions are tracked separately.
void BikeCore::leanPoses() {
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

// crash is the request and crashed marks it as done, so the sequence runs once even though crash
// stays set.
void BikeCore::crashStep() {
  if (!flags_.crash || flags_.crashed) return;
  // Stopped before the release, so no clip is still posing the rider when the limbs are let go.
  if (engine::Animation* anim = riderAnimation()) anim->stop();

  releaseRider(*this, body);
  for (engine::RigidBody* b : crashFreedBodies())
    if (b) b->setConstraints(engine::RigidBodyConstraints::None);
  // The rider becomes a sibling of the frame, so the frame's movement no longer carries it along.
  if (tGrimRider && body) tGrimRider->setParent(body->transform().parent());

  // Both flags change before the announcement, so listeners already find a crashed bike without
  // control.
  flags_.isControllable = false;
  flags_.crashed = true;

  // The fail screen, the crash sound and the silent motor, the camera on the rag-doll.
  RunEvents::of(world()).crashed.announce(
      Crash{hips ? &hips->transform() : nullptr,
            !RiderTrigger::bFinishBarrel && !shared::CakeFactory::bLevelComplete});

  removeCrashJoints();
  if (exhaust) exhaust->setActive(false);
}

// Runs once per physics step, so the same sound calls repeat for as long as the throttle stays
// held or released.
void BikeCore::motorSound() {
  if (!soundControl) return;
  if (accelerate) {
    soundControl->Play_BikeMove();
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeStart));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeIdle));
  } else {
    soundControl->Play_BikeLeave();
  }
}

// Needs a non-null body; both rigs check theirs before calling. The light follows the brake alone,
// while the sound also needs ground contact and forward speed above 0.1.
void BikeCore::brakeSignal() {
  setTailLight(brake);
  if (brake) {
    if (!inAir && body->velocity().x > 0.1f && soundControl)
      soundControl->Play_BikeSounds(enumIndex(BikeSounds::Brake));
  } else if (soundControl) {
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::Brake));
  }
}

}  // namespace game
