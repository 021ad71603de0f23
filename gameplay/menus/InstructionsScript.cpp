/*
 * Left() shows the first page and Right() the second, each hiding the control that has nowhere to
 * go. Both set all four objects, so the result does not depend on the page shown before.
 */
#include "menus/InstructionsScript.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {
void show(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}
}  // namespace

void InstructionsScript::onEnable() {
  Left();
}

void InstructionsScript::Left() {
  show(left, false);
  show(right, true);
  show(instructions2, false);
  show(instructions1, true);
}

void InstructionsScript::Right() {
  show(left, true);
  show(right, false);
  show(instructions1, false);
  show(instructions2, true);
}

void InstructionsScript::remapReferences(const engine::CloneMap& map) {
  map.remap(left);
  map.remap(right);
  map.remap(instructions1);
  map.remap(instructions2);
}

}  // namespace game
