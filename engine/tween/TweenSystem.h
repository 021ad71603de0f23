#pragma once
// Value tweening for scene objects: named paths registered by the scene, moves along a path with
// an ease curve and a completion callback, placing an object at a fraction of a path, position
// and scale tweens with a delay, and stopping every tween of an object.
//
// Tweens run on the scaled clock, so they freeze while the game is paused (time scale 0). The
// system steps them in the update phase (after the behaviours' update); a tween started during a
// frame takes its first step in the next frame, so a 0.4 s move started in frame F is done 0.4 s
// of game time later. A tween waits while its object is inactive and is dropped when the object
// is freed. Starting a position tween (a move or a path) on an object replaces the position tween
// already running on it; likewise for scale.
//
// Owned by the World (world.system<TweenSystem>()); it holds the paths and the running tweens,
// and refers to objects only through their life tokens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace engine {

using TweenId = uint64_t;

struct TweenSettings {
  // Seconds of scaled time before the tween starts moving; the start value is taken then.
  float delay = 0;
  Ease ease = Ease::Linear;
  // Positions only: World moves the world position, Self the local one. Scale is always local.
  Space space = Space::World;
  // Runs once, after the end value has been applied; not run when the tween is stopped.
  std::function<void()> onComplete;
};

class TweenSystem : public System {
 public:
  int order() const override { return 50; }

  // --- paths (point lists of the scene, by name; registering a name again replaces it) ---
  void registerPath(std::string name, std::vector<glm::vec3> points);
  const TweenPath* path(std::string_view name) const;
  // The path's points, or an empty list for an unknown name.
  std::vector<glm::vec3> pathPoints(std::string_view name) const;
  void clearPaths() { paths_.clear(); }

  // --- tweens; each returns its id, or 0 when nothing was started ---
  // Moves the object's world position along the path's points (by length) over duration.
  TweenId moveAlongPath(SceneObject& object, std::string_view pathName, float duration,
                        TweenSettings settings = {});
  TweenId moveAlongPath(SceneObject& object, std::vector<glm::vec3> points, float duration,
                        TweenSettings settings = {});
  // Puts the object's world position at fraction (0..1, clamped) of the path's length at once.
  // Returns false for an unknown path.
  bool putOnPath(SceneObject& object, std::string_view pathName, float fraction) const;
  TweenId moveTo(SceneObject& object, glm::vec3 target, float duration,
                 TweenSettings settings = {});
  TweenId scaleTo(SceneObject& object, glm::vec3 target, float duration,
                  TweenSettings settings = {});

  // Stops every tween of the object where it stands; their callbacks do not run.
  void stopAll(const SceneObject& object);
  void stop(TweenId id);
  bool isTweening(const SceneObject& object) const;
  bool isRunning(TweenId id) const;
  std::size_t runningCount() const;

  void onUpdate(World& world) override;
  void onObjectFreed(World& world, SceneObject& object) override;

 private:
  enum class Channel { Position, Scale };
  struct Tween {
    TweenId id = 0;
    SceneObject* object = nullptr;
    std::weak_ptr<int> alive;
    Channel channel = Channel::Position;
    std::shared_ptr<const TweenPath> path;  // set for path moves
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;
    int64_t createdFrame = 0;
    bool begun = false;
    bool dead = false;
    TweenSettings settings;
  };

  TweenId add(Tween tween);
  void apply(Tween& t, float eased) const;
  glm::vec3 current(const Tween& t) const;

  std::map<std::string, std::shared_ptr<const TweenPath>, std::less<>> paths_;
  std::vector<Tween> tweens_;
  TweenId nextId_ = 1;
  int64_t frame_ = 0;  // the frame count seen by the last update
};

}  // namespace engine
