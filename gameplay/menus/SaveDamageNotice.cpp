#include "menus/SaveDamageNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "menus/Catalogue.h"

namespace game {
namespace {

// Above every screen and the door panels: the message must not hide behind a wipe.
constexpr int kCanvasDepth = 1000;

}  // namespace

engine::SceneObject& SaveDamageNotice::buildPanel(engine::SceneObject& screen, const char* name) {
  engine::World& world = screen.world();
  engine::SceneObject& holder = world.createObject(name, &screen);
  auto& holderRect = holder.addComponent<engine::UiRect>(glm::vec2(0, 0));
  holderRect.stretchWidth = true;
  holderRect.stretchHeight = true;
  holderRect.depth = 100;  // over the screen's own items

  // The box, shown only while there is something to say; a tap on it puts it away.
  engine::SceneObject& box = world.createObject("Box", &holder);
  // At the top, clear of the menu's buttons.
  auto& rect = box.addComponent<engine::UiRect>(glm::vec2(900, 130));
  rect.anchor = {0.5f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.setPosition({0, -14});
  box.addComponent<engine::Sprite>(glm::vec4(0.16f, 0.05f, 0.04f, 0.92f));
  engine::SceneObject& text = world.createObject("Text", &box);
  auto& textRect = text.addComponent<engine::UiRect>(glm::vec2(-40, -20));
  textRect.stretchWidth = true;
  textRect.stretchHeight = true;
  auto& label = text.addComponent<engine::Label>("", 26.0f);
  label.wrap = true;
  label.color = {1.0f, 0.9f, 0.75f, 1.0f};
  label.outline = 1.5f;
  box.setActive(false);
  return holder;
}

SaveDamageNotice& SaveDamageNotice::attachTo(engine::SceneObject& screen) {
  engine::SceneObject& holder = buildPanel(screen, "SaveDamageNotice");
  SaveDamageNotice& notice = holder.addComponent<SaveDamageNotice>();
  holder.find("Box")->addComponent<engine::Button>().onClick = [&notice] { notice.Dismiss(); };
  return notice;
}

SaveDamageNotice& SaveDamageNotice::build(engine::World& world) {
  engine::SceneObject& canvas = world.createObject("SaveDamageCanvas");
  canvas.addComponent<engine::UiRoot>(kCanvasDepth);
  return attachTo(canvas);
}

void SaveDamageNotice::onEnable() {
  // Asked once: the store gives its notice out only once anyway, and a later visit to the main
  // screen must not bring the message back.
  if (checked_) return;
  checked_ = true;
  auto* store = world().findSystem<engine::KeyValueStore>();
  if (!store) return;
  auto notice = store->takeLoadNotice([](std::string_view text) { return Catalogue::tr(text); });
  if (!notice) return;
  shownText_ = *notice;
  remaining_ = fShowSeconds;
  if (engine::SceneObject* text = gameObject().find("Box/Text"))
    if (auto* label = text->getComponent<engine::Label>()) label->setText(shownText_);
  if (engine::SceneObject* box = gameObject().find("Box")) box->setActive(true);
}

void SaveDamageNotice::update() {
  if (remaining_ <= 0.0f) return;
  remaining_ -= world().time().unscaledDeltaTime();
  if (remaining_ <= 0.0f) Dismiss();
}

void SaveDamageNotice::Dismiss() {
  remaining_ = 0.0f;
  if (engine::SceneObject* box = gameObject().find("Box")) box->setActive(false);
}

}  // namespace game
