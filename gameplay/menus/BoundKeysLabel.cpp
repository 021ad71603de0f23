/*
 * Builds the line from the bindings on the game controller object; when there are none, only the
 * translated prefix is shown, and without a label nothing happens.
 */
#include "menus/BoundKeysLabel.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Label.h"
#include "menus/Catalogue.h"

namespace game {

void BoundKeysLabel::refresh() {
  if (!label) return;
  const ControlBindings* bindings = ControlBindings::of(world());
  if (!bindings) {
    label->text = Catalogue::tr(prefix);
    return;
  }
  label->text = Catalogue::tr(prefix) + bindings->boundText(action) + "   " +
                Catalogue::format("Pad: {1}", {bindings->padBoundText(action)});
}

void BoundKeysLabel::remapReferences(const engine::CloneMap& map) {
  map.remap(label);
}

}  // namespace game
