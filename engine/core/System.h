#pragma once
// A runtime service stepped by the frame loop (physics, tweens, UI, animation, audio, drawing).
// Systems are owned by the World and run in the phases of FrameContract.h, ordered by order().
namespace engine {

class World;
class SceneObject;

class System {
 public:
  virtual ~System() = default;
  // Lower runs first within a phase.
  virtual int order() const { return 0; }
  virtual void onFixedStep(World&, float /*fixedDt*/) {}
  virtual void onInput(World&) {}
  virtual void onUpdate(World&) {}
  virtual void onLateUpdate(World&) {}
  virtual void onDraw(World&) {}
  virtual void onEndOfFrame(World&) {}
  // An object is about to be freed (end of frame or scene unload).
  virtual void onObjectFreed(World&, SceneObject&) {}
};

}  // namespace engine
