#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_set>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Counts a walk of the behaviour list for as long as it lasts, also when a handler throws.
struct WalkCount {
  int& walks;
  explicit WalkCount(int& w) : walks(w) { ++walks; }
  ~WalkCount() { --walks; }
  WalkCount(const WalkCount&) = delete;
  WalkCount& operator=(const WalkCount&) = delete;
};
}  // namespace

World::World() = default;

World::~World() {
  // Free everything in reverse creation order, telling systems first, then the systems.
  for (auto& e : routines_)
    if (e->handle) e->handle.destroy();
  routines_.clear();
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    for (System* s : systemsSnapshot()) s->onObjectFreed(*this, **it);
  // Index loops: the handlers may still add objects or components, which are freed unseen.
  for (std::size_t i = objects_.size(); i-- > 0;) {
    SceneObject& o = *objects_[i];
    for (std::size_t j = 0; j < o.components_.size(); ++j) {
      Component& c = *o.components_[j];
      if (c.live_) {
        c.live_ = false;
        c.onDisable();
      }
    }
  }
  for (std::size_t i = objects_.size(); i-- > 0;) {
    SceneObject& o = *objects_[i];
    for (std::size_t j = 0; j < o.components_.size(); ++j)
      if (o.components_[j]->awoken_) o.components_[j]->onDestroy();
  }
  // Routines that those handlers started go too.
  for (auto& e : routines_)
    if (e->handle) e->handle.destroy();
  routines_.clear();
  behaviours_.clear();
  objects_.clear();
  templates_.clear();
  systems_.clear();
  systemsByType_.clear();
  while (!ownedSystems_.empty()) ownedSystems_.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject& World::newObject(std::string name, SceneObject* parent, bool isTemplate) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name), isTemplate);
  SceneObject& o = *owned;
  o.id_ = nextObjectId_++;
  o.createdFrame_ = time_.frameCount_;
  (isTemplate ? templates_ : objects_).push_back(std::move(owned));
  if (parent) {
    o.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&o.transform_);
  }
  o.refreshActivation();
  return o;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  assert(!parent || !parent->isTemplate());
  return newObject(std::move(name), parent, false);
}

SceneObject& World::createTemplate(std::string name, SceneObject* parentTemplate) {
  assert(!parentTemplate || parentTemplate->isTemplate());
  return newObject(std::move(name), parentTemplate, true);
}

SceneObject& World::instantiate(const SceneObject& source, SceneObject* parent) {
  CloneMap map;
  std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
  // Objects first (pre-order), all inactive in lifecycle terms until the copy is complete.
  ++buildDepth_;
  // The source's hierarchy as it stands now (pre-order, each with the index of its parent in
  // the list), taken before any copy exists: the copy may be placed inside the source itself.
  std::vector<std::pair<const SceneObject*, std::size_t>> originals;
  struct Collector {
    std::vector<std::pair<const SceneObject*, std::size_t>>& out;
    void add(const SceneObject& o, std::size_t parentIndex) {
      const std::size_t index = out.size();
      out.emplace_back(&o, parentIndex);
      for (const Transform* c : o.transform_.children())
        if (!c->gameObject().isDestroyed()) add(c->gameObject(), index);
    }
  };
  Collector{originals}.add(source, 0);
  for (std::size_t i = 0; i < originals.size(); ++i) {
    const SceneObject& from = *originals[i].first;
    SceneObject* toParent = i == 0 ? parent : pairs[originals[i].second].second;
    SceneObject& to = newObject(i == 0 ? from.name() + "(Clone)" : from.name(), toParent, false);
    to.tag_ = from.tag_;
    to.layer_ = from.layer_;
    to.activeSelf_ = from.activeSelf_;
    to.transform_.localPosition_ = from.transform_.localPosition_;
    to.transform_.localRotation_ = from.transform_.localRotation_;
    to.transform_.localScale_ = from.transform_.localScale_;
    to.transform_.touch();
    map.addObject(&from, &to);
    pairs.emplace_back(&from, &to);
  }
  SceneObject& root = *pairs.front().second;
  // Components next, so that every counterpart exists before references are remapped.
  std::vector<Component*> copies;
  for (auto& [from, to] : pairs) {
    for (auto& c : from->components_) {
      if (c->destroyPending_) continue;
      std::unique_ptr<Component> dup = c->clone();
      Component* raw = dup.get();
      raw->object_ = to;
      to->components_.push_back(std::move(dup));
      registerComponent(*raw);
      map.addComponent(c.get(), raw);
      copies.push_back(raw);
    }
  }
  for (Component* c : copies) c->remapReferences(map);
  --buildDepth_;
  root.refreshActivation();
  return root;
}

