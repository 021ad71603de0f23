#pragma once
// Timed routines: C++20 coroutines owned by a behaviour and resumed by the World's frame loop.
//
//   engine::Routine Flash() {
//     co_await engine::waitSeconds(0.5f);   // scaled game time; frozen while paused
//     co_await engine::nextFrame();
//     co_await engine::endOfFrame();
//     co_await engine::waitRealSeconds(1);  // real time; runs while paused
//     co_await engine::waitUntil([&] { return ready; });
//   }
//   startRoutine(Flash());
//
// Starting one runs it at once up to its first wait. Every wait lasts at least until the next
// frame (end-of-frame waits until the end of the current one). A member-function routine keeps a
// pointer to its behaviour, which is safe: the routine never outlives it. Do not make routines of
// lambdas that capture by reference.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter nextFrame() {
  return {{WaitKind::NextFrame, 0, {}}};
}
inline RoutineAwaiter endOfFrame() {
  return {{WaitKind::EndOfFrame, 0, {}}};
}
inline RoutineAwaiter waitSeconds(double scaledSeconds) {
  return {{WaitKind::ScaledSeconds, scaledSeconds, {}}};
}
inline RoutineAwaiter waitRealSeconds(double realSeconds) {
  return {{WaitKind::RealSeconds, realSeconds, {}}};
}
inline RoutineAwaiter waitUntil(std::function<bool()> condition) {
  return {{WaitKind::Condition, 0, std::move(condition)}};
}

using RoutineId = uint64_t;

}  // namespace engine
