/*
 * Runs a message from show() until it expires: show() resets the clock, places the object and
 * registers with the UiSystem, whose onUpdate() calls step() until the duration has passed.
 * apply() turns the elapsed time into height and opacity.
 */
#include "engine/ui/MessageBubble.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

MessageBubble::MessageBubble(const MessageBubble& other)
    : Component(other),
      startPosition(other.startPosition),
      riseDistance(other.riseDistance),
      duration(other.duration),
      holdFraction(other.holdFraction) {}

void MessageBubble::show(std::string text) {
  text_ = std::move(text);
  if (Label* label = gameObject().getComponentInChildren<Label>(true)) label->text = text_;
  elapsed_ = 0.0f;
  shownFrame_ = world().time().frameCount();
  showing_ = true;
  if (!gameObject().getComponent<UiRect>()) gameObject().addComponent<UiRect>();
  // Placed before activation, so that the object never appears where an earlier message ended.
  apply();
  gameObject().setActive(true);
  // Covers an object that was active already; addBubble() ignores a bubble that onEnable() has
  // just added.
  if (isActiveAndEnabled()) world().system<UiSystem>().addBubble(*this);
}

void MessageBubble::onEnable() {
  if (showing_) world().system<UiSystem>().addBubble(*this);
}

void MessageBubble::onDisable() {
  // Hidden from outside: the message is over.
  showing_ = false;
  if (auto* ui = world().findSystem<UiSystem>()) ui->removeBubble(*this);
}

void MessageBubble::apply() {
  const float span = std::max(duration, 0.001f);
  const float t = std::clamp(elapsed_ / span, 0.0f, 1.0f);
  const float rise = easeValue(Ease::OutCubic, t) * riseDistance;
  const glm::vec3 old = transform().localPosition();
  transform().setLocalPosition({startPosition.x, startPosition.y + rise, old.z});
  float alpha = 1.0f;
  // With the defaults, t = 0.725 is halfway through the fade: 1 - 0.275 / 0.55 = 0.5.
  if (t > holdFraction) alpha = 1.0f - (t - holdFraction) / std::max(1.0f - holdFraction, 0.001f);
  if (UiRect* rect = gameObject().getComponent<UiRect>())
    rect->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void MessageBubble::step(float realDt, int64_t frame) {
  // The frame of show() itself adds no time, so a long frame cannot eat into the message.
  if (!showing_ || frame <= shownFrame_) return;
  elapsed_ += realDt;
  apply();
  if (elapsed_ >= duration) {
    showing_ = false;
    gameObject().setActive(false);
  }
}

}  // namespace engine
