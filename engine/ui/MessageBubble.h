#pragma once
// A short message that rises from its start position and fades out by itself, then hides its
// object ("The video is not ready!", a reward notice). show() activates the object, puts the
// text on the first Label at or below it and restarts the rise. It runs on real time, so it also
// plays while the game is paused. The object needs a UiRect (added when missing): its alpha does
// the fade. Configuration is copied; the running message is not.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class MessageBubble : public Component {
 public:
  MessageBubble() = default;
  MessageBubble(const MessageBubble& other);
  ENGINE_CLONEABLE(MessageBubble)

  void show(std::string text);
  bool isShowing() const { return showing_; }
  const std::string& text() const { return text_; }

  // Local position at which a message appears, and how far it rises, in UI units.
  glm::vec2 startPosition{0.0f, -140.0f};
  float riseDistance = 120.0f;
  // Seconds from appearing to gone, and the share of them spent fully opaque before the fade.
  float duration = 2.2f;
  float holdFraction = 0.45f;

  // --- called by the UiSystem ---
  void step(float realDt, int64_t frame);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void apply();

  std::string text_;
  float elapsed_ = 0.0f;
  int64_t shownFrame_ = 0;
  bool showing_ = false;
};

}  // namespace engine
