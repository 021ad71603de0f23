#pragma once
// One recorded run: what the game read while it was ridden, frame by frame, so that the headless
// game can ride it again step for step. A run holds its level, rider, random seed and, once it
// ends, how it ended; its frames hold the frame time and the driving inputs (the four buttons,
// the two axes and the two joystick buttons). Plain data, no behaviour: the recorder fills it,
// the replayer and the ghost read it, RunFile turns it into text and back.
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// The driving inputs of one frame, as the bike reads them.
struct RunInput {
  static constexpr uint8_t kAccelerate = 1 << 0;
  static constexpr uint8_t kBrake = 1 << 1;
  static constexpr uint8_t kFlipBack = 1 << 2;
  static constexpr uint8_t kFlipFront = 1 << 3;
  // The gamepad's brake and throttle (whatever the player bound them to; joystick 1 buttons 1
  // and 2 at first, hence the names).
  static constexpr uint8_t kJoystick1 = 1 << 4;
  static constexpr uint8_t kJoystick2 = 1 << 5;
  static constexpr uint8_t kAllButtons = 0x3f;

  uint8_t buttons = 0;
  float vertical = 0.0f;
  float horizontal = 0.0f;

  bool has(uint8_t button) const { return (buttons & button) != 0; }
  friend bool operator==(const RunInput&, const RunInput&) = default;
};

struct RunFrame {
  float deltaTime = 0.0f;  // real seconds, as the frame loop was given them
  float timeScale = 1.0f;  // the game's time scale through the frame
  RunInput input;
  friend bool operator==(const RunFrame&, const RunFrame&) = default;
};

enum class RunOutcome { Unfinished, Finished, Crashed };

// Where in its first frame the run's level was set up: by a button (input), by a behaviour, or
// by a routine behind the door wipe. The replay sets the level up at the same point.
enum class RunStartPoint { Input, Update, Routines, Late, EndOfFrame };

struct RunRecord {
  static constexpr int kFormatVersion = 2;
  // Version 1 kept no phase of the moving parts: they started their cycles at the run's start.
  static constexpr int kOldestFormatVersion = 1;
  static constexpr int kLevelCount = 20;
  static constexpr int kRiderCount = 3;

  int level = 0;  // 0 to 19
  int rider = 0;  // 0 to 2
  uint64_t seed = 0;
  RunOutcome outcome = RunOutcome::Unfinished;
  RunStartPoint startPoint = RunStartPoint::Input;
  float finishTime = 0.0f;  // the level clock at the finish, seconds
  int money = 0;            // the run's money at its end
  int stars = 0;            // rating 0 to 3 at the finish
  // Where the level's moving parts stood when the run started: the clock the lifts and crates
  // follow (game::PropClock), and the angle of each turning part placed, in scene order (a part
  // beyond the list stood at 0). A record of version 1 reads as clock 0 and no angles.
  double propClock = 0.0;
  std::vector<float> propTurns;
  // From the frame in which the level was set up to the end of the run.
  std::vector<RunFrame> frames;

  // A level's time limit: the most game time a run may cover. Far beyond any real ride (the
  // stored winning runs take under a minute), and small enough that riding a run again, or
  // seeking in it, ends in seconds whatever a crafted file asks for.
  static constexpr double kMaxGameSeconds = 60.0 * 60.0;

  // Total game time the frames cover.
  double duration() const;
  // The game time one frame covers, as the game's clock advances it: its frame time, cut to the
  // longest frame the clock takes, times its time scale.
  static double gameSeconds(const RunFrame& frame);
  friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// True when `candidate` should replace `best` as the level's best run: only finished runs
// count; a faster finish wins, then more stars at the same time.
bool isBetterRun(const RunRecord& candidate, const RunRecord* best);

}  // namespace replay
