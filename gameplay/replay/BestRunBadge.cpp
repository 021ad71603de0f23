/*
 * Asks the archive on enable only whether a best run exists and loads the run itself on a click,
 * so a run that fails to load shows nothing.
 */
#include "replay/BestRunBadge.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "replay/RunArchive.h"

namespace replay {

void BestRunBadge::onEnable() {
  if (icon) icon->setActive(bCanShow && RunArchive::inDataFolder().hasBest(levelNumber));
}

void BestRunBadge::Click() {
  if (!bCanShow || !show) return;
  std::string error;
  if (auto run = RunArchive::inDataFolder().best(levelNumber, error)) show(*run);
}

void BestRunBadge::remapReferences(const engine::CloneMap& map) {
  map.remap(icon);
}

}  // namespace replay
