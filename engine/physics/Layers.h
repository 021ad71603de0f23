#pragma once
// The physics layers of one world: 32 numbered layers, their names and the collision matrix that
// says which pairs of layers touch. Layers 0..7 are the runtime's own (0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); 8..31 are named by the game at
// start-up. Owned by PhysicsWorld (world.system<PhysicsWorld>().layers()); matrix changes take
// effect for pairs that already touch at the next physics step.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One bit per layer: bit n set means layer n is included.
using LayerMask = uint32_t;

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;
  static constexpr int kFirstUserLayer = 8;
  static constexpr LayerMask kEverything = 0xffffffffu;
  // What a ray tests unless told otherwise: everything but "Ignore Raycast".
  static constexpr LayerMask kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

  static constexpr bool isValid(int layer) { return layer >= 0 && layer < kCount; }
  // Mask of one layer; an invalid layer number gives an empty mask rather than a bad shift.
  static constexpr LayerMask mask(int layer) { return isValid(layer) ? (1u << layer) : 0u; }

  Layers();

  // Names a user layer (8..31). The runtime's layers keep their names, an out-of-range number is
  // refused, and a name already used by another layer is refused so that nameToLayer stays
  // unambiguous. An empty name clears the layer's name. Returns whether the name was taken.
  bool setLayerName(int layer, std::string_view name);
  // The layer with this exact name, or -1.
  int nameToLayer(std::string_view name) const;
  // The layer's name; empty for an unnamed or out-of-range layer.
  const std::string& layerToName(int layer) const;
  // Mask of the named layers; unknown names add nothing.
  LayerMask getMask(std::initializer_list<std::string_view> names) const;

  // Whether colliders on layers a and b pass through each other (and raise no contacts).
  // Symmetric; invalid layer numbers are ignored.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;
  // The fast test used by the broadphase; invalid layers are treated as "Default".
  bool collides(int a, int b) const { return (rows_[clampLayer(a)] >> clampLayer(b)) & 1u; }
  // Rises on every change of the collision matrix.
  uint64_t revision() const { return revision_; }

  static constexpr int clampLayer(int layer) { return isValid(layer) ? layer : kDefault; }

 private:
  std::array<std::string, kCount> names_;
  std::array<LayerMask, kCount> rows_;  // bit b of row a: layers a and b collide
  uint64_t revision_ = 0;
};

}  // namespace engine