SceneObject& World::instantiate(const SceneObject& source, glm::vec3 position, glm::quat rotation,
                                SceneObject* parent) {
  // Place before the lifecycle runs, as if the copy had been made at that pose.
  ++buildDepth_;
  SceneObject& copy = instantiate(source, parent);
  copy.transform().setPositionAndRotation(position, rotation);
  --buildDepth_;
  copy.refreshActivation();
  return copy;
}

void World::registerComponent(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->startFrame_ = time_.frameCount_ + 1;
    behaviours_.push_back(b);
  }
}

void World::componentAwake(Component& c) {
  c.awoken_ = true;
  c.awake();
}

void World::componentEnable(Component& c) {
  c.live_ = true;
  c.onEnable();
}

void World::componentDisable(Component& c) {
  c.live_ = false;
  c.onDisable();
}

void World::objectDeactivated(SceneObject& o) {
  for (auto& c : o.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) stopAllRoutines(*b);
}

void World::destroy(SceneObject& object) {
  // Queued for itself even when its parent already goes: it may be taken out before the end.
  if (std::find(destroyQueue_.begin(), destroyQueue_.end(), &object) != destroyQueue_.end()) return;
  if (object.isTemplate()) {
    logWarning("a template cannot be destroyed while the scene runs; ignored");
    return;
  }
  markDestroyed(object);
  destroyQueue_.push_back(&object);
}

void World::markDestroyed(SceneObject& o) {
  o.destroyPending_ = true;
  for (Transform* c : o.transform_.children()) markDestroyed(c->gameObject());
}

void World::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  if (component.live_) componentDisable(component);
  if (auto* b = dynamic_cast<Behaviour*>(&component)) stopAllRoutines(*b);
  componentDestroyQueue_.push_back(&component);
}

void World::keepOnLoad(SceneObject& object) {
  Transform& root = object.transform().root();
  root.gameObject().persistent_ = true;
}

void World::freeObject(SceneObject& o) {
  // Children first, so that each object is freed after its descendants let go.
  while (!o.transform_.children().empty()) freeObject(o.transform_.children().back()->gameObject());
  // Index loops: teardown handlers may add components to this very object. Those go with it
  // too, disabled first if they came alive.
  auto letGo = [&](Component& c) {
    if (c.live_) componentDisable(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) stopAllRoutines(*b);
  };
  for (std::size_t i = 0; i < o.components_.size(); ++i) letGo(*o.components_[i]);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    letGo(c);
    if (c.awoken_) c.onDestroy();
  }
  // A child made by a teardown handler must not outlive its parent.
  while (!o.transform_.children().empty()) freeObject(o.transform_.children().back()->gameObject());
  for (System* s : systemsSnapshot()) s->onObjectFreed(*this, o);
  // A teardown handler may have destroyed a component of this object; it goes with the object
  // and must not be visited again once the object is freed.
  std::erase_if(componentDestroyQueue_, [&](const Component* c) { return c->object_ == &o; });
  // Nor may a request for the object itself (made by one of those handlers) outlive it.
  std::erase(destroyQueue_, &o);
  for (auto& c : o.components_) {
    auto it = std::find(behaviours_.begin(), behaviours_.end(), c.get());
    if (it != behaviours_.end()) *it = nullptr;
  }
  o.transform_.detachFromParent();
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &o; });
  if (it != objects_.end()) objects_.erase(it);
}

void World::flushDestroyed() {
  if (insideFrame()) return;
  // What goes is the hierarchy as it stands now: a child taken out of a destroyed object after
  // the request lives on (and one put under it goes with it).
  if (!destroyQueue_.empty()) {
    for (const auto& o : objects_) o->destroyPending_ = false;
    for (SceneObject* o : destroyQueue_) markDestroyed(*o);
  }
  // Components first (their objects may survive), then objects; handlers may queue more.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) {
      SceneObject& o = c->gameObject();
      if (o.destroyPending_) continue;  // goes with its object
      if (c->awoken_) c->onDestroy();
      auto bit = std::find(behaviours_.begin(), behaviours_.end(), c);
      if (bit != behaviours_.end()) *bit = nullptr;
      auto& list = o.components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                 list.end());
    }
    std::vector<SceneObject*> objects;
    objects.swap(destroyQueue_);
    for (SceneObject* o : objects)
      if (isAlive(o)) freeObject(*o);
  }
  compactBehaviours();
}

