#pragma once
// Holds the two door panels of the screen wipe. The wipe moves each door 650 canvas units from
// the centre to open it, whatever the screen's shape; this frame stretches its own x so that
// those 650 units always reach the edge of the canvas, so an open door is just off screen and a
// closed one covers its half exactly, from 4:3 to 21:9. No state.
#include "engine/core/Behaviour.h"

namespace game {

class DoorFrame : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DoorFrame)

  // The x scale that makes a door travel of 650 units span half a canvas of this width.
  static float scaleFor(float canvasWidth);

 protected:
  void start() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
};

}  // namespace game
