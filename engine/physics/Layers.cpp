/*
 * Holds layer names and a symmetric matrix, one 32-bit row per layer; a real matrix change raises
 * the revision, which PhysicsWorld checks each step to refilter existing pairs.
 */
#include "engine/physics/Layers.h"

namespace engine {

Layers::Layers() {
  names_[kDefault] = "Default";
  names_[kTransparentFX] = "TransparentFX";
  names_[kIgnoreRaycast] = "Ignore Raycast";
  names_[kWater] = "Water";
  names_[kUI] = "UI";
  rows_.fill(kEverything);
}

bool Layers::setLayerName(int layer, std::string_view name) {
  if (layer < kFirstUserLayer || layer >= kCount) return false;
  if (!name.empty()) {
    const int existing = nameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
  }
  names_[layer] = std::string(name);
  return true;
}

int Layers::nameToLayer(std::string_view name) const {
  // Unnamed layers store empty strings, so an empty query would otherwise match layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& Layers::layerToName(int layer) const {
  static const std::string kNone;
  return isValid(layer) ? names_[layer] : kNone;
}

LayerMask Layers::getMask(std::initializer_list<std::string_view> names) const {
  LayerMask m = 0;
  for (std::string_view n : names) m |= mask(nameToLayer(n));
  return m;
}

void Layers::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!isValid(a) || !isValid(b)) return;
  // Leaves the revision alone when nothing changes, sparing a refilter.
  if (getIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows change because collides reads only row a: ignoring 8 and 9 clears bit 9 of row 8
    // and bit 8 of row 9.
    rows_[a] &= ~mask(b);
    rows_[b] &= ~mask(a);
  } else {
    rows_[a] |= mask(b);
    rows_[b] |= mask(a);
  }
  ++revision_;
}

bool Layers::getIgnoreLayerCollision(int a, int b) const {
  if (!isValid(a) || !isValid(b)) return false;
  return ((rows_[a] >> b) & 1u) == 0;
}

}  // namespace engine
