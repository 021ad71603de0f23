#include "menus/BoundKeysLabel.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Label.h"
#include "menus/Catalogue.h"

namespace game {

void BoundKeysLabel::refresh() {
  if (!label) return;
  const ControlBindings* bindings = ControlBindings::of(world());
  label->text = Catalogue::tr(prefix) + (bindings ? bindings->boundText(action) : std::string());
}

void BoundKeysLabel::remapReferences(const engine::CloneMap& map) {
  map.remap(label);
}

}  // namespace game
