#pragma once
// Ease curves shared by the value tweens (TweenSystem) and the UI's tween components. A curve maps
// the linear progress t in [0, 1] to the eased progress; every curve gives 0 at 0 and 1 at 1, and
// the "back" and "elastic" curves overshoot in between.
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Eased progress for t; t is clamped to [0, 1] first.
float easeValue(Ease curve, float t);
std::string_view easeName(Ease curve);

}  // namespace engine
