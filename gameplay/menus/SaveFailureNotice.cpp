#include "menus/SaveFailureNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "menus/Catalogue.h"
#include "menus/SaveDamageNotice.h"

namespace game {
namespace {

// Above every screen, the door panels and the damage notice's own canvas.
constexpr int kCanvasDepth = 1001;

}  // namespace

SaveFailureNotice& SaveFailureNotice::build(engine::World& world) {
  engine::SceneObject& canvas = world.createObject("SaveFailureCanvas");
  canvas.addComponent<engine::UiRoot>(kCanvasDepth);
  engine::SceneObject& holder = SaveDamageNotice::buildPanel(canvas, "SaveFailureNotice");
  // Below the damage notice's place, so that both can be read when a damaged save cannot be
  // repaired on a full disk.
  if (auto* rect = holder.find("Box")->getComponent<engine::UiRect>()) rect->setPosition({0, -154});
  SaveFailureNotice& notice = holder.addComponent<SaveFailureNotice>();
  holder.find("Box")->addComponent<engine::Button>().onClick = [&notice] { notice.Dismiss(); };
  return notice;
}

void SaveFailureNotice::update() {
  if (auto* store = world().findSystem<engine::KeyValueStore>()) {
    if (auto text =
            store->takeSaveNotice([](std::string_view text) { return Catalogue::tr(text); })) {
      shownText_ = *text;
      remaining_ = fShowSeconds;
      if (engine::SceneObject* label = gameObject().find("Box/Text"))
        if (auto* l = label->getComponent<engine::Label>()) l->setText(shownText_);
      if (engine::SceneObject* box = gameObject().find("Box")) box->setActive(true);
      return;
    }
  }
  if (remaining_ <= 0.0f) return;
  remaining_ -= world().time().unscaledDeltaTime();
  if (remaining_ <= 0.0f) Dismiss();
}

void SaveFailureNotice::Dismiss() {
  remaining_ = 0.0f;
  if (engine::SceneObject* box = gameObject().find("Box")) box->setActive(false);
}

}  // namespace game
