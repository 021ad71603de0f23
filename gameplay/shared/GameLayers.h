#pragma once
// The game's two named physics layers and their numbers (a project setting). The barrel test
// compares a collider's layer with kMotorcycle directly, so the number matters, not just the
// name. No state: constants and a function that enters the names into a layer table.
#include <functional>
#include <string>
#include <string_view>

namespace game {

struct GameLayers {
  static constexpr int kMotorcycle = 8;  // the bike's parts
  static constexpr int kRagdoll = 9;     // the rider's rag-doll limbs
  static constexpr std::string_view motorcycle = "Motorcycle";
  static constexpr std::string_view ragdoll = "Ragdoll";

  // Names both layers through the given setter, e.g. nameLayers(engine::setLayerName) once the
  // physics layer table exists. Called once while the game starts, before any bike is created.
  static void nameLayers(const std::function<void(int, std::string)>& setLayerName);
};

}  // namespace game
