#include "menus/SaveDamageNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace game {

SaveDamageNotice& SaveDamageNotice::attachTo(engine::SceneObject& mainMenu) {
  engine::World& world = mainMenu.world();
  engine::SceneObject& holder = world.createObject("SaveDamageNotice", &mainMenu);
  auto& holderRect = holder.addComponent<engine::UiRect>(glm::vec2(0, 0));
  holderRect.stretchWidth = true;
  holderRect.stretchHeight = true;
  holderRect.depth = 100;  // over the menu's own items

  // The box itself, shown only while there is something to say.
  engine::SceneObject& box = world.createObject("Box", &holder);
  auto& rect = box.addComponent<engine::UiRect>(glm::vec2(900, 110));
  rect.anchor = {0.5f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  rect.setPosition({0, 24});
  box.addComponent<engine::Sprite>(glm::vec4(0.12f, 0.05f, 0.04f, 0.88f));
  auto& text = box.addComponent<engine::Label>("", 26.0f);
  text.wrap = true;
  text.color = {1.0f, 0.9f, 0.75f, 1.0f};
  text.outline = 1.5f;
  box.setActive(false);
  return holder.addComponent<SaveDamageNotice>();
}

void SaveDamageNotice::onEnable() {
  // Asked once per run: the store gives its notice out only once anyway, and a later visit to
  // the main menu must not bring the message back.
  if (checked_) return;
  checked_ = true;
  auto* store = world().findSystem<engine::KeyValueStore>();
  if (!store) return;
  auto notice = store->takeLoadNotice();
  if (!notice) return;
  shownText_ = *notice;
  remaining_ = fShowSeconds;
  if (engine::SceneObject* box = gameObject().find("Box")) {
    if (auto* label = box->getComponent<engine::Label>()) label->setText(shownText_);
    box->setActive(true);
  }
}

void SaveDamageNotice::update() {
  if (remaining_ <= 0.0f) return;
  remaining_ -= world().time().unscaledDeltaTime();
  if (remaining_ > 0.0f) return;
  if (engine::SceneObject* box = gameObject().find("Box")) box->setActive(false);
}

}  // namespace game
