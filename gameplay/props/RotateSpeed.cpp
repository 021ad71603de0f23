/*
 * Adds each frame's turn to a stored angle and writes that angle as the whole local rotation, so
 * local x and y rotation stay zero.
 */
#include "props/RotateSpeed.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void RotateSpeed::onEnable() {
  angleWhenPlaced_ = angle;
}

void RotateSpeed::turnTo(float degrees) {
  angle = degrees;
  angleWhenPlaced_ = degrees;
  transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

void RotateSpeed::update() {
  angle += speed * world().time().deltaTime();
  if (angle >= 360.0f) angle -= 360.0f;
  transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace game
