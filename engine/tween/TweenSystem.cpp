/*
 * Advances the running tweens on each update and writes the blended values into the objects'
 * transforms. The starting methods fill in a Tween and pass it to add, which retires a rival on
 * the same object and channel and records the life token and frame. onUpdate then takes it through
 * delay, start value, easing and completion. Stopping a tween just marks it dead; entries are
 * erased at the end of onUpdate, so indices hold while callbacks start or stop tweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frame times summed in float drift a hair off: a 0.4 s move stepped twenty times by 0.02 s ends
// on the twentieth step.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

void TweenSystem::registerPath(std::string name, std::vector<glm::vec3> points) {
  paths_[std::move(name)] = std::make_shared<const TweenPath>(std::move(points));
}

// The pointer belongs to the map: registering the name again or clearing the paths can leave it
// dangling.
const TweenPath* TweenSystem::path(std::string_view name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : it->second.get();
}

std::vector<glm::vec3> TweenSystem::pathPoints(std::string_view name) const {
  const TweenPath* p = path(name);
  return p ? p->points() : std::vector<glm::vec3>{};
}

TweenId TweenSystem::moveAlongPath(SceneObject& object, std::string_view pathName, float duration,
                                   TweenSettings settings) {
  auto it = paths_.find(pathName);
  // Returns before add is reached, so an unknown or empty path leaves a position tween already
  // running on the object undisturbed.
  if (it == paths_.end() || it->second->empty()) return 0;
  Tween t;
  t.object = &object;
  t.channel = Channel::Position;
  t.path = it->second;  // shared: re-registering the name does not disturb a running move
  t.duration = duration;
  settings.space = Space::World;
  t.settings = std::move(settings);
  return add(std::move(t));
}

TweenId TweenSystem::moveAlongPath(SceneObject& object, std::vector<glm::vec3> points,
                                   float duration, TweenSettings settings) {
  if (points.empty()) return 0;
  Tween t;
  t.object = &object;
  t.channel = Channel::Position;
  t.path = std::make_shared<const TweenPath>(std::move(points));
  t.duration = duration;
  settings.space = Space::World;
  t.settings = std::move(settings);
  return add(std::move(t));
}

bool TweenSystem::putOnPath(SceneObject& object, std::string_view pathName, float fraction) const {
  const TweenPath* p = path(pathName);
  if (!p || p->empty()) return false;
  // Does not stop a running position tween, whose next step overwrites this position.
  object.transform().setPosition(p->pointAt(fraction));
  return true;
}

TweenId TweenSystem::moveTo(SceneObject& object, glm::vec3 target, float duration,
                            TweenSettings settings) {
  Tween t;
  t.object = &object;
  t.channel = Channel::Position;
  t.to = target;
  t.duration = duration;
  t.settings = std::move(settings);
  return add(std::move(t));
}

TweenId TweenSystem::scaleTo(SceneObject& object, glm::vec3 target, float duration,
                             TweenSettings settings) {
  Tween t;
  t.object = &object;
  t.channel = Channel::Scale;
  t.to = target;
  t.duration = duration;
  t.settings = std::move(settings);
  return add(std::move(t));
}

TweenId TweenSystem::add(Tween tween) {
  // One tween per channel and object: the newer one takes over.
  for (Tween& t : tweens_)
    if (!t.dead && t.object == tween.object && t.channel == tween.channel) t.dead = true;
  // Ids start at 1, which leaves 0 free to mean that nothing was started.
  tween.id = nextId_++;
  tween.alive = tween.object->lifeToken();
  tween.createdFrame = tween.object->world().time().frameCount();
  // A negative delay counts as none.
  tween.delayLeft = std::max(0.0f, tween.settings.delay);
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

void TweenSystem::stopAll(const SceneObject& object) {
  for (Tween& t : tweens_)
    if (t.object == &object) t.dead = true;
}

void TweenSystem::stop(TweenId id) {
  for (Tween& t : tweens_)
    if (t.id == id) t.dead = true;
}

bool TweenSystem::isTweening(const SceneObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.dead && t.object == &object; });
}

bool TweenSystem::isRunning(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.dead && t.id == id; });
}

std::size_t TweenSystem::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

glm::vec3 TweenSystem::current(const Tween& t) const {
  const Transform& tr = t.object->transform();
  if (t.channel == Channel::Scale) return tr.localScale();
  return t.settings.space == Space::World ? tr.position() : tr.localPosition();
}

void TweenSystem::apply(Tween& t, float eased) const {
  Transform& tr = t.object->transform();
  // pointAt clamps its fraction, so an overshooting curve rests at the end of a path, whereas
  // below an eased value of 1.1 from 0 to 10 gives 11.
  if (t.path) {
    tr.setPosition(t.path->pointAt(eased));
    return;
  }
  // Unclamped, so that the overshooting curves (back, elastic) overshoot.
  const glm::vec3 v = t.from + (t.to - t.from) * eased;
  if (t.channel == Channel::Scale)
    tr.setLocalScale(v);
  else if (t.settings.space == Space::World)
    tr.setPosition(v);
  else
    tr.setLocalPosition(v);
}

void TweenSystem::onUpdate(World& world) {
  frame_ = world.time().frameCount();
  const float dt = world.time().deltaTime();
  // Callbacks may start and stop tweens: walk by index over the tweens that existed at the start.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    // Has to precede every use of the object pointer, which may dangle once the token has expired.
    if (tweens_[i].alive.expired()) {
      tweens_[i].dead = true;
      continue;
    }
    Tween& t = tweens_[i];
    if (t.createdFrame >= frame_) continue;  // started this frame: first step next frame
    // Neither the delay nor the elapsed time advances while the object is inactive.
    if (!t.object->activeInHierarchy()) continue;
    float step = dt;
    if (t.delayLeft > 0) {
      // With 0.05 s of delay and steps of 0.02 s, two updates only wait; the third uses up the
      // last 0.01 s and moves the tween by the other 0.01 s. The slack can let step fall just
      // short of the delay, hence the max below.
      if (step + kTimeSlack < t.delayLeft) {
        t.delayLeft -= step;
        continue;
      }
      step = std::max(0.0f, step - t.delayLeft);
      t.delayLeft = 0;
    }
    if (!t.begun) {
      t.begun = true;
      if (!t.path) t.from = current(t);
    }
    t.elapsed += step;
    // A duration of zero or less finishes on the first step without a division. A 0.4 s tween is
    // done from about 0.399996 s, and progress is then exactly 1, so the end value is not missed.
    const bool done = !(t.duration > 0) || t.elapsed >= t.duration * (1.0f - kTimeSlack);
    const float progress = done ? 1.0f : t.elapsed / t.duration;
    apply(t, easeValue(t.settings.ease, progress));
    if (done) {
      // Marked before the callback runs, so that isTweening and isRunning already report this
      // tween as finished inside it.
      t.dead = true;
      // Moved to a local because a tween added by the callback may reallocate the vector, which
      // would move the function while it is running.
      std::function<void()> callback = std::move(t.settings.onComplete);
      if (callback) callback();  // may add tweens: t is not used after this
    }
  }
  // Tweens appended by callbacks lie beyond n; they were not stepped above and stay unless they
  // were stopped in the meantime.
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }),
      tweens_.end());
}

// The queries stop counting these tweens at once; the entries themselves go at the end of the next
// onUpdate.
void TweenSystem::onObjectFreed(World&, SceneObject& object) {
  for (Tween& t : tweens_)
    if (t.object == &object) t.dead = true;
}

}  // namespace engine
