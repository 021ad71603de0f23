#pragma once
// The point the follow camera tracks (the bike's "Body/CameraTarget"), and the framing changes
// of the follow camera: timed camera moves of distance, height, yaw and this object's local
// position, started by camera-change volumes along the course, by the crash, by the level setup
// and by the fly-through. One instance per bike, so the per-object flags start fresh every run;
// the class-wide bDisableGameBGM outlives the bike (the menus read it on resume).
//
// Several moves may run at once; each writes its values every frame until it ends, so the last
// one to write in a frame wins. The crash stops the plain moves at their next step.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game {

class SmoothFollow;

class CameraTarget : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CameraTarget)

  // A camera-change volume has switched the game music off.
  static inline bool bDisableGameBGM = false;
  // The volumes switched off as they fired. The next bike (level start, restart, respawn) puts
  // them back, so that a level ridden again changes its framing again; volumes belong to pooled
  // obstacle copies that are re-placed, not rebuilt.
  static inline std::vector<engine::Ref<engine::SceneObject>> firedVolumes;

  // Length of a plain camera move, seconds.
  static constexpr float kMoveDuration = 0.8f;

  CameraTarget() = default;
  // Copies the configuration only; the flags start clear on every bike.
  CameraTarget(const CameraTarget& other) : Behaviour(other) {}

  // The next plain camera-change volume is the second of a pair.
  bool bSecondChange = false;
  // The crash framing has been started.
  bool bCrashCam = false;
  // The main camera's follower, found at start.
  engine::Ref<SmoothFollow> scriptSmoothFollow;

  // Framing changes; each starts a camera move.
  void NormalCamera();      // distance 8, height 4, yaw 15, position back to rest
  void SetInitialCamera();  // distance 7, height 2.3, yaw 30; follow the bike frame
  void SetReadyCamera();    // distance 6, height 2, yaw 68; follow the bike frame
  void SetScrollCamera();   // distance 16, height 3, yaw 30 (the fly-through's hand-over)
  // A random stunt framing of kind 1, 2 or 3; any other kind does nothing.
  void StuntCamera(int type);

  // Finds the follower, clears bSecondChange, puts the time scale back to 1, re-arms the
  // volumes that fired for the previous bike.
  void SetCameraPosition();

  // The timed routines behind the framing changes (public so that tests and scene events can
  // start them with their own values).
  engine::Routine CameraMove(glm::vec3 goalPosition, float goalDistance, float goalHeight,
                             float goalYaw);
  engine::Routine CameraStunt(glm::vec3 goalPosition, float goalDistance, float goalHeight,
                              float goalYaw, float duration);

  void onTriggerEnter(engine::Collider& other) override;

 protected:
  void start() override;
  // Starts the crash framing once the rider has crashed.
  void update() override;

 private:
  SmoothFollow* follower();
  engine::Transform* mainCamera() const;
  void startMove(glm::vec3 p, float d, float h, float r);
  void startStunt(glm::vec3 p, float d, float h, float r, float duration);
};

}  // namespace game
