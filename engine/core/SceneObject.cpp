/*
 * Turns changes of activation and newly added components into the awake, enable and disable calls
 * that the World makes. Both attach() and refreshActivation() end in reconcile(), which compares
 * the state a component should be in with its awoken_ and live_ flags and asks for just the
 * missing call. While the World is building, reconcile() does nothing; the walk of
 * refreshActivation() after the build catches up.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, bool isTemplate)
    : world_(&world), name_(std::move(name)), isTemplate_(isTemplate), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_.children()) c->gameObject().setLayerRecursively(layer);
}

SceneObject* SceneObject::parentObject() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->gameObject() : nullptr;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivation();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before reconcile(), whose handlers may already ask the component for its object.
  c.object_ = this;
  components_.push_back(std::move(component));
  world_->registerComponent(c);
  reconcile(c);
}

void SceneObject::reconcile(Component& c) {
  if (world_->building() || c.destroyPending_) return;
  if (activeInHierarchy_ && !c.awoken_) world_->componentAwake(c);
  // awake() may have changed things; read the state afresh.
  const bool shouldBeLive = activeInHierarchy_ && c.enabled_ && !c.destroyPending_ && c.awoken_;
  if (shouldBeLive && !c.live_)
    world_->componentEnable(c);
  else if (!shouldBeLive && c.live_)
    world_->componentDisable(c);
}

void SceneObject::refreshActivation() {
  const SceneObject* parent = parentObject();
  const bool nowActive =
      !isTemplate_ && activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  const bool changed = nowActive != activeInHierarchy_;
  activeInHierarchy_ = nowActive;
  // Runs before the components are reconciled, so a behaviour's routines are stopped by the time
  // its onDisable() is called.
  if (changed && !nowActive) world_->objectDeactivated(*this);
  // Index loops: handlers may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) reconcile(*components_[i]);
  // Children are visited even when nothing changed here, as components added during a build still
  // wait for their handlers.
  for (std::size_t i = 0; i < transform_.children().size(); ++i)
    transform_.children()[i]->gameObject().refreshActivation();
}

}  // namespace engine
