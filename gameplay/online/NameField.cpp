/*
 * Keeps two copies of the name: the saved one and a draft that typing changes. While an edit is
 * open, update() passes the frame's keyboard input to type(), erase() and keep(). keep() turns the
 * draft into the saved name once the settings file has taken it, and cancel() goes back to the
 * saved name. show() picks which copy the label displays.
 */
#include "online/NameField.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "menus/Catalogue.h"
#include "online/OnlineSettings.h"

namespace online {

void NameField::onEnable() {
  saved_ = OnlineSettings::load(engine::dataDirectory()).playerName;
  draft_ = saved_;
  editing_ = false;
  if (note) note->setText("");
  show();
}

void NameField::onDisable() {
  editing_ = false;
}

void NameField::beginEdit() {
  if (editing_) return;
  editing_ = true;
  if (note) note->setText("type your name, then Enter");
  show();
}

void NameField::type(const std::string& typed) {
  bool refused = false;
  for (unsigned char c : typed) {
    if (c < 0x20 || c > 0x7e) {
      refused = true;
      continue;
    }
    // With 19 characters in the draft, typing "ab" adds the a and drops the b.
    if (draft_.size() >= kMaxLength) {
      if (note) note->setText("a name has at most 20 characters");
      continue;
    }
    draft_ += static_cast<char>(c);
  }
  // Set after the loop, so this note replaces the length note when both apply.
  if (refused && note) note->setText("letters, digits, spaces and signs only");
  show();
}

void NameField::erase() {
  if (!draft_.empty()) draft_.pop_back();
  show();
}

bool NameField::keep() {
  if (auto problem = playerNameProblem(draft_)) {
    if (note) note->setText(*problem);
    return false;
  }
  // Loaded again because save() writes both settings: starting from a fresh object would replace
  // the player's server address with the default.
  OnlineSettings settings = OnlineSettings::load(engine::dataDirectory());
  settings.playerName = draft_;
  std::string error;
  if (!settings.save(engine::dataDirectory(), error)) {
    if (note) note->setText(game::Catalogue::format("the name could not be kept: {1}", {error}));
    return false;
  }
  // Reached only after a successful save; a failure leaves the edit open with its draft.
  saved_ = draft_;
  editing_ = false;
  if (note) note->setText(game::Catalogue::format("your times go on the boards as {1}", {saved_}));
  show();
  if (onKept) onKept();
  return true;
}

void NameField::cancel() {
  draft_ = saved_;
  editing_ = false;
  if (note) note->setText("");
  show();
}

void NameField::update() {
  if (!editing_) return;
  const engine::Input& input = world().input();
  // Text goes in before Enter is looked at, so characters typed in the same frame are part of the
  // kept name.
  if (!input.typedText().empty()) type(input.typedText());
  if (input.keyDown(engine::Key::Backspace)) erase();
  if (input.keyDown(engine::Key::Enter)) keep();
}

void NameField::show() {
  if (!text) return;
  if (editing_)
    text->setText(draft_ + "_");
  else
    text->setText(saved_.empty() ? "tap to choose a name" : saved_);
}

}  // namespace online
