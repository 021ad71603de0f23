/*
 * Turns the bike's physics contacts into run events: a solid collision may request a crash, and a
 * trigger overlap may collect a star through the routine shared with RiderTrigger.
 */
#include "bike/RevezeObstacleTrigger.h"

#include "bike/MotorcycleController.h"
#include "bike/RiderTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"

namespace game {

void RevezeObstacleTrigger::onCollisionEnter(const engine::Collision& collision) {
  const engine::SceneObject* o = collision.gameObject;
  // The name search is case-sensitive and matches anywhere: "RampMid2" is spared, "midpoint" is
  // not.
  if (o && o->compareTag(Tags::obstacle) && o->name().find("Mid") == std::string::npos)
    RunEvents::of(world()).crashRequested.announce();
}

void RevezeObstacleTrigger::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.gameObject();
  if (o.compareTag(Tags::star) && !MotorcycleController::crash)
    RiderTrigger::collectStar(world(), o);
}

}  // namespace game
