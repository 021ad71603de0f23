/*
 * Each time the object is enabled, works out whether the checkpoint was passed, asks textFor for
 * the line and shows or hides the children to match. An empty text is the signal to hide.
 */
#include "menus/CheckpointHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/Catalogue.h"
#include "shared/Tags.h"

namespace game {

std::string CheckpointHint::textFor(int levelIndex, int rider, bool checkpointReached) {
  // Indexes count from 0, so 10 to 13 are levels 11 to 14, and 14 to 19 are levels 15 to 20. Rider
  // 1 gets no hint at index 13 but does at 14.
  if (!checkpointReached || levelIndex < 10 || levelIndex > 19) return "";
  if (levelIndex <= 13)
    return rider > 0 ? "" : "A rider from the garage goes on from the checkpoint";
  return rider == 2 ? ""
                    : Catalogue::format("Only {1} goes on from this checkpoint",
                                        {Catalogue::tr("IRON JACKET")});
}

void CheckpointHint::onEnable() {
  engine::SceneObject* cake = world().findWithTag(Tags::cake);
  const auto* level = cake ? cake->getComponent<LevelData>() : nullptr;
  // The respawn point leaves the bike's start only when the rider passes the checkpoint.
  const bool reached = level && level->tReveze && level->respawnPos != level->tReveze->position();
  const std::string said =
      textFor(CakeFactory::iCurrentLevel, CakeFactory::iSelectedRider, reached);
  if (auto* label = gameObject().getComponentInChildren<engine::Label>(true)) label->setText(said);
  // Switches the children and not this object, which stays active itself.
  for (engine::Transform* child : transform().children())
    child->gameObject().setActive(!said.empty());
}

}  // namespace game
