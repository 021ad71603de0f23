/*
 * The screen ratio is read in start() alone, so a later resize is not followed here; an object
 * without a Camera stays unchanged.
 */
#include "camera/iPadCheck_Camera.h"

#include "camera/ScreenFit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

void iPadCheck_Camera::start() {
  if (!ScreenFit::nearSquare(ScreenFit::ratio(world()))) return;
  if (auto* cam = gameObject().getComponent<engine::Camera>()) cam->orthographicSize = kTabletSize;
}

}  // namespace game
