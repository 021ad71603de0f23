#pragma once
// The small "watch" badge of a level selection button: shown only when the level has a best run
// kept in the data folder and there is a window to show it in; a click shows that run. Checks
// again each time the level selection opens. State: the level and what the scene wired.
#include <functional>

#include "engine/core/Behaviour.h"
#include "replay/RunRecord.h"

namespace replay {

class BestRunBadge : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BestRunBadge)

  int levelNumber = 0;                  // level index 0 to 19
  engine::SceneObject* icon = nullptr;  // shown when there is a run to watch
  bool bCanShow = false;                // a window's replay director listens
  std::function<void(const RunRecord&)> show;

  void Click();
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace replay