bool World::isAlive(const SceneObject* object) const {
  if (!object) return false;
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const std::unique_ptr<SceneObject>& p) { return p.get() == object; });
}

// ---------------------------------------------------------------------------------------------
// Lookups

SceneObject* World::find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->transform_.parent() || o->destroyPending_ || o->name() != first) continue;
    if (slash == std::string_view::npos) return o.get();
    if (SceneObject* found = o->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

std::vector<SceneObject*> World::roots() const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (!o->transform_.parent()) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------------------------------------
// Building and scenes

void World::beginBuild() {
  ++buildDepth_;
}

void World::endBuild() {
  assert(buildDepth_ > 0);
  if (--buildDepth_ > 0) return;
  for (SceneObject* r : roots()) r->refreshActivation();
}

void World::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

std::string World::activeSceneName() const {
  auto it = scenes_.find(activeScene_);
  return it == scenes_.end() ? std::string() : it->second.name;
}

void World::unloadScene() {
  for (const auto& o : objects_)
    if (!o->transform_.parent() && !o->persistent_) destroy(*o);
  flushDestroyed();
  // Its templates too: a scene built again makes its own, and kept ones would pile up (with
  // their meshes and textures) at every reload.
  if (sceneTemplatesFrom_ && *sceneTemplatesFrom_ < templates_.size()) {
    const auto first = templates_.begin() + static_cast<std::ptrdiff_t>(*sceneTemplatesFrom_);
    std::unordered_set<const SceneObject*> going;
    for (auto it = first; it != templates_.end(); ++it) going.insert(it->get());
    for (auto it = first; it != templates_.end(); ++it) {
      SceneObject& o = **it;
      for (System* system : systemsSnapshot()) system->onObjectFreed(*this, o);
      for (auto& c : o.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
          std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
      // One made under a template that stays must not be left among its children.
      if (const Transform* parent = o.transform_.parent();
          parent && !going.count(&parent->gameObject()))
        o.transform_.detachFromParent();
    }
    templates_.erase(first, templates_.end());
    compactBehaviours();
  }
}

void World::loadScene(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    logWarning("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  if (insideFrame()) {
    // Asked for by a handler: the asking behaviour (and its object) must outlive its own call,
    // so the scene is replaced at the end of this frame.
    auto load = loadSceneAsync(buildIndex);
    load->dueFrame_ = time_.frameCount_;
    return;
  }
  unloadScene();
  activeScene_ = buildIndex;
  sceneTemplatesFrom_ = templates_.size();
  beginBuild();
  it->second.builder(*this);
  endBuild();
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex_ = buildIndex;
  // frameCount_ is the frame running now (inside a frame) or the last one finished (between
  // frames); either way the load is due at the end of the second frame after it.
  load->dueFrame_ = time_.frameCount_ + 2;
  pendingLoads_.push_back(load);
  return load;
}

void World::completeSceneLoads() {
  // A load completes at the end of the second frame after it was asked for.
  std::vector<std::shared_ptr<SceneLoad>> ready;
  const int64_t frame = time_.frameCount_;
  for (auto& l : pendingLoads_) {
    if (l->framesWaited_ < 2) ++l->framesWaited_;
    if (frame >= l->dueFrame_) ready.push_back(l);
  }
  if (ready.empty()) return;
  pendingLoads_.erase(std::remove_if(pendingLoads_.begin(), pendingLoads_.end(),
                                     [frame](const auto& l) { return frame >= l->dueFrame_; }),
                      pendingLoads_.end());
  for (auto& l : ready) {
    loadScene(l->buildIndex_);
    l->done_ = true;
  }
}

// ---------------------------------------------------------------------------------------------
// Systems

void World::addSystem(std::type_index type, std::unique_ptr<System> system) {
  System* raw = system.get();
  ownedSystems_.push_back(std::move(system));
  systemsByType_[type] = raw;
  systems_.push_back(raw);
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const System* a, const System* b) { return a->order() < b->order(); });
}

