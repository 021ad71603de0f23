/*
 * Ties the optional scale and position tweens on the same object to its showing and hiding.
 */
#include "menus/Popup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/ScaleTween.h"

namespace game {

void Popup::onEnable() {
  if (auto* s = gameObject().getComponent<engine::ScaleTween>()) s->play();
  if (auto* p = gameObject().getComponent<engine::PositionTween>()) p->play();
}

void Popup::DisableGameObject() {
  gameObject().setActive(false);
  // Rewound after hiding, so the jump back to the start is not seen.
  if (auto* s = gameObject().getComponent<engine::ScaleTween>()) s->resetToBeginning();
  if (auto* p = gameObject().getComponent<engine::PositionTween>()) p->resetToBeginning();
}

}  // namespace game
