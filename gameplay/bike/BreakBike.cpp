/*
 * Hands one class-wide explosion centre to each bike part, so they fly from a common point; start
 * sets it to this object's position, and whoever writes it last decides.
 */
#include "bike/BreakBike.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "props/AddExplosionForce.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset(
    [] { BreakBike::explosionPosition = glm::vec3(0.0f, 0.0f, 0.0f); });

void breakApart(engine::SceneObject& part, glm::vec3 centre) {
  // Parts without an AddExplosionForce component are left alone.
  if (auto* force = part.getComponent<AddExplosionForce>()) force->BreakApart(centre);
}

}  // namespace

void BreakBike::start() {
  explosionPosition = transform().position();
}

void BreakBike::ExplodeBike() {
  for (engine::SceneObject* part : bikeParts)
    if (part) breakApart(*part, explosionPosition);
}

void BreakBike::remapReferences(const engine::CloneMap& map) {
  map.remap(bikeParts);
}

}  // namespace game
