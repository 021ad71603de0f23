#pragma once
// A reference to a scene object or component that knows when its target is gone: get() returns
// nullptr once the target has been freed, instead of pointing at freed memory.
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref& operator=(T* target) {
    reset(target);
    return *this;
  }
  void reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? std::weak_ptr<int>(target->lifeToken()) : std::weak_ptr<int>();
  }
  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The raw pointer as stored, alive or not: for remapping copies only.
  T* stored() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<int> token_;
};

}  // namespace engine
