#pragma once
// Ties the garage's 3D stand to the garage screen. The stand sits far above the yard and has a
// camera of its own; the screen's UI is drawn over every camera, so the screen leaves a
// see-through window and this camera draws only into the window's rectangle on screen. Sits on
// the garage screen's root: the stand is shown exactly while the screen is. Owns no state; the
// stand, camera and window are wired by the garage builder.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace content {

class GaragePreview : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GaragePreview)

  // Held as references that know when their object is gone (the stand may go first).
  engine::Ref<engine::SceneObject> stand;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SceneObject> window;
  // The garage's widgets, laid out for a 16:9 screen and shrunk to fit narrower ones.
  engine::Ref<engine::SceneObject> controls;
  static constexpr float kDesignWidth = 1280.0f;

  // Shrinks the widgets to the screen's width, then fits the camera's viewport to the window
  // widget (also for tests and screenshots).
  void FitViewport();

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
};

}  // namespace content
