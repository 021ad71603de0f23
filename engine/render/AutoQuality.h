#pragma once
// The "auto" drawing quality: it starts at the level the driver's name suggests, then follows
// the frames' measured cost during the first seconds. A frame that takes under a quarter of a
// 60 Hz frame climbs one level (the next costs two to four times as much), one over 85 % of it
// steps one down and the level it left becomes the ceiling, so the choice cannot flap between
// two levels; it settles after a few steps at most. Plain logic: the Renderer feeds it.
#include <vector>

#include "engine/render/RenderQuality.h"

namespace engine {

class AutoQuality {
 public:
  static constexpr int kSkippedFrames = 20;  // uploads and shader builds make these slow
  static constexpr int kMeasuredFrames = 45;
  static constexpr double kBudgetMs = 1000.0 / 60.0;
  static constexpr double kClimbBelow = 0.25;
  static constexpr double kDropAbove = 0.85;
  static constexpr int kMostChanges = 3;

  // Starts measuring at this level (Low, Medium or High).
  void start(RenderQuality level);
  // The time one drawn frame took, the driver's work included; returns the level to draw at
  // from now on.
  RenderQuality addFrame(double milliseconds);
  // Still measuring (the Renderer waits for the driver's work only then).
  bool measuring() const { return !settled_; }
  RenderQuality level() const { return level_; }

 private:
  void restart();

  RenderQuality level_ = RenderQuality::Low;
  RenderQuality ceiling_ = RenderQuality::High;
  std::vector<double> samples_;
  int skipped_ = 0;
  int changes_ = 0;
  bool settled_ = true;
};

}  // namespace engine