// ---------------------------------------------------------------------------------------------
// The frame: FrameContract.h, step by step.

template <class Fn>
void World::forEachLiveBehaviour(Fn&& fn) {
  // Behaviours added during the walk are appended and wait for the next walk.
  const std::size_t n = behaviours_.size();
  const WalkCount walk(behaviourWalks_);
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && b->started_) fn(*b);
  }
}

void World::runFrame(float realDt) {
  // A handler or routine that throws ends the frame early; the world is then back between
  // frames, so that destruction and scene loads asked for afterwards act at once.
  struct BetweenFrames {
    World& w;
    ~BetweenFrames() {
      w.phase_ = Phase::Idle;
      w.time_.inFixedStep_ = false;
    }
  } betweenFrames{*this};
  if (!(realDt >= 0) || std::isinf(realDt)) realDt = 0;  // NaN or negative clocks count as nothing
  // 0. Time.
  ++time_.frameCount_;
  time_.frameTimeScale_ = time_.timeScale_;
  const float scaledDt = std::min(realDt, time_.maximumDeltaTime_) * time_.timeScale_;
  time_.unscaledDeltaTime_ = realDt;
  time_.deltaTime_ = scaledDt;
  time_.realtime_ += realDt;
  const double frameStartTime = time_.time_;
  time_.time_ += scaledDt;

  // 1. Physics loop.
  phase_ = Phase::Fixed;
  time_.accumulator_ += scaledDt;
  const double step = time_.fixedDeltaTime_;
  int steps = 0;
  // A hair of tolerance so that a frame of exactly one step in float runs that step.
  while (time_.accumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    time_.inFixedStep_ = true;
    time_.fixedTime_ = std::min(time_.fixedTime_ + step, std::max(time_.time_, frameStartTime));
    forEachLiveBehaviour([](Behaviour& b) { b.fixedUpdate(); });
    for (System* s : systemsSnapshot()) s->onFixedStep(*this, time_.fixedDeltaTime_);
    time_.inFixedStep_ = false;
    time_.accumulator_ -= step;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) time_.accumulator_ = 0;  // don't spiral
  if (time_.accumulator_ < 0) time_.accumulator_ = 0;

  // 2. Input.
  phase_ = Phase::Input;
  input_.beginFrame();
  runFrameActions(FramePoint::Input);
  for (System* s : systemsSnapshot()) s->onInput(*this);

  // 3. Start.
  phase_ = Phase::Start;
  runStarts();

  // 4. Update.
  phase_ = Phase::Update;
  runFrameActions(FramePoint::Update);
  forEachLiveBehaviour([](Behaviour& b) { b.update(); });
  for (System* s : systemsSnapshot()) s->onUpdate(*this);

  // 5. Routines.
  phase_ = Phase::Routines;
  runFrameActions(FramePoint::Routines);
  resumeRoutines(false);

  // 6. Late update.
  phase_ = Phase::Late;
  runFrameActions(FramePoint::Late);
  forEachLiveBehaviour([](Behaviour& b) { b.lateUpdate(); });
  for (System* s : systemsSnapshot()) s->onLateUpdate(*this);

  // 7. Draw.
  phase_ = Phase::Draw;
  for (System* s : systemsSnapshot()) s->onDraw(*this);

  // 8. End of frame.
  phase_ = Phase::EndOfFrame;
  runFrameActions(FramePoint::EndOfFrame);
  resumeRoutines(true);
  for (System* s : systemsSnapshot()) s->onEndOfFrame(*this);

  // 9. Destruction and scene loads.
  phase_ = Phase::Destroy;
  flushDestroyed();
  compactRoutines();
  completeSceneLoads();
  phase_ = Phase::Idle;
}

World::FramePoint World::framePoint() const {
  switch (phase_) {
    case Phase::Idle:
      return FramePoint::BetweenFrames;
    case Phase::Fixed:
      return FramePoint::Physics;
    case Phase::Input:
      return FramePoint::Input;
    case Phase::Start:
      return FramePoint::Start;
    case Phase::Update:
      return FramePoint::Update;
    case Phase::Routines:
      return FramePoint::Routines;
    case Phase::Late:
      return FramePoint::Late;
    case Phase::Draw:
      return FramePoint::Draw;
    case Phase::EndOfFrame:
      return FramePoint::EndOfFrame;
    case Phase::Destroy:
      return FramePoint::Destruction;
  }
  return FramePoint::BetweenFrames;
}

