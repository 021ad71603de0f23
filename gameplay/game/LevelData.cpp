/*
 * Creates a pool of inactive copies for each obstacle kind and builds a level by moving and
 * activating them. Loading, the debug keys and the reset request take down the placed level, then
 * call SetupLevel, which begins with SetupRamps. The placed copies of a kind are the first
 * iActiveObstacleCount of its pool, so one level must come down before the next goes up.
 * CakeFactory::iPreviousLevel tells which level is placed, negative for none. RespawnLevel leaves
 * the obstacles standing and re-arms some of them.
 */
#include "game/LevelData.h"

#include <string>

#include "bike/MotorcycleController.h"
#include "camera/CameraLust.h"
#include "camera/SmoothFollow.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "props/FireworksStarter.h"
#include "shared/DebugKeys.h"
#include "shared/DrivingButtons.h"
#include "shared/RunEvents.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"

namespace game {
namespace {

constexpr glm::vec3 kPoolPark(0.0f, -100.0f, 0.0f);
constexpr glm::vec3 kStartCameraPosition(-10.0f, 5.0f, -7.0f);
constexpr glm::vec3 kStartCameraAngles(0.0f, 30.0f, 0.0f);
constexpr float kStartCameraDistance = 7.0f;
constexpr float kStartCameraHeight = 2.3f;

bool resetRequested(const DrivingButtons* touchZone) {
  return touchZone && touchZone->bReset;
}
void stopFireworks(FireworksStarter* fireworks) {
  if (fireworks) fireworks->StopFireworks();
}
void setBikeSpeed(MotorcycleController* bike, float speed) {
  if (bike) bike->speed = speed;
}
// The follow camera on the main camera tracks the new bike from the start framing.
void setFollow(engine::Transform* camera, engine::Transform* target) {
  if (!camera) return;
  if (auto* follow = camera->gameObject().getComponent<SmoothFollow>()) {
    follow->target = target;
    follow->distance = kStartCameraDistance;
    follow->height = kStartCameraHeight;
  }
}

}  // namespace

LevelData::LevelData() {
  // This array assignment compiles only while CakeFactory::iMaxLevel equals LevelContent::kLevels,
  // which ties the two level counts together.
  iObstaclesPerLevel = LevelContent::kEntriesPerLevel;
  iObstaclesCount = LevelContent::kMinimumPoolSize;
}

// Members missing from this list take their defaults: the copy starts with empty pools, an empty
// table and null found objects, which its own start() fills.
LevelData::LevelData(const LevelData& other)
    : Behaviour(other),
      Player(other.Player),
      obstacles(other.obstacles),
      iObstaclesCount(other.iObstaclesCount),
      finishBarrel(other.finishBarrel),
      levelProg(other.levelProg),
      levelCheckpoint(other.levelCheckpoint),
      iBikeSpeed(other.iBikeSpeed),
      iCurrentBikeSpeed(other.iCurrentBikeSpeed),
      iObstaclesPerLevel(other.iObstaclesPerLevel) {}

void LevelData::remapReferences(const engine::CloneMap& map) {
  map.remap(cakeFactory);
  map.remap(fireworksStarter);
  map.remap(Player);
  map.remap(obstacles);
  map.remap(finishBarrel);
  map.remap(levelProg);
  map.remap(levelCheckpoint);
}

int LevelData::entryCount(int level) const {
  if (!validLevel(level)) return 0;
  return static_cast<int>(iObstacleOrder[static_cast<size_t>(level)].size());
}

// ---------------------------------------------------------------- the table

void LevelData::SetupLevelObstacleOrder() {
  iMaxLevel = CakeFactory::iMaxLevel;
  for (int L = 0; L < kLevels; ++L) {
    // A negative length becomes 0 before the cast, since as a size_t it would turn into a huge
    // one.
    const auto n = static_cast<size_t>(std::max(0, iObstaclesPerLevel[static_cast<size_t>(L)]));
    const auto l = static_cast<size_t>(L);
    // Slots start as kind 0 at the origin with scale 1. A slot that the level function leaves
    // unwritten keeps these values and is still placed by SetupLevel, so the lengths must match.
    iObstacleOrder[l].assign(n, 0);
    v3ObstaclePositions[l].assign(n, glm::vec3(0.0f));
    v3ObstacleRotations[l].assign(n, glm::vec3(0.0f));
    v3ObstacleScales[l].assign(n, glm::vec3(1.0f));
  }
  for (int L = 0; L < kLevels; ++L) {
    // SetObstacle takes no level argument: iLevelNum chooses the list it writes to and
    // iObstacleNum the slot, so both are set before each level function runs.
    iLevelNum = L;
    iObstacleNum = 0;
    LevelContent::writeLevel(L, *this);
  }
}

void LevelData::SetObstacle(int obstacleName, glm::vec3 position) {
  SetObstacle(obstacleName, position, glm::vec3(0.0f), glm::vec3(1.0f));
}

void LevelData::SetObstacle(int obstacleName, glm::vec3 position, glm::vec3 rotation) {
  SetObstacle(obstacleName, position, rotation, glm::vec3(1.0f));
}

void LevelData::SetObstacle(int obstacleName, glm::vec3 position, glm::vec3 rotation,
                            glm::vec3 scale) {
  // An unknown kind is dropped without moving the cursor, so the next valid entry takes its slot.
  if (!validLevel(iLevelNum) || !isValidIndex<Obstacles>(obstacleName)) return;
  const auto l = static_cast<size_t>(iLevelNum);
  if (iObstacleNum < 0 || iObstacleNum >= static_cast<int>(iObstacleOrder[l].size())) return;
  const auto i = static_cast<size_t>(iObstacleNum);
  iObstacleOrder[l][i] = obstacleName;
  v3ObstaclePositions[l][i] = position;
  v3ObstacleRotations[l][i] = rotation;
  v3ObstacleScales[l][i] = scale;
  ++iObstacleNum;
}

// ---------------------------------------------------------------- start

void LevelData::awake() {
  RunEvents::of(world()).checkpointReached.listen(
      *this, Listener::LevelState, [this](engine::SceneObject& checkpoint) {
        // The respawn point lies 1 unit above the checkpoint's origin.
        SetRespawn(checkpoint.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
      });
}

void LevelData::start() {
  engine::World& w = world();
  // Each lookup may find nothing and leave its pointer null, which is why the code that uses these
  // pointers tests them first.
  if (engine::SceneObject* cake = w.findWithTag(Tags::cake))
    cakeFactory = cake->getComponent<CakeFactory>();
  if (engine::SceneObject* gc = w.findWithTag(Tags::gameController))
    touchZone = gc->getComponent<DrivingButtons>();
  if (engine::SceneObject* fw = w.find(SceneNames::fireworksParent))
    fireworksStarter = fw->getComponent<FireworksStarter>();
  if (engine::SceneObject* cam = w.findWithTag(Tags::mainCamera)) tMainCamera = &cam->transform();
  if (engine::SceneObject* finish = w.find(SceneNames::finishPoint))
    tFinishPoint = &finish->transform();
  if (engine::SceneObject* holder = w.find(SceneNames::obstacleHolder))
    tObstacleHolder = &holder->transform();
  iMaxLevel = CakeFactory::iMaxLevel;

  // A first live bike, waiting at the template's pose.
  spawnBike();

  // Every copy the game will ever place, made now: changing levels only toggles them.
  for (int k = 0; k < kKinds; ++k) {
    const auto ku = static_cast<size_t>(k);
    iActiveObstacleCount[ku] = 0;
    goObstacles[ku].clear();
    const engine::SceneObject* tmpl = obstacles[ku];
    const int count = std::max(0, iObstaclesCount[ku]);
    // A kind without a template keeps an empty pool, and SetupLevel then skips its entries.
    if (!tmpl) continue;
    goObstacles[ku].reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
      engine::SceneObject& copy =
          w.instantiate(*tmpl, kPoolPark, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        tObstacleHolder ? &tObstacleHolder->gameObject() : nullptr);
      copy.setActive(false);
      // The order in the pool is fixed from here on, because placing, removal and respawn find a
      // copy by its index.
      goObstacles[ku].push_back(&copy);
    }
  }

  SetupLevelObstacleOrder();
  respawnPos = glm::vec3(0.0f);
  respawnMoney = 0;
}

// ---------------------------------------------------------------- the bike

engine::SceneObject* LevelData::bikeChild(const char* path) const {
  engine::SceneObject* bike = goPlayer.get();
  return bike ? bike->find(path) : nullptr;
}

MotorcycleController* LevelData::spawnBike() {
  engine::World& w = world();
  if (engine::SceneObject* old = goPlayer.get()) {
    // Destruction waits for the end of the frame; switched off now, the old bike reads no more
    // input and touches no shared flag in the rest of this frame.
    old->setActive(false);
    w.destroy(*old);
  }
  // Both handles are cleared before the template test, so that without a template no code is left
  // holding the old bike.
  goPlayer.reset();
  tReveze = nullptr;
  if (!Player) return nullptr;
  const engine::Transform& t = Player->transform();
  engine::SceneObject& bike = w.instantiate(*Player, t.position(), t.rotation());
  goPlayer = &bike;
  tReveze = &bike.transform();
  return bike.getComponentInChildren<MotorcycleController>(true);
}

void LevelData::SetRevezeSpeed(int bikeNum) {
  if (bikeNum < 0 || bikeNum >= static_cast<int>(iBikeSpeed.size())) return;
  // The live bike keeps its speed; the new value reaches a bike when SetupRamps or RespawnLevel
  // spawns the next one.
  iCurrentBikeSpeed = iBikeSpeed[static_cast<size_t>(bikeNum)];
}

// ---------------------------------------------------------------- the camera

void LevelData::applyCameraTarget() {
  // The target is a child of the live bike, so this must run after spawnBike. Without a bike the
  // camera's target becomes null.
  engine::SceneObject* target = bikeChild(SceneNames::bodyCameraTarget.data());
  setFollow(tMainCamera, target ? &target->transform() : nullptr);
  if (tMainCamera) tMainCamera->setEulerAngles(kStartCameraAngles);
}

void LevelData::placeStartCamera() {
  if (tMainCamera) tMainCamera->setPosition(kStartCameraPosition);
  applyCameraTarget();
}

engine::Routine LevelData::SetInitialCam() {
  // The start framing is applied again after one full frame. The bike is looked up only then, so
  // if another start has replaced it meanwhile, the camera gets the newer one.
  co_await engine::endOfFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  applyCameraTarget();
}

// ---------------------------------------------------------------- assembly

void LevelData::SetupRamps(int levelNum) {
  if (finishBarrel) {
    // Switching off and on makes the object go through its enabling again, which resets it even if
    // it was already active.
    finishBarrel->setActive(false);
    finishBarrel->setActive(true);
  }
  CameraLust::bReady = false;
  MotorcycleController* bike = spawnBike();
  setBikeSpeed(bike, static_cast<float>(iCurrentBikeSpeed));
  MotorcycleController::isControllable = false;
  if (cakeFactory) cakeFactory->ResetStarsAndStuff();
  // An invalid index still gets a fresh bike and camera, but the finish line stays where it was
  // and the bike at the template's pose.
  if (validLevel(levelNum)) {
    const auto l = static_cast<size_t>(levelNum);
    const glm::vec3 finish = LevelContent::kFinishLine[l];
    if (tFinishPoint) tFinishPoint->setPosition(glm::vec3(finish.x, finish.y, 0.0f));
    if (tReveze) tReveze->setPosition(glm::vec3(0.0f, LevelContent::kBikeStartHeight[l], 0.0f));
  }
  // Read after the bike has been moved, so a crash before the first checkpoint returns the rider
  // to the level's start: for index 0 that is (0, 0.7, 0).
  respawnPos = tReveze ? tReveze->position() : glm::vec3(0.0f);
  respawnMoney = 0;
  placeStartCamera();
  MotorcycleController::isReady = true;
  startRoutine(SetInitialCam());
}

void LevelData::SetupLevel(int level) {
  SetupRamps(level);
  if (!validLevel(level)) return;
  const auto l = static_cast<size_t>(level);
  const std::vector<int>& order = iObstacleOrder[l];
  for (size_t i = 0; i < order.size(); ++i) {
    // A negative kind turns into a very large index here, so the single upper bound test below
    // rejects it as well.
    const auto k = static_cast<size_t>(order[i]);
    if (k >= goObstacles.size()) continue;
    // The count of copies already placed is also the index of the next free one: a level's third
    // entry of a kind finds 2 and takes the copy at index 2.
    const int c = iActiveObstacleCount[k];
    // A pool smaller than the level needs is a fault of the scene: the extra entry is skipped
    // and the count stays true to what is placed.
    if (c < 0 || c >= static_cast<int>(goObstacles[k].size())) continue;
    engine::SceneObject* copy = goObstacles[k][static_cast<size_t>(c)];
    engine::Transform& t = copy->transform();
    // The pose is set while the copy is still inactive, so whatever runs on activation already
    // sees its final place.
    t.setPosition(v3ObstaclePositions[l][i]);
    t.setEulerAngles(v3ObstacleRotations[l][i]);
    t.setLocalScale(v3ObstacleScales[l][i]);
    copy->setActive(true);
    iActiveObstacleCount[k] = c + 1;
  }
  ++iLevelStarts;
  levelStartFrame = world().time().frameCount();
  levelStartPoint = world().framePoint();
}

// Counts each kind down through the same list that placed it: six entries of a kind free the
// copies 5 to 0. If the pool held only four, the count stands at 4, the first four entries free 3
// to 0 and the other two are skipped at -1.
void LevelData::DeactivateObstacles(int level) {
  if (!validLevel(level)) return;
  const std::vector<int>& order = iObstacleOrder[static_cast<size_t>(level)];
  for (int kind : order) {
    const auto k = static_cast<size_t>(kind);
    if (k >= goObstacles.size()) continue;
    const int c = iActiveObstacleCount[k] - 1;
    if (c < 0 || c >= static_cast<int>(goObstacles[k].size())) continue;
    iActiveObstacleCount[k] = c;
    goObstacles[k][static_cast<size_t>(c)]->setActive(false);
  }
}

void LevelData::LoadLevel() {
  // Removal comes before SetupLevel, which would otherwise go on from the old counts and take
  // later copies of each pool, or run out of them.
  if (CakeFactory::iPreviousLevel >= 0) DeactivateObstacles(CakeFactory::iPreviousLevel);
  SetupLevel(CakeFactory::iCurrentLevel);
  CakeFactory::iPreviousLevel = CakeFactory::iCurrentLevel;
  MotorcycleController::crash = false;
  MotorcycleController::crashed = false;
  if (cakeFactory && cakeFactory->currentLevelDisplay)
    cakeFactory->currentLevelDisplay->setText(
        CakeFactory::twoDigits(CakeFactory::iCurrentLevel + 1));
  // Indices from 10 up are levels 11 to 20, the ones with a checkpoint; the slider is hidden on
  // the others.
  if (levelCheckpoint) levelCheckpoint->gameObject().setActive(CakeFactory::iCurrentLevel >= 10);
  // Announced after the level is assembled and the crash flags are cleared, so listeners meet the
  // finished state.
  RunEvents::of(world()).levelStarted.announce();
  stopFireworks(fireworksStarter);
}

// ---------------------------------------------------------------- each frame

// The level whose copies stand in the scene is iPreviousLevel. It is normally the current one;
// when a screen has changed iCurrentLevel without loading, taking down "the current level"
// would switch off copies that are not placed and leave the placed ones standing.
void LevelData::removePlacedLevel() {
  if (CakeFactory::iPreviousLevel >= 0) DeactivateObstacles(CakeFactory::iPreviousLevel);
  // With -1 stored, a second removal does nothing and cannot count the pools down twice.
  CakeFactory::iPreviousLevel = -1;
}

void LevelData::update() {
  const engine::Input& in = world().input();
  // The highest index is iMaxLevel - 1, so with 20 levels the key has no effect at index 19.
  if (DebugKeys::enabled && in.keyUp(engine::Key::PageUp) &&
      CakeFactory::iCurrentLevel < iMaxLevel - 1) {
    removePlacedLevel();
    ++CakeFactory::iCurrentLevel;
    SetupLevel(CakeFactory::iCurrentLevel);
    CakeFactory::iPreviousLevel = CakeFactory::iCurrentLevel;
  } else if (DebugKeys::enabled && in.keyUp(engine::Key::PageDown) &&
             CakeFactory::iCurrentLevel >= 1) {
    removePlacedLevel();
    --CakeFactory::iCurrentLevel;
    SetupLevel(CakeFactory::iCurrentLevel);
    CakeFactory::iPreviousLevel = CakeFactory::iCurrentLevel;
  }

  // The request is tested after the debug keys, so it rebuilds the level that they may have just
  // chosen.
  if (resetRequested(touchZone)) {
    removePlacedLevel();
    SetupLevel(CakeFactory::iCurrentLevel);
    CakeFactory::iPreviousLevel = CakeFactory::iCurrentLevel;
    MotorcycleController::crash = false;
    MotorcycleController::crashed = false;
    RunEvents::of(world()).levelStarted.announce();
    stopFireworks(fireworksStarter);
  }

  // 0 stands for a missing finish point and keeps both divisions below from dividing by zero. With
  // the finish at 218, a body at x = 109 sets the slider to 0.5.
  const float finishX = tFinishPoint ? tFinishPoint->position().x : 0.0f;
  if (levelProg && finishX != 0.0f) {
    if (engine::SceneObject* body = bikeChild(SceneNames::body.data()))
      levelProg->setValue(body->transform().position().x / finishX);
  }
  if (levelCheckpoint && CakeFactory::iCurrentLevel >= 10 && finishX != 0.0f) {
    // The placed checkpoint is the first copy of its pool; a scene search only when none is.
    const auto& pool = goObstacles[static_cast<size_t>(Obstacles::Checkpoint)];
    engine::SceneObject* cp = !pool.empty() && pool[0]->activeInHierarchy()
                                  ? pool[0]
                                  : world().findWithTag(Tags::checkpoint);
    if (cp) levelCheckpoint->setValue(cp->transform().position().x / finishX);
  }
}

// ---------------------------------------------------------------- respawn

void LevelData::SetRespawn(glm::vec3 pos) {
  respawnPos = pos;
  // The money is stored together with the place, so that RespawnLevel can bring back the amount
  // held at the checkpoint.
  respawnMoney = cakeFactory ? cakeFactory->GetCurrentMoney() : 0;
}

void LevelData::RespawnLevel() {
  MotorcycleController* bike = spawnBike();
  setBikeSpeed(bike, static_cast<float>(iCurrentBikeSpeed));
  MotorcycleController::isControllable = false;
  if (tReveze) tReveze->setPosition(respawnPos);
  // The money is changed by a difference: with 50 stored and 80 held now, the increment is -30 and
  // 50 remain.
  if (cakeFactory)
    cakeFactory->IncrementCurrentMoney(respawnMoney - cakeFactory->GetCurrentMoney());
  CakeFactory::bLevelFail = false;

  // The placed level's copies are the ones to re-arm (it is the current level unless a screen
  // has moved that without loading).
  const int level = CakeFactory::iPreviousLevel;
  if (validLevel(level)) {
    // Walk the level as the removal does, counting each kind down to find its copy, so that
    // the counters end where they began.
    const std::vector<int>& order = iObstacleOrder[static_cast<size_t>(level)];
    // Works on a copy of the counters, because the obstacles stay placed and a later
    // DeactivateObstacles needs the true counts.
    std::array<int, kKinds> cursor = iActiveObstacleCount;
    for (int kind : order) {
      const auto k = static_cast<size_t>(kind);
      if (k >= goObstacles.size()) continue;
      const int c = --cursor[k];
      if (c < 0 || c >= static_cast<int>(goObstacles[k].size())) continue;
      engine::SceneObject* copy = goObstacles[k][static_cast<size_t>(c)];
      // Blast barrels are re-armed wherever they stand, stars only beyond the respawn point. With
      // a respawn at x = 200, a star at 206 comes back and one at 184 stays as it is.
      const bool rearm =
          kind == enumIndex(Obstacles::BlastBarrel) ||
          (kind == enumIndex(Obstacles::Star) && copy->transform().position().x > respawnPos.x);
      if (rearm) {
        copy->setActive(false);
        copy->setActive(true);
      }
    }
  }

  MotorcycleController::crash = false;
  MotorcycleController::crashed = false;
  stopFireworks(fireworksStarter);
  placeStartCamera();
  MotorcycleController::isReady = true;
  startRoutine(SetInitialCam());
  // Respawning has its own event and leaves iLevelStarts alone, so it does not count as a new
  // level start.
  RunEvents::of(world()).respawned.announce();
}

}  // namespace game
