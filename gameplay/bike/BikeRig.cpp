/*
 * Switches the brake light's glows and turns off collisions between the bike's layers, working
 * only on the object or world that the caller passes in.
 */
#include "bike/BikeRig.h"

#include "bike/MotorcycleController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Glow.h"
#include "shared/GameLayers.h"

namespace game {

void setBrakeLight(engine::SceneObject* tailLight, bool on) {
  if (!tailLight) return;
  // The object may carry several glows; those with another name keep their state.
  for (engine::Glow* glow : tailLight->getComponents<engine::Glow>())
    if (glow->name == MotorcycleController::kHaloGlow) glow->setOn(on);
}

void keepBikeLayersApart(engine::World& world) {
  auto& layers = world.system<engine::PhysicsWorld>().layers();
  const int motorcycle = layers.nameToLayer(GameLayers::motorcycle);
  const int ragdoll = layers.nameToLayer(GameLayers::ragdoll);
  // An unknown layer name gives a negative index, which must not reach the collision table.
  if (motorcycle < 0) return;
  if (ragdoll >= 0) layers.ignoreLayerCollision(motorcycle, ragdoll, true);
  layers.ignoreLayerCollision(motorcycle, motorcycle, true);
}

}  // namespace game
