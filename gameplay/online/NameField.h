#pragma once
// The player's name on the boards, typed into a one-line field: a click on the field starts
// typing, Enter or the field's OK keeps the name in the online settings, cancel() (Escape on
// the board) gives up the edit. Takes printable ASCII only, at most 20 characters; a name
// the boards would refuse is not kept and the note under the field says why. Sits on the field's
// object (with its Button); the screen's builder hands it its labels.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

namespace online {

class NameField : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(NameField)
  static constexpr size_t kMaxLength = 20;

  engine::Label* text = nullptr;
  engine::Label* note = nullptr;
  // After a name was kept.
  std::function<void()> onKept;

  bool editing() const { return editing_; }
  const std::string& draft() const { return draft_; }
  void beginEdit();
  // Takes typed text as the keyboard gives it: what is not printable ASCII is left out.
  void type(const std::string& typed);
  void erase();
  // Keeps the draft as the player's name; false (and the note says why) when it cannot be.
  bool keep();
  void cancel();

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void show();

  bool editing_ = false;
  std::string draft_;
  std::string saved_;
};

}  // namespace online
