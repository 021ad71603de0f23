#pragma once
// Base of the game's behaviours: a component that the frame loop steps. See FrameContract.h for
// when each handler runs.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  // Runs the routine at once up to its first wait; the routine belongs to this behaviour.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  bool hasStarted() const { return started_; }

  // Contact handlers, called by the physics step (see engine/physics).
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}

 private:
  friend class World;
  bool started_ = false;
  int64_t startFrame_ = 0;  // first frame in which start() may run
};

}  // namespace engine
