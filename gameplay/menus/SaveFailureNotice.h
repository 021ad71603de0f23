#pragma once
// Tells the player, on whatever screen is up, when the progress could not be saved and why (a
// full disk, a read-only folder...): once, the first time a save fails after one that worked
// (engine::KeyValueStore::takeSaveNotice), for a few seconds of real time or until tapped. The
// store keeps trying at every later save point. Sits on a canvas of its own above every screen
// and the door panels; holds only its timer.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class SaveFailureNotice : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SaveFailureNotice)

  // The canvas "SaveFailureCanvas" with its hidden panel ("SaveFailureNotice/Box").
  static SaveFailureNotice& build(engine::World& world);

  float fShowSeconds = 8.0f;
  const std::string& shownText() const { return shownText_; }
  bool showing() const { return remaining_ > 0.0f; }
  void Dismiss();

 protected:
  void update() override;

 private:
  std::string shownText_;
  float remaining_ = 0.0f;
};

}  // namespace game
