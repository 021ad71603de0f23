#pragma once
// Rides a recorded run again in a game scene: starts the run's level with the run's rider the
// way the level selection does, waits for the level start, then plays the recorded frames one
// by one, each with its frame time and its driving inputs. Works headless (verification, the
// level search, benchmarks) and in the window (watching a replay). Owns nothing in the scene:
// it drives the World it is given, whose game scene must be loaded.
#include <cstddef>
#include <string>

#include "replay/RunRecord.h"

namespace engine {
class World;
}

namespace game {
class CakeFactory;
class TouchZone;
}  // namespace game

namespace replay {

class RunRecorder;

struct RunResult {
  bool finished = false;  // scored at the finish
  bool crashed = false;   // failed for good
  float time = 0.0f;
  int money = 0;
  int stars = 0;
};

class RunPlayer {
 public:
  explicit RunPlayer(engine::World& world) : world_(world) {}
  // Gives the game back the how-to-ride page if the replay kept it from showing, and the moving
  // parts back to the game's clock.
  ~RunPlayer();
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  // Starts the run's level. False with a one-line reason when the scene is not a game scene or
  // the level never starts.
  bool begin(const RunRecord& run, std::string& error);
  // Plays the next recorded frame; false when none is left.
  bool step();
  // For a frame loop that runs the frame itself (the window): readies the next recorded frame's
  // inputs and time scale and returns its frame time. Only when frame() < frameCount().
  float prepareNextFrame();
  size_t frame() const { return next_; }
  size_t frameCount() const { return run_.frames.size(); }
  const RunRecord& run() const { return run_; }
  // How the run stands now (after its last frame: how it ended).
  RunResult result() const;

 private:
  void apply(const RunInput& input);

  engine::World& world_;
  RunRecord run_;
  size_t next_ = 0;
  game::TouchZone* touchZone_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  RunRecorder* recorder_ = nullptr;
  // The how-to-ride page never covers a replay; the player still gets it on his own first ride.
  bool instructionsWereDisplayed_ = false;
  bool holdingInstructions_ = false;
  bool shiftedPropClock_ = false;
};

}  // namespace replay
