#pragma once
// The bike's single-cylinder motor, synthesized: each firing is a soft pressure pulse that rings
// through two exhaust resonances and a low-pass whose opening follows the throttle, over a
// fundamental that keeps the sound round at low revs. A curve of firing rate, level and
// brightness over time gives the idle and drive loops and the start and wind-down in one voice,
// so that they belong together. Stateless.
#include <cstdint>
#include <vector>

#include "content/sounds/Signal.h"

namespace content::sounds {

class MotorSynth {
 public:
  struct Point {
    double time = 0;           // seconds
    double firing = 25;        // firings per second
    double level = 1;          // loudness of the firings, 0..1
    double brightness = 1500;  // Hz: how open the exhaust sounds
  };
  // Renders seconds of motor; the curve is followed linearly between its points and held
  // beyond them.
  static Signal render(const std::vector<Point>& curve, double seconds, uint32_t seed);
  // A seamless loop of loopSeconds at a steady state (the curve's first point, with a slow
  // periodic wobble of wobble × the firing rate, as a real motor never holds perfectly still).
  static Signal renderLoop(const Point& state, double loopSeconds, double wobble, uint32_t seed);
};

}  // namespace content::sounds
