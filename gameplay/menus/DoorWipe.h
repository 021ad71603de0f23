#pragma once
// The door wipe behind the menus' screen changes: two panels slide in from the sides until they
// meet, the screen changes while they cover it, they hold for ten frames and slide apart again.
// Motion and hold are counted in frames, so a wipe also runs while the game is paused.
//
// Only the newest wipe moves the doors. Each wipe takes the next generation number and sets
// breakTransDoor; an older wipe that is still moving sees it at its next step and puts the doors
// back open before the newer one takes them, and one that is past that point (holding, or started
// and then overtaken before its doors came in) just ends, leaving the doors to the newer wipe.
//
// Owned by the menu controller (TouchZone), whose behaviour runs the routines.
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class CloneMap;
class SceneObject;
}  // namespace engine

namespace game {

class DoorWipe {
 public:
  // Door travel per frame and the distance of an open door from the centre, in UI units.
  static constexpr float transDoorSpeed = 50.0f;
  static constexpr float transDoorLimit = 650.0f;
  // Depth of the door panels in the UI's local space.
  static constexpr float kDoorZ = -1000.0f;

  // --- wired by the scene ---
  engine::SceneObject* transDoorL = nullptr;
  engine::SceneObject* transDoorR = nullptr;
  engine::AudioSource* tranSound = nullptr;  // the door sound, on the controller object

  // Tells a wipe that is moving the doors to stop.
  bool breakTransDoor = false;

  // One wipe: closes the doors, runs whileShut, holds, opens them and then runs onOpened (either
  // may be empty). A wipe stopped by a newer one skips the rest, whileShut too if it had not run.
  engine::Routine run(std::function<void()> whileShut, std::function<void()> onOpened);

  // Puts the doors back open and out of sight, unless a wipe is using them.
  void putAwayUnlessInUse();

  // Number of wipes started so far.
  int wipeGeneration() const { return wipeGeneration_; }

  void remapReferences(const engine::CloneMap& map);

 private:
  void placeDoorsOpen();

  int wipeGeneration_ = 0;
  // Wipes that have their doors out (between putting them in place and ending).
  int doorsInUse_ = 0;
};

}  // namespace game
