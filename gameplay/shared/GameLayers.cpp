/*
 * Passes each layer number with its name to the caller's setter, doing nothing without one.
 */
#include "shared/GameLayers.h"

namespace game {

void GameLayers::nameLayers(const std::function<void(int, std::string)>& setLayerName) {
  if (!setLayerName) return;
  setLayerName(kMotorcycle, std::string(motorcycle));
  setLayerName(kRagdoll, std::string(ragdoll));
}

}  // namespace game
