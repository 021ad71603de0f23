#pragma once
// What the level-complete screen showed when the player chose to watch its run: every label's
// text and which of its parts were shown, the star rating and the run itself. Watching rebuilds
// the game scene; Back then puts this picture up again, so the screen reads exactly as it did
// (this run's time, money, "NEW BEST", the submit line) without scoring the run a second time.
#include <optional>
#include <string>
#include <vector>

#include "replay/RunRecord.h"

namespace engine {
class World;
}

namespace content {

class LevelCompletePicture {
 public:
  // The picture of the screen now up, or nothing when the level-complete screen is not showing.
  static std::optional<LevelCompletePicture> take(engine::World& world);
  // Sets the level up again behind its level-complete screen and shows the picture on it. False
  // (and the game stays on the screen it is on) when the scene holds no such screen or it is
  // built differently from the one the picture was taken of.
  bool restore(engine::World& world) const;

  struct Part {
    std::string name;
    bool active = true;
    std::optional<std::string> text;
  };

 private:
  std::vector<Part> parts_;  // the screen's objects, depth first
  int level_ = 0;
  int stars_ = 0;
  replay::RunRecord run_;
};

}  // namespace content
