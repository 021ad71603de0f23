#pragma once
// The level selection screen's paging and the level-complete screen's next-level step. One
// instance on the controller object (tag "GameController"), beside TouchZone. Owns only which
// page is shown and bClicked (a next-level step was taken less than a second ago).
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelData;
class TouchZone;
class PlayerPrefsData;

class LevelLoader : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelLoader)

  LevelData* levelData = nullptr;  // found at start on the object tagged "Cake"
  engine::SceneObject* leftArrow = nullptr;
  engine::SceneObject* rightArrow = nullptr;
  engine::SceneObject* levelSet_1 = nullptr;
  engine::SceneObject* levelSet_2 = nullptr;
  bool bClicked = false;

  // Shows the first page (levels 1 to 10).
  void LeftPressed();
  // Shows the second page (levels 11 to 20).
  void RightPressed();
  // Next level from the level-complete screen; after the last level, the game-complete screen the
  // first time and home every later time. Repeats within 1 s are ignored.
  void LoadLevel_Next();

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;

 private:
  engine::Routine ResetClick();
  TouchZone* touchZone();
  PlayerPrefsData* prefs();
};

}  // namespace game
