/*
 * Attaches translators to a tree of objects, and tells fresh English from its own output by
 * comparing the label's text with the last text it wrote.
 */
#include "menus/TranslatedLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "menus/Catalogue.h"

namespace game {

void TranslatedLabel::attachAll(engine::SceneObject& root) {
  if (root.getComponent<engine::Label>() && !root.getComponent<TranslatedLabel>())
    root.addComponent<TranslatedLabel>();
  for (engine::Transform* child : root.transform().children()) attachAll(child->gameObject());
}

void TranslatedLabel::refresh() {
  auto* label = gameObject().getComponent<engine::Label>();
  if (!label) return;
  // New text from the code (English), or the language changed: show it again.
  const bool newText = !read_ || label->text != shown_;
  if (!newText && revision_ == Catalogue::revision()) return;
  // Kept apart from the shown text so that a language change translates the English again, not the
  // previous translation.
  if (newText) english_ = label->text;
  read_ = true;
  revision_ = Catalogue::revision();
  shown_ = Catalogue::tr(english_);
  label->text = shown_;
}

}  // namespace game
