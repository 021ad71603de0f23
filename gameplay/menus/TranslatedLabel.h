#pragma once
// Keeps a label in the language in use: its text is taken as English and shown through the
// catalogue, again whenever the language changes. Code that sets the label's text later sets
// English; the label notices the new text and shows it translated. Texts the catalogue does not
// know (numbers, money, times) show as they are. State: the English text and what was shown.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class TranslatedLabel : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(TranslatedLabel)

  // Gives every label below root (inactive ones too) one of these.
  static void attachAll(engine::SceneObject& root);

  const std::string& english() const { return english_; }
  void refresh();

 protected:
  void onEnable() override { refresh(); }
  void lateUpdate() override { refresh(); }

 private:
  std::string english_;
  std::string shown_;
  int revision_ = -1;
  bool read_ = false;
};

}  // namespace game
