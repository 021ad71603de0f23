#pragma once
// The play field's fixed objects and the level assembly that uses them: the root "ObstacleHolder"
// (parent of every pooled obstacle copy), the finish line "FinishPoint" with its first child
// "FireworksParent" and the finish trigger (tag "Finish"), the barrel stack at the finish (tag
// "FinishBarrel"), the riding screen's two sliders, and LevelData on the game-state object,
// wired to the obstacle templates, the bike template and all of the above.
//
// The sliders are built under a canvas "LevelSliders" as "LevelSliders/LevelProgress" and
// "LevelSliders/LevelCheckpoint"; the riding screen may re-parent and place them. The World owns
// every object; the returned pointers live as long as the scene.
#include <array>

#include "content/bike/BikeTuning.h"
#include "shared/Obstacles.h"

namespace engine {
class ProgressBar;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class LevelData;
}

namespace content {

struct LevelRig {
  game::LevelData* levelData = nullptr;
  engine::SceneObject* obstacleHolder = nullptr;
  engine::SceneObject* finishPoint = nullptr;
  engine::SceneObject* fireworksParent = nullptr;
  engine::SceneObject* finishBarrels = nullptr;
  engine::ProgressBar* levelProgress = nullptr;
  engine::ProgressBar* levelCheckpoint = nullptr;
};

using ObstacleTemplateArray =
    std::array<engine::SceneObject*, static_cast<std::size_t>(game::Obstacles::EnumLength)>;

// Rider speeds by rider index (MotorcycleController's wheel drive for each rider's bike), as the
// bike is tuned for them.
inline constexpr std::array<int, 3> kRiderBikeSpeeds = BikeTuning::kRiderBikeSpeed;

// Builds the objects above and adds LevelData to gameState (which must already carry
// CakeFactory). bikeTemplate may be null (no bike is created until one is wired).
LevelRig buildLevelRig(engine::World& world, engine::SceneObject& gameState,
                       const ObstacleTemplateArray& templates, engine::SceneObject* bikeTemplate);

}  // namespace content
