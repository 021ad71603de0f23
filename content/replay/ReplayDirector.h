#pragma once
// Watching a recorded run in the window: the game scene rides the run again frame by frame
// while the player holds the controls of a video: pause, speed from a quarter to four times,
// seek with the scrub bar or the arrow keys (the run is ridden again from its start, without
// drawing, up to the chosen moment), restart and back. With --benchmark it plays the run once
// as fast as the machine allows and keeps the figures.
//
// It sits between the window's frames (ApplicationOptions::frameClock): each call gives the
// time of the next recorded frame, or nothing while paused or ahead of real time. Owns the
// replay's state; the World owns the overlay objects it builds on the game's canvas.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "content/replay/LevelCompletePicture.h"
#include "engine/input/Keys.h"
#include "engine/store/KeyValueStore.h"
#include "replay/RunPlayer.h"

namespace engine {
class Label;
class Slider;
class World;
}  // namespace engine

namespace content {

// A run asked for by a control of the game ("Watch replay"); the window's director picks it up
// between frames. Without a window nothing listens and the request is dropped.
void requestReplay(const replay::RunRecord& run);
// Whether a window's director listens (false headless).
bool replaysAvailable();

class ReplayDirector {
 public:
  // Plays `run` from the start of the program; Back quits.
  ReplayDirector(replay::RunRecord run, bool benchmark);
  // Waits for a run asked for by the game; Back returns to the game's first screen.
  ReplayDirector();
  ~ReplayDirector();

  std::optional<float> clock(engine::World& world, float measured);

  struct Figures {
    long frames = 0;
    double seconds = 0.0;
  };
  const Figures& figures() const { return figures_; }
  bool finishedPlaying() const { return ended_; }
  // A seek is under way (it rides on a slice a window frame).
  bool seeking() const { return seekTarget_.has_value(); }

  static constexpr float kMinSpeed = 0.25f;
  static constexpr float kMaxSpeed = 4.0f;

 private:
  bool start(engine::World& world);
  void buildOverlay(engine::World& world);
  void updateOverlay(engine::World& world);
  void handleKeys(engine::World& world);
  // Starts a seek to `frame`: backwards the game scene is built again and the run ridden from
  // its start. The riding itself goes on in slices (continueSeek), one a window frame, so that
  // the window keeps answering however far the seek goes.
  void seekTo(engine::World& world, size_t frame);
  // Rides on towards the seek's frame for one slice, without drawing; true when it is there.
  bool continueSeek(engine::World& world);
  // Presses of `key` since the last look, each counted once at any speed.
  uint32_t newPresses(const engine::World& world, engine::Key key);
  void forgetPresses(const engine::World& world);
  float runTime(size_t frames) const;

  void stop(engine::World& world);
  void returnToWhereItWasAsked(engine::World& world);
  void holdKeysUntilReleased(engine::World& world);

  replay::RunRecord run_;
  bool benchmark_ = false;
  bool idle_ = false;  // in the game, waiting for a run to show
  bool fromGame_ = false;
  bool resumeSaving_ = true;
  // The progress as it was when the replay was asked for, saved or not: put back at its end.
  engine::KeyValueStore::Snapshot progress_;
  // The level-complete screen the replay was asked from, put up again when it ends.
  std::optional<LevelCompletePicture> cameFrom_;
  bool returnPending_ = false;
  bool holdingKeys_ = false;  // the key that ended the replay is still down
  int releaseFrames_ = 0;
  std::unique_ptr<replay::RunPlayer> player_;
  bool started_ = false;
  bool failed_ = false;
  bool ended_ = false;
  bool paused_ = false;
  float speed_ = 1.0f;
  double budget_ = 0.0;
  std::optional<size_t> seekRequest_;
  std::optional<size_t> seekTarget_;  // a seek under way
  bool backRequest_ = false;
  int pauseRequests_ = 0;
  int speedRequest_ = 0;
  std::array<uint32_t, static_cast<size_t>(engine::Key::Count)> seenPresses_{};
  engine::Label* status_ = nullptr;
  engine::Slider* scrub_ = nullptr;
  Figures figures_;
  std::chrono::steady_clock::time_point benchStart_;
};

}  // namespace content
