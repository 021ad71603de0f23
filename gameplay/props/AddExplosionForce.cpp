/*
 * Turns one part of a blown-up bike into a loose physics body in a single call: body, collider,
 * push, then a new parent.
 */
#include "props/AddExplosionForce.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "shared/SceneNames.h"

namespace game {

void AddExplosionForce::BreakApart(glm::vec3 explosionPos) {
  engine::SceneObject& part = gameObject();
  auto* body = part.getComponent<engine::RigidBody>();
  // A body already on the part is reused, so the push below has one in either case.
  if (!body) body = &part.addComponent<engine::RigidBody>();
  part.addComponent<engine::BoxCollider>();
  body->addExplosionForce(kForce, explosionPos, kRadius, 0.0f, engine::ForceMode::Force);
  // Without that rig the part keeps its present parent.
  if (engine::SceneObject* rig = world().find(SceneNames::reveze))
    transform().setParent(&rig->transform(), true);
}

}  // namespace game
