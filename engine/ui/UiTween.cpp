#include "engine/ui/UiTween.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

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
    if (dt < delayLeft_) {
      delayLeft_ -= dt;
      return;
    }
    dt -= delayLeft_;
    delayLeft_ = 0.0f;
  }
  factor_ = duration > 0.0f ? factor_ + dt / duration : 1.0f;
  if (factor_ < 1.0f) {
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
