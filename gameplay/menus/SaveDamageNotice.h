#pragma once
// A one-time message on the main screen when the saved progress could not be read as it was
// (damaged, or not readable for its permissions): what happened and what was kept. When its
// panel is first shown and the store has a notice to give (engine::KeyValueStore::
// takeLoadNotice), the box shows it for a few seconds of real time, or until tapped. Holds only
// its timer and the text shown.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

class SaveDamageNotice : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SaveDamageNotice)

  // Builds the notice panel (object "SaveDamageNotice" with its hidden "Box") as a child of a
  // screen object (the main menu's root) and returns its behaviour.
  static SaveDamageNotice& attachTo(engine::SceneObject& screen);
  // The same on a canvas of its own ("SaveDamageCanvas"), above the game's screens, for a game
  // scene whose first screen is the main screen.
  static SaveDamageNotice& build(engine::World& world);
  // The panel alone, hidden, for another notice of the same look (SaveFailureNotice): object
  // `name` under `screen`, holding "Box" and "Box/Text".
  static engine::SceneObject& buildPanel(engine::SceneObject& screen, const char* name);

  // How long the message stays, in real seconds (it shows while the game is paused too).
  float fShowSeconds = 10.0f;
  // The text on show (empty when nothing has been shown).
  const std::string& shownText() const { return shownText_; }
  bool showing() const { return remaining_ > 0.0f; }
  void Dismiss();

 protected:
  void onEnable() override;
  void update() override;

 private:
  std::string shownText_;
  float remaining_ = 0.0f;
  bool checked_ = false;
};

}  // namespace game
