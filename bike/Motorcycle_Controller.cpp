/*
 * Finds the rider's Animation through tGrimRider and gives null when that is unset, so callers
 * must check; the remap, start and update callbacks do nothing.
 */
#include "bike/Motorcycle_Controller.h"

#include "engine/anim/Animation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace game {

engine::Animation* Motorcycle_Controller::riderAnimation() const {
  return tGrimRider ? tGrimRider->gameObject().getComponent<engine::Animation>() : nullptr;
}
void Motorcycle_Controller::remapReferences(const engine::CloneMap&) {}
void Motorcycle_Controller::start() {}
void Motorcycle_Controller::update() {}
void Motorcycle_Controller::fixedUpdate() {}

}  // namespace game
