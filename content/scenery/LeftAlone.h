#pragma once
// A menu's backdrop comes to rest when nobody touches the game, so that a title screen left on
// draws nothing new and costs next to nothing; the first key, button, touch or mouse move brings
// it back at once. LeftAlone tells how far a backdrop has come to rest; the behaviours below use
// it for the idling rider and the garage's turntable.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Input;
}

namespace content {

class LeftAlone {
 public:
  // Seconds without input before a backdrop starts to settle, and how long it takes to stop.
  static constexpr float kRestAfterSeconds = 8.0f;
  static constexpr float kSettleSeconds = 1.0f;

  // Once a frame, with the frame's input and real (unscaled) time.
  void update(const engine::Input& input, float realDeltaTime);
  // 1 while the player is about, falling to 0 as the backdrop settles.
  float liveliness() const;
  float secondsAlone() const { return alone_; }

 private:
  float alone_ = 0;
};

// Slows the playing clip of the object's Animation (found in its children) to a stop when the
// game is left alone, and plays it at its own speed again on the first input.
class RestingAnimation : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RestingAnimation)

 protected:
  void update() override;

 private:
  LeftAlone alone_;
  std::string clip_;
  float ownSpeed_ = 1;
};

}  // namespace content
