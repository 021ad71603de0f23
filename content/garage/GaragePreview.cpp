/*
 * Switches the 3D stand with the screen and keeps its camera's viewport on the window widget. The
 * fit runs on enable and in each late update, so it follows a changed screen size without being
 * told.
 */
#include "content/garage/GaragePreview.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace content {

using engine::SceneObject;

void GaragePreview::onEnable() {
  if (stand) stand->setActive(true);
  FitViewport();
}

void GaragePreview::onDisable() {
  if (stand) stand->setActive(false);
}

void GaragePreview::lateUpdate() {
  FitViewport();
}

void GaragePreview::FitViewport() {
  if (SceneObject* c = controls.get()) {
    const float width = engine::UiRoot::virtualSize(world().screen()).x;
    // A width of 960 gives 0.75; wider screens than the design stay at 1.
    const float fit = std::clamp(width / kDesignWidth, 0.1f, 1.0f);
    c->transform().setLocalScale({fit, fit, 1.0f});
  }
  engine::Camera* cam = camera.get();
  engine::SceneObject* win = window.get();
  if (!cam || !win) return;
  auto* ui = world().findSystem<engine::UiSystem>();
  if (!ui) return;
  const auto rect = ui->screenRectOf(*win);
  const engine::ScreenSize& screen = world().screen();
  // Without a usable rectangle the camera keeps its previous viewport.
  if (!rect || screen.width <= 0 || screen.height <= 0) return;
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  engine::ViewportRect v;
  // Pixels run from the top; viewports from the bottom.
  v.x = std::clamp(rect->min.x / w, 0.0f, 1.0f);
  v.width = std::clamp(rect->max.x / w, 0.0f, 1.0f) - v.x;
  v.y = std::clamp(1.0f - rect->max.y / h, 0.0f, 1.0f);
  // Needs v.y set first. On a screen 1000 pixels high, a window from 200 to 700 gets y 0.3 and
  // height 0.5.
  v.height = std::clamp(1.0f - rect->min.y / h, 0.0f, 1.0f) - v.y;
  cam->viewport = v;
}

}  // namespace content
