/*
 * Sets off each direct child that carries a BarrelBlast by calling Explode() itself, without a
 * trigger touch; other children are skipped.
 */
#include "props/Barrel_Finish.h"

#include "engine/core/SceneObject.h"
#include "props/BarrelBlast.h"

namespace game {

void Barrel_Finish::ExplodeAllBarrels() {
  for (engine::Transform* child : transform().children())
    if (auto* barrel = child->gameObject().getComponent<BarrelBlast>()) barrel->Explode();
}

}  // namespace game
