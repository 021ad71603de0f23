#include "engine/ui/UiTween.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// Frame times summed in float drift a hair off: a 0.2 s tween stepped ten times by 0.02 s ends on
// the tenth step, not the eleventh.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

UiTween::UiTween(const UiTween& other)
    : Component(other),
      duration(other.duration),
      startDelay(other.startDelay),
      curve(other.curve),
      ignoreTimeScale(other.ignoreTimeScale),
      onFinished(other.onFinished) {}

void UiTween::resetToBeginning() {
  factor_ = 0.0f;
  delayLeft_ = startDelay;
  sample(easeValue(curve, 0.0f));
}

void UiTween::onEnable() {
  enabledFrame_ = world().time().frameCount();
  if (factor_ <= 0.0f) delayLeft_ = startDelay;
  world().system<UiSystem>().addTween(*this);
}

void UiTween::onDisable() {
  if (auto* ui = world().findSystem<UiSystem>()) ui->removeTween(*this);
}

void UiTween::step(float realDt, float scaledDt, int64_t frame) {
  if (!isActiveAndEnabled() || frame <= enabledFrame_) return;
  float dt = ignoreTimeScale ? realDt : scaledDt;
  if (delayLeft_ > 0.0f) {
    if (dt + kTimeSlack < delayLeft_) {
      delayLeft_ -= dt;
      return;
    }
    dt = std::max(0.0f, dt - delayLeft_);
    delayLeft_ = 0.0f;
  }
  factor_ = duration > 0.0f ? factor_ + dt / duration : 1.0f;
  if (factor_ < 1.0f - kTimeSlack) {
    sample(easeValue(curve, factor_));
    return;
  }
  factor_ = 1.0f;
  sample(easeValue(curve, 1.0f));
  setEnabled(false);
  if (onFinished) {
    auto finished = onFinished;  // the handler may replace itself
    finished();
  }
}

}  // namespace engine
