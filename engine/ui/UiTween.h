#pragma once
// Base of the UI's tween components (ScaleTween, PositionTween): plays its object from `from` to
// `to` over `duration` seconds with an ease curve, forward, whenever the component is enabled.
//
//  - Starting from its beginning, it first waits `startDelay` seconds, leaving the object where
//    it is, then moves; enabled again part-way, it carries on from where it stood.
//  - At the end it applies the end value, disables itself and runs onFinished. Enabling a
//    finished tween does nothing more until resetToBeginning() rewinds it (the object jumps to
//    `from`, the delay is armed again).
//  - It runs on real time unless ignoreTimeScale is false, so menu animations also play while the
//    game is paused; with ignoreTimeScale false it freezes at time scale 0.
//  - Enabled during a frame, it takes its first step in the next frame.
//
// The UiSystem steps enabled tweens in the update phase. Configuration is copied; progress is not.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

class UiTween : public Component {
 public:
  // Rewinds to the beginning and shows the start value; a running tween replays with its delay.
  void resetToBeginning();
  // Enables the tween (plays forward from where it stands).
  void play() { setEnabled(true); }
  // Linear progress 0..1.
  float factor() const { return factor_; }
  bool isFinished() const { return factor_ >= 1.0f; }

  float duration = 1.0f;
  float startDelay = 0.0f;
  Ease curve = Ease::Linear;
  bool ignoreTimeScale = true;
  std::function<void()> onFinished;

  // --- called by the UiSystem ---
  void step(float realDt, float scaledDt, int64_t frame);

 protected:
  UiTween() = default;
  UiTween(const UiTween& other);
  // Puts the object at the eased progress (unclamped: back curves overshoot).
  virtual void sample(float eased) = 0;

  void onEnable() override;
  void onDisable() override;

 private:
  float factor_ = 0.0f;
  float delayLeft_ = 0.0f;
  int64_t enabledFrame_ = 0;
};

}  // namespace engine
