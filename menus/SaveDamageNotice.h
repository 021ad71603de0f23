#pragma once
// A one-time message on the main screen when the saved progress could not be read as it was
// (damaged, or not readable for its permissions): what happened and what was kept. It sits on a
// small panel object of the main menu; when the main menu is shown and the store has a notice
// to give (engine::KeyValueStore::takeLoadNotice), the panel shows it for a few seconds or until
// tapped. No state beyond its own timer and label.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class SaveDamageNotice : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SaveDamageNotice)

  // Builds the notice panel (object "SaveDamageNotice", hidden until needed) as a child of the
  // main menu's screen object and returns its behaviour. The main menu's builder calls it.
  static SaveDamageNotice& attachTo(engine::SceneObject& mainMenu);

  // How long the message stays, in real seconds (it shows while the game is paused too).
  float fShowSeconds = 8.0f;
  // The text on show (empty when nothing has been shown).
  const std::string& shownText() const { return shownText_; }

 protected:
  void onEnable() override;
  void update() override;

 private:
  std::string shownText_;
  float remaining_ = 0.0f;
  bool checked_ = false;
};

}  // namespace game
