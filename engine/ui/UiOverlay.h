#pragma once
// Hands the renderer's 2D pass to the UiSystem: registered with the Renderer by the UiSystem,
// which owns it, when a renderer exists.
#include "engine/render/Draw2D.h"

namespace engine {

class UiSystem;
class World;

class UiOverlay : public Overlay {
 public:
  UiOverlay(UiSystem& ui, const World& world) : ui_(ui), world_(world) {}
  // Above anything else drawn in 2D.
  int overlayOrder() const override { return 100; }
  void drawOverlay(Draw2D& draw) override;

 private:
  UiSystem& ui_;
  const World& world_;
};

}  // namespace engine
