#pragma once
// The running scene: owns every object and system, the clocks, input and the random generator,
// and runs the frame loop of FrameContract.h. One World lives for the whole program; loading a
// scene replaces its non-persistent objects.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

class SceneLoad {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f * static_cast<float>(framesWaited_) / 2.0f; }

 private:
  friend class World;
  int buildIndex_ = 0;
  int framesWaited_ = 0;
  // Frame at whose end the load completes: two frames after the frame of the request (or after
  // the last finished frame, for a request between frames).
  int64_t dueFrame_ = 0;
  bool done_ = false;
};

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // A template lives outside the scene; copies of it are made with instantiate().
  SceneObject& createTemplate(std::string name, SceneObject* parentTemplate = nullptr);
  // Deep copy of the source's hierarchy, named "<name>(Clone)", at the source's local pose under
  // parent (or at the root). References inside the hierarchy are remapped to the copy.
  SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);
  SceneObject& instantiate(const SceneObject& source, glm::vec3 position, glm::quat rotation,
                           SceneObject* parent = nullptr);
  void destroy(SceneObject& object);
  void destroy(Component& component);
  // Frees what destroy() queued now, outside the frame loop (scene unloads, test teardown).
  // Inside a frame it does nothing: the frame's end frees them anyway, after every handler ran.
  void flushDestroyed();
  // Keeps the object (a root) across scene loads.
  void keepOnLoad(SceneObject& object);

  // --- lookups (active scene objects only; templates never) ---
  // Absolute path "FinishPoint/FireworksParent" (active or not, as long as it is in the scene).
  SceneObject* find(std::string_view path) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent() const {
    for (const auto& o : objects_)
      if (o->activeInHierarchy())
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (o->activeInHierarchy())
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  std::vector<SceneObject*> roots() const;
  std::size_t objectCount() const { return objects_.size(); }
  bool isAlive(const SceneObject* object) const;

  // --- scene building: lifecycle calls wait until endBuild so that wiring is complete ---
  void beginBuild();
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  // --- scenes by build index ---
  void registerScene(int buildIndex, std::string name, SceneBuilder builder);
  // Replaces the scene now between frames; asked for inside a frame, at that frame's end.
  void loadScene(int buildIndex);
  // Completes at the end of the second frame after the request (see FrameContract.h).
  std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
  int activeSceneIndex() const { return activeScene_; }
  std::string activeSceneName() const;

  // --- the frame ---
  void runFrame(float realDeltaSeconds);

  // Where in the frame the world is now, so that something done there can be done at the same
  // point again (a replayed run starts its level where the ridden one did).
  enum class FramePoint {
    BetweenFrames,
    Physics,
    Input,
    Start,
    Update,
    Routines,
    Late,
    Draw,
    EndOfFrame,
    Destruction
  };
  FramePoint framePoint() const;
  // Runs `action` once, the next time a frame reaches that point: at the start of its input
  // phase, its update, its routines, its late update or its end of frame (the other points
  // count as the nearest of these that follows them).
  void atNextFrame(FramePoint point, std::function<void()> action);

  Time& time() { return time_; }
  // The next frame starts its fixed steps afresh, with no part-step carried over from earlier
  // frames: a recorded run then takes the same physics steps in any game that replays it.
  void restartFixedStepPhase() { time_.accumulator_ = 0; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Random& random() { return random_; }
  ScreenSize& screen() { return screen_; }
  const ScreenSize& screen() const { return screen_; }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool headless() const { return headless_; }
  void setHeadless(bool headless) { headless_ = headless; }

  // --- systems: one of each type, created on first use ---
  template <class T>
  T& system() {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    if (it != systemsByType_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    addSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // Installs a system built elsewhere (for instance a renderer that needs a window).
  template <class T>
  T& installSystem(std::unique_ptr<T> owned) {
    T& ref = *owned;
    addSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }

  // --- routines (used by Behaviour) ---
  RoutineId startRoutine(Behaviour& owner, Routine routine);
  void stopRoutine(Behaviour& owner, RoutineId id);
  void stopAllRoutines(Behaviour& owner);
  std::size_t routineCount() const;

 private:
  friend class SceneObject;
  friend class Component;
  enum class Phase { Idle, Fixed, Input, Start, Update, Routines, Late, Draw, EndOfFrame, Destroy };
  struct RoutineEntry {
    RoutineId id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    int64_t suspendFrame = 0;
    bool suspendedAtEnd = false;
    double due = 0;
    bool running = false;
    bool finished = false;
  };

  void addSystem(std::type_index type, std::unique_ptr<System> system);
  // A copy to walk: a system created during a phase (world.system<T>() inside a handler) must
  // not invalidate the walk; it joins from the next phase on.
  std::vector<System*> systemsSnapshot() const { return systems_; }
  SceneObject& newObject(std::string name, SceneObject* parent, bool isTemplate);
  void registerComponent(Component& c);
  void componentAwake(Component& c);
  void componentEnable(Component& c);
  void componentDisable(Component& c);
  void markDestroyed(SceneObject& o);
  void objectDeactivated(SceneObject& o);
  void freeObject(SceneObject& o);
  void unloadScene();
  void completeSceneLoads();

  void runPhysicsLoop(float scaledDt);
  void runStarts();
  template <class Fn>
  void forEachLiveBehaviour(Fn&& fn);
  void resumeRoutines(bool endOfFrame);
  void resumeEntry(RoutineEntry& e);
  bool routineReady(const RoutineEntry& e, bool endOfFrame) const;
  void compactRoutines();
  void compactBehaviours();
  // In a phase of runFrame before its own destruction step.
  bool insideFrame() const { return phase_ != Phase::Idle && phase_ != Phase::Destroy; }

  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  std::vector<std::unique_ptr<SceneObject>> templates_;
  // Templates from this index on were made by the active scene's builder (or while it ran):
  // they belong to the scene and go with it. Ones made before any scene stay for the program.
  std::optional<std::size_t> sceneTemplatesFrom_;
  std::vector<Behaviour*> behaviours_;  // creation order; nullptr once freed
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutineId_ = 1;
  int routineDepth_ = 0;

  std::vector<std::unique_ptr<System>> ownedSystems_;
  std::vector<System*> systems_;  // by order()
  std::unordered_map<std::type_index, System*> systemsByType_;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::unordered_map<int, SceneEntry> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
  int activeScene_ = -1;

  Time time_;
  Input input_;
  Random random_;
  ScreenSize screen_;
  Phase phase_ = Phase::Idle;
  std::vector<std::pair<FramePoint, std::function<void()>>> nextFrameActions_;
  void runFrameActions(FramePoint point);
  int buildDepth_ = 0;
  uint64_t nextObjectId_ = 1;
  bool quitRequested_ = false;
  bool headless_ = true;
  int behaviourWalks_ = 0;  // walks of behaviours_ in progress
};

}  // namespace engine
