#pragma once
// Maps the objects and components of a template's hierarchy to their copies. A component's
// remapReferences() passes each of its reference fields through remap(): references that point
// inside the template now point at the copy's counterparts, all others stay as they were.
#include <array>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

class CloneMap {
 public:
  void addObject(const SceneObject* from, SceneObject* to);
  void addComponent(const Component* from, Component* to) { components_[from] = to; }

  SceneObject* mapObject(SceneObject* from) const {
    auto it = objects_.find(from);
    return it == objects_.end() ? from : it->second;
  }
  Component* mapComponent(Component* from) const {
    auto it = components_.find(from);
    return it == components_.end() ? from : it->second;
  }
  Transform* mapTransform(Transform* from) const;

  void remap(SceneObject*& p) const { p = mapObject(p); }
  void remap(Transform*& p) const { p = mapTransform(p); }
  template <class T>
  requires std::is_base_of_v<Component, T>
  void remap(T*& p) const {
    if (p) p = static_cast<T*>(mapComponent(p));
  }
  template <class T>
  void remap(Ref<T>& r) const {
    // An empty reference, or one whose target has been freed, stays as it is: the freed target
    // must not be read, and its address may belong to something else by now.
    T* p = r.get();
    if (!p) return;
    remap(p);
    r.reset(p);
  }
  template <class T>
  void remap(std::vector<T>& list) const {
    for (auto& p : list) remap(p);
  }
  template <class T, std::size_t N>
  void remap(std::array<T, N>& list) const {
    for (auto& p : list) remap(p);
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
  // Looked up by address alone, so that a stale pointer to a freed object is passed through
  // without being read.
  std::unordered_map<const Transform*, Transform*> transforms_;
};

}  // namespace engine
