#pragma once
// The game's clocks. Owned by the World; behaviours read them through world().time().
#include <cstdint>

#include "engine/core/FrameContract.h"

namespace engine {

class Time {
 public:
  // Scaled seconds of this frame; inside the physics loop, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0001f ? seconds : 0.0001f; }
  float timeScale() const { return timeScale_; }
  // The scale this frame runs at: the one set when it began (a change made during the frame
  // takes effect in the next).
  float frameTimeScale() const { return frameTimeScale_; }
  // Negative and NaN scales count as 0 (paused); an endless scale is held at 100.
  void setTimeScale(float scale) { timeScale_ = scale >= 0 ? (scale < 100 ? scale : 100) : 0; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  // Scaled clock (inside the physics loop: the time of the fixed step being run).
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  // Real clock since the world began.
  double realtime() const { return realtime_; }
  int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class World;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = kDefaultFixedStep;
  float timeScale_ = 1;
  float frameTimeScale_ = 1;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  double time_ = 0;
  double fixedTime_ = 0;
  double realtime_ = 0;
  double accumulator_ = 0;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};
}  // namespace engine
