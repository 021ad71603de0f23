#pragma once
// The riders' looks on a bike copy: for each of the three riders a colour per part of the model
// (helmet, jacket, trousers, boots and gloves, bike plastics). At start it dresses the bike for
// the rider chosen in the garage; the garage calls apply() on its preview copies. Each copy gets
// materials of its own the first time it is dressed, so recolouring one copy never changes
// another. Owns those materials; the palettes are wired by the bike template.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class RiderLook : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RiderLook)
  RiderLook() = default;
  // Copies the palettes, never the materials of the source.
  RiderLook(const RiderLook& other) : engine::Behaviour(other), looks(other.looks) {}

  static constexpr int kRiders = 3;
  // One look: the colour of each material name it recolours.
  using Look = std::vector<std::pair<std::string, glm::vec4>>;
  std::array<Look, kRiders> looks;

  // Dresses the copy for rider 0..2; any other value (no rider chosen) dresses it as rider 0.
  void apply(int rider);
  int appliedRider() const { return applied_; }

 protected:
  void start() override;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<engine::Material>>> own_;
  int applied_ = -1;
};

}  // namespace game
