/*
 * Sorts what the rider's trigger touches by tag and announces the result through RunEvents. The
 * tag checks run in order and each handled tag returns early, because whatever is left at the end
 * counts as a crash. The crash flags of MotorcycleController keep a bike that has already crashed
 * from asking again.
 */
#include "bike/RiderTrigger.h"

#include "bike/MotorcycleController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "props/Barrel_Finish.h"
#include "props/FireworksStarter.h"
#include "shared/ClassWideState.h"
#include "shared/OtherSounds.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

void startFireworks(engine::SceneObject& finish) {
  // The fireworks sit on the first child of the finish line's parent.
  engine::Transform* parent = finish.transform().parent();
  // child(0) is only valid when the parent has a child.
  if (!parent || parent->childCount() == 0) return;
  if (auto* fireworks = parent->child(0)->gameObject().getComponent<FireworksStarter>())
    fireworks->StartFireworks();
}

void explodeFinishBarrels(engine::SceneObject& stack) {
  if (auto* barrels = stack.getComponent<Barrel_Finish>()) barrels->ExplodeAllBarrels();
}

// The variable exists for its initialiser, which registers the reset during static initialisation,
// before any level runs.
[[maybe_unused]] const bool kResetRegistered =
    ClassWideState::registerReset([] { RiderTrigger::bFinishBarrel = false; });

}  // namespace

void RiderTrigger::collectStar(engine::World& world, engine::SceneObject& star) {
  // Hiding the star leaves the object in place, so its position can still be read for the
  // announcement below.
  star.setActive(false);
  if (engine::SceneObject* sound = world.findWithTag(Tags::sound))
    if (auto* control = sound->getComponent<SoundControl>())
      control->Play_OtherSounds(static_cast<int>(OtherSounds::StarCollect));
  RunEvents::of(world).starCollected.announce(star.transform().position());
}

void RiderTrigger::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.gameObject();
  if (o.compareTag(Tags::finish)) {
    RunEvents::of(world()).finishReached.announce();
    startFireworks(o);
    return;
  }
  if (o.compareTag(Tags::finishBarrel)) {
    explodeFinishBarrels(o);
    // Set even when the bike has already crashed; only the crash request below depends on the
    // flags.
    bFinishBarrel = true;
    if (!MotorcycleController::crash && !MotorcycleController::crashed)
      RunEvents::of(world()).crashRequested.announce();
    return;
  }
  // Without this return a landing zone would reach the last line and crash the rider; the ladder
  // and camera-change tags need theirs for the same reason.
  if (o.compareTag(Tags::perfectLanding)) return;
  // A star touched after a crash is not collected: it falls through to the last line, where the
  // same flag stops a request.
  if (o.compareTag(Tags::star) && !MotorcycleController::crash) {
    collectStar(world(), o);
    return;
  }
  if (o.compareTag(Tags::checkpoint)) {
    RunEvents::of(world()).checkpointReached.announce(o);
    return;
  }
  if (o.compareTag(Tags::ladder) || o.compareTag(Tags::cameraChange)) return;
  if (!MotorcycleController::crash) RunEvents::of(world()).crashRequested.announce();
}

}  // namespace game
