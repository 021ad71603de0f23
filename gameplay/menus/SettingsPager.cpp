/*
 * Show switches every page's controls and tab colours in one pass, then lets onShow refresh the
 * controls.
 */
#include "menus/SettingsPager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace game {

void SettingsPager::Show(int page) {
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  shown_ = page;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const Page& p = pages[static_cast<size_t>(i)];
    // A control belongs on one page only: listed on pages 0 and 1, it would be hidden again when
    // page 0 is shown.
    for (engine::SceneObject* control : p.controls)
      if (control) control->setActive(i == page);
    if (p.tab)
      if (auto* face = p.tab->getComponent<engine::Sprite>())
        face->color = i == page ? shownTabColor : tabColor;
  }
  if (onShow) onShow();
}

void SettingsPager::remapReferences(const engine::CloneMap& map) {
  for (Page& p : pages) {
    map.remap(p.tab);
    for (engine::SceneObject*& control : p.controls) map.remap(control);
  }
}

}  // namespace game
