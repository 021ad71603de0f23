#pragma once
// The level fly-through: flies the "CameraLust" camera over a level's course along its flight
// path ("Path1".."Path20"), then hands over to the bike (the follow camera zooms out, the bike
// waits for the first throttle) and lets the player scroll this camera along the level's scroll
// path ("PathScroll1".."PathScroll20") until the run starts. The paths are registered with the
// TweenSystem by the scene.
//
// State: the class-wide bReady (the hand-over has happened in this level; the level setup
// clears it) and this object's own flight state. The camera on this object draws over the main
// camera while the flight or the scroll view is up, and switches off when the run starts.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
class Camera;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class CameraLust : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CameraLust)

  // The fly-through has handed over to the follow camera in this level.
  static inline bool bReady = false;

  CameraLust() = default;
  // Copies the wiring; the flight state starts idle.
  CameraLust(const CameraLust& other);

  // --- scene wiring ---
  // The riding screen's control that starts the flight (StartFlyThrough): hidden while the
  // flight runs (the skip control stands in for it), shown again when the view closes.
  engine::SceneObject* camStart = nullptr;
  // The skip control shown during the flight (its button calls ReadyToPlay).
  engine::SceneObject* camSkip = nullptr;
  // The scroll control shown after the flight; its first child carries the scroll bar.
  engine::SceneObject* camScroll = nullptr;

  // Names of the level's flight and scroll paths.
  std::string path;
  std::string pathScroll;
  // Position on the scroll path, 0 to 1.
  float fPercent = 0.0f;

  // Flight length for a level index (0 to 19): index x 1.2 + 10 seconds.
  static float flightSeconds(int levelIndex);
  // Path names for a level index: "Path" / "PathScroll" followed by the one-based level number.
  static std::string flightPathName(int levelIndex);
  static std::string scrollPathName(int levelIndex);

  // Starts the flight over the level with index levelNum (0 to 19); position is not used. An
  // index without an authored path does nothing.
  void SetPath(int levelNum, glm::vec3 position = glm::vec3(0.0f));
  // The riding screen's fly-through control: starts the flight over the current level while the
  // bike waits at the start for the first throttle; ignored at any other moment (during a
  // flight, once the run has started, after a crash, with no level chosen).
  void StartFlyThrough();
  // Skip: stops the flight and hands over (once per level).
  void ReadyToPlay();
  // The flight's completion: hands over (once per level).
  void CameraReady();
  // Follows the scroll bar once handed over: 1 shows the start of the scroll path, 0 its end.
  void ScrollCamera();

  // Flying along the flight path, or showing the scroll view, right now.
  bool isFlying() const { return flying_; }
  bool isShowing() const { return showing_; }

 protected:
  void onEnable() override;
  void start() override;
  // Keypad 5 skips; the view switches off when the run starts or the level is set up again.
  void update() override;

 private:
  // The view looks down at this height over the riding line (z = 0).
  static constexpr float kLookHeight = 1.5f;
  // The follow framing the run starts in after a hand-over: the level start's.
  static constexpr float kRideDistance = 7.0f;
  static constexpr float kRideHeight = 2.3f;
  static constexpr float kRideYaw = 30.0f;

  void handOver(bool stopMove);
  void closeView();
  void show(bool on);
  engine::Slider* scrollBar() const;
  engine::SceneObject* findBikeCameraTarget() const;

  bool flying_ = false;
  bool showing_ = false;
  engine::TweenId flight_ = 0;
  // The bike that waited when the flight began; the view closes when it is replaced.
  engine::Ref<engine::SceneObject> bike_;
  bool hadBike_ = false;
  bool handedOver_ = false;
  glm::vec3 lastPosition_{0.0f};
  float yaw_ = 0.0f;
};

}  // namespace game