void World::atNextFrame(FramePoint point, std::function<void()> action) {
  switch (point) {
    case FramePoint::BetweenFrames:
    case FramePoint::Physics:
    case FramePoint::Destruction:
      point = FramePoint::Input;
      break;
    case FramePoint::Start:
      point = FramePoint::Update;
      break;
    case FramePoint::Draw:
      point = FramePoint::EndOfFrame;
      break;
    default:
      break;
  }
  nextFrameActions_.emplace_back(point, std::move(action));
}

void World::runFrameActions(FramePoint point) {
  if (nextFrameActions_.empty()) return;
  std::vector<std::function<void()>> due;
  auto it = nextFrameActions_.begin();
  while (it != nextFrameActions_.end()) {
    if (it->first == point) {
      due.push_back(std::move(it->second));
      it = nextFrameActions_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& action : due) action();
}

void World::runStarts() {
  const std::size_t n = behaviours_.size();
  const WalkCount walk(behaviourWalks_);
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->live_ || b->startFrame_ > time_.frameCount_) continue;
    b->started_ = true;
    b->start();
  }
}

void World::compactBehaviours() {
  if (behaviourWalks_ > 0) return;  // indices of the walk in progress must stay put
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                    behaviours_.end());
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineId World::startRoutine(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.isDestroyed()) {
    // Like a routine on an inactive object: it never runs.
    h.destroy();
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->handle = h;
  entry->owner = &owner;
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  const RoutineId id = e.id;
  resumeEntry(e);
  return id;
}

void World::resumeEntry(RoutineEntry& e) {
  e.running = true;
  ++routineDepth_;
  e.handle.promise().wait = RoutineWait{};
  e.handle.resume();
  --routineDepth_;
  e.running = false;
  std::exception_ptr error = e.handle.promise().error;
  if (e.finished || e.handle.done()) {
    e.finished = true;
    e.handle.destroy();
    e.handle = {};
  } else {
    const RoutineWait& w = e.handle.promise().wait;
    e.suspendFrame = time_.frameCount_;
    e.suspendedAtEnd = phase_ == Phase::EndOfFrame;
    e.due = w.kind == WaitKind::ScaledSeconds ? time_.time() + w.seconds
            : w.kind == WaitKind::RealSeconds ? time_.realtime_ + w.seconds
                                              : 0.0;
    if (w.kind == WaitKind::None) {
      // co_await on something that is not a routine wait: treat as next frame.
      e.handle.promise().wait.kind = WaitKind::NextFrame;
    }
  }
  if (error) std::rethrow_exception(error);
}

bool World::routineReady(const RoutineEntry& e, bool endOfFrame) const {
  const RoutineWait& w = e.handle.promise().wait;
  const bool laterFrame = time_.frameCount_ > e.suspendFrame;
  if (w.kind == WaitKind::EndOfFrame) return endOfFrame && (laterFrame || !e.suspendedAtEnd);
  if (endOfFrame || !laterFrame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::ScaledSeconds:
      return time_.time_ >= e.due;
    case WaitKind::RealSeconds:
      return time_.realtime_ >= e.due;
    case WaitKind::Condition:
      return !w.condition || w.condition();
    default:
      return true;
  }
}

void World::resumeRoutines(bool endOfFrame) {
  // Routines started during this pass wait for the next one.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.finished || !e.handle || e.running) continue;
    if (routineReady(e, endOfFrame)) resumeEntry(e);
  }
}

void World::stopRoutine(Behaviour& owner, RoutineId id) {
  for (auto& e : routines_) {
    if (e->id != id || e->owner != &owner || e->finished) continue;
    e->finished = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void World::stopAllRoutines(Behaviour& owner) {
  for (auto& e : routines_) {
    if (e->owner != &owner || e->finished) continue;
    e->finished = true;
    // A routine that stops itself is freed once it next suspends (see resumeEntry).
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void World::compactRoutines() {
  if (routineDepth_ > 0) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<RoutineEntry>& e) {
                                   return e->finished && !e->running;
                                 }),
                  routines_.end());
}

std::size_t World::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(),
                    [](const std::unique_ptr<RoutineEntry>& e) { return !e->finished; }));
}

}  // namespace engine
