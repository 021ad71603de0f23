#pragma once
// The start-up scene's only behaviour: at start it loads the game scene (build index 1) in the
// background; the start-up scene stays on screen until the game scene is ready. It owns the
// load's handle and shows its progress on the loading bar, when the scene wires one.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class ProgressBar;
}

namespace game {

class ATTScript : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ATTScript)
  static constexpr int kGameSceneIndex = 1;

  engine::ProgressBar* loadingBar = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override { startRoutine(LoadGame()); }
  void update() override;

 private:
  engine::Routine LoadGame();
  std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace game
