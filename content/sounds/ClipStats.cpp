/*
 * Measures a clip's level, offset and sample-to-sample steps in one pass, and formats the main
 * figures as text. An empty clip returns early, before the divisions by n.
 */
#include "content/sounds/ClipStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioClip.h"

namespace content::sounds {

ClipStats ClipStats::of(const engine::AudioClip& clip) {
  ClipStats s;
  const auto& x = clip.samples();
  if (x.empty()) return s;
  double sum = 0, squares = 0, steps = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    s.peak = std::max(s.peak, std::fabs(x[i]));
    sum += x[i];
    squares += static_cast<double>(x[i]) * x[i];
    if (i > 0) {
      const float step = std::fabs(x[i] - x[i - 1]);
      s.maxStep = std::max(s.maxStep, step);
      steps += static_cast<double>(step) * step;
    }
  }
  const auto n = static_cast<double>(x.size());
  s.rms = std::sqrt(squares / n);
  s.dc = sum / n;
  // n samples have n - 1 steps; a single sample would divide by zero.
  s.stepRms = x.size() > 1 ? std::sqrt(steps / (n - 1)) : 0;
  s.first = std::fabs(x.front());
  s.last = std::fabs(x.back());
  // The step a loop makes from end to start: 0.1 and -0.1 give 0.2. Compare it with stepRms.
  s.seamJump = std::fabs(x.front() - x.back());
  return s;
}

std::string ClipStats::describe() const {
  char line[160];
  std::snprintf(line, sizeof line,
                "peak %6.2f dBFS, rms %6.2f dBFS, dc %+.5f, seam %.4f (typical step %.4f)",
                toDb(peak), toDb(rms), dc, seamJump, stepRms);
  return line;
}

}  // namespace content::sounds
