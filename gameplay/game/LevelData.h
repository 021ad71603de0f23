#pragma once
// Builds every level at run time from pools of obstacle copies, runs the level start procedure
// (a fresh bike, the finish line moved, the camera placed, the run reset), performs the respawn
// at a checkpoint and drives the riding screen's progress and checkpoint sliders. One instance
// sits on the game-state object (tag "Cake").
//
// It owns its pools (created once at start under "ObstacleHolder" and never destroyed), the
// level content table (filled once at start by SetupLevelObstacleOrder from the per-level
// functions of game/levels/), the live bike and the respawn state. The templates, pool sizes,
// rider speeds, finish barrel stack and sliders are wired by the scene (content/level/).
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "game/LevelContent.h"
#include "shared/EnumIndex.h"
#include "shared/Obstacles.h"

namespace engine {
class ProgressBar;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct DrivingButtons;
class FireworksStarter;
class MotorcycleController;

class LevelData : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelData)

  static constexpr int kKinds = static_cast<int>(enumCount<Obstacles>());
  static constexpr int kLevels = CakeFactory::iMaxLevel;

  LevelData();
  // Copies the scene's configuration (templates, pool sizes, speeds, sliders), not the pools,
  // the table or the live bike.
  LevelData(const LevelData& other);

  // --- the level content table ---
  // Fills the table from the per-level functions; called once at start, after the pools.
  void SetupLevelObstacleOrder();
  // Write one entry at the fill cursor and advance it. An entry past the level's length is
  // dropped (the per-level counts and the level functions must agree; a test checks that).
  void SetObstacle(int obstacleName, glm::vec3 position);
  void SetObstacle(int obstacleName, glm::vec3 position, glm::vec3 rotation);
  void SetObstacle(int obstacleName, glm::vec3 position, glm::vec3 rotation, glm::vec3 scale);
  void SetObstacle(Obstacles kind, glm::vec3 position, glm::vec3 rotation = glm::vec3(0.0f),
                   glm::vec3 scale = glm::vec3(1.0f)) {
    SetObstacle(static_cast<int>(kind), position, rotation, scale);
  }

  // --- level assembly ---
  // The level start procedure, then every entry of the level placed from its pool.
  void SetupLevel(int level);
  // Deactivates the copies that SetupLevel(level) placed.
  void DeactivateObstacles(int level);
  // Replaces the placed level by level CakeFactory::iCurrentLevel.
  void LoadLevel();
  // The level start procedure: finish barrels re-armed, a fresh bike, run reset, finish line
  // and bike moved, respawn point reset, start camera placed.
  void SetupRamps(int levelNum);
  // iCurrentBikeSpeed = iBikeSpeed[bikeNum]; an unknown rider index is ignored.
  void SetRevezeSpeed(int bikeNum);
  // Re-applies the start camera at the end of this frame and the next.
  engine::Routine SetInitialCam();

  // --- respawn (checkpoints) ---
  void RespawnLevel();
  void SetRespawn(glm::vec3 pos);

  void remapReferences(const engine::CloneMap& map) override;

  // --- scene wiring ---
  CakeFactory* cakeFactory = nullptr;            // found at start on "Cake"
  DrivingButtons* touchZone = nullptr;           // found at start on "GameController"
  FireworksStarter* fireworksStarter = nullptr;  // found at start on "FinishPoint/FireworksParent"
  engine::SceneObject* Player = nullptr;         // the bike template "TheBike"
  std::array<engine::SceneObject*, kKinds> obstacles{};  // template of each kind
  std::array<int, kKinds> iObstaclesCount{};             // pool size of each kind
  engine::SceneObject* finishBarrel = nullptr;
  engine::ProgressBar* levelProg = nullptr;
  engine::ProgressBar* levelCheckpoint = nullptr;
  std::vector<int> iBikeSpeed;  // by rider index
  int iCurrentBikeSpeed = 25;

  // --- the table (filled at start) ---
  int iMaxLevel = CakeFactory::iMaxLevel;
  std::array<int, kLevels> iObstaclesPerLevel{};
  std::array<std::vector<int>, kLevels> iObstacleOrder;
  std::array<std::vector<glm::vec3>, kLevels> v3ObstaclePositions;
  std::array<std::vector<glm::vec3>, kLevels> v3ObstacleRotations;
  std::array<std::vector<glm::vec3>, kLevels> v3ObstacleScales;
  int iLevelNum = 0;
  int iObstacleNum = 0;
  // Levels set up so far, and the frame and the point of it where the last one was: a run
  // recorder starts a new recording at each, and its replay starts the level at the same point.
  int iLevelStarts = 0;
  int64_t levelStartFrame = 0;
  engine::World::FramePoint levelStartPoint = engine::World::FramePoint::BetweenFrames;

  // --- found at start ---
  engine::Transform* tObstacleHolder = nullptr;
  engine::Transform* tFinishPoint = nullptr;
  engine::Transform* tMainCamera = nullptr;

  // --- the pools and the live bike ---
  std::array<std::vector<engine::SceneObject*>, kKinds> goObstacles;
  std::array<int, kKinds> iActiveObstacleCount{};
  engine::Ref<engine::SceneObject> goPlayer;
  engine::Transform* tReveze = nullptr;

  // --- respawn state ---
  glm::vec3 respawnPos{0.0f};
  int32_t respawnMoney = 0;

  // Entries of level `level` (0 when the index is out of range).
  int entryCount(int level) const;

 protected:
  // Listens to the checkpoints the rider passes.
  void awake() override;
  void start() override;
  // Debug keys, the reset request, the two sliders.
  void update() override;

 private:
  // Destroys the live bike (deactivated first, so that it acts no more in this frame) and
  // creates a fresh copy of Player; returns its controller.
  MotorcycleController* spawnBike();
  void placeStartCamera();
  // Takes down the level that is placed (iPreviousLevel), if any.
  void removePlacedLevel();
  void applyCameraTarget();
  bool validLevel(int level) const { return level >= 0 && level < kLevels; }
  engine::SceneObject* bikeChild(const char* path) const;
};

}  // namespace game
