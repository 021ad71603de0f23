#pragma once
// Base of everything attached to a scene object: the game's behaviours and the runtime's own
// components (colliders, renderers, audio sources, widgets). The object owns its components.
// Lifecycle and timing: see FrameContract.h.
#include <memory>

namespace engine {

class CloneMap;
class SceneObject;
class Transform;
class World;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Active in the hierarchy, enabled, and not destroyed: the state in which onEnable has run.
  bool isActiveAndEnabled() const { return live_; }
  bool isDestroyed() const { return destroyPending_; }
  // Shared with Ref<T>: expires when the component is freed.
  const std::shared_ptr<int>& lifeToken() const { return token_; }

  // A copy of the component's configuration (fields), without runtime state. Use
  // ENGINE_CLONEABLE(Type) in the class body.
  virtual std::unique_ptr<Component> clone() const = 0;
  // After a copy from a template: point references into the template at the copy's counterparts.
  virtual void remapReferences(const CloneMap&) {}

 protected:
  Component() = default;
  // Copies configuration only; the copy is not attached and has not run any handler.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool destroyPending_ = false;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace engine

#define ENGINE_CLONEABLE(Type)                                  \
  std::unique_ptr<::engine::Component> clone() const override { \
    return std::make_unique<Type>(*this);                       \
  }
