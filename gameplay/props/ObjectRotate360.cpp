/*
 * The first enabling records the local rotation and later ones restore it; update then adds to it
 * frame by frame.
 */
#include "props/ObjectRotate360.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ObjectRotate360::onEnable() {
  if (placedRotation_)
    transform().setLocalRotation(*placedRotation_);
  else
    placedRotation_ = transform().localRotation();
}

void ObjectRotate360::update() {
  // A speed of 0.9 over a frame of 0.02 seconds turns the part 1.8 degrees.
  transform().rotate({speed * world().time().deltaTime() * 100.0f, 0.0f, 0.0f},
                     engine::Space::Self);
}

}  // namespace game
