#pragma once
// Turns a downloaded run into a ghost track without touching the live game. The game's
// class-wide state holds one game per process, so the run is ridden again by a second copy of
// the executable, headless and saving nothing:
//
//   throttle-yard --headless --no-save --data-dir SCRATCH --verify RUN --write-ghost GHOST
//
// under limits of processor time and memory and a wall-clock deadline, so that a run crafted to
// spin or allocate costs that copy only. start() and poll() return at once (poll once a frame).
// Not in a page: a page starts no processes. Owns the copy while it runs; destroying a maker
// kills it (a game that crashes leaves it to end by itself, within its processor time).
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace online {

class GhostMaker {
 public:
  struct Limits {
    int cpuSeconds = 30;
    size_t memoryBytes = size_t{3} << 30;  // address space
    std::chrono::seconds wall{120};
  };
  enum class State { Idle, Riding, Made, Failed };

  // The executable started: this one ("/proc/self/exe") unless set (a test names the game's).
  static void setExecutable(std::string path);

  GhostMaker() = default;
  explicit GhostMaker(Limits limits) : limits_(limits) {}
  ~GhostMaker() { cancel(); }
  GhostMaker(const GhostMaker&) = delete;
  GhostMaker& operator=(const GhostMaker&) = delete;

  // Rides `run` (a run file) into `ghost`, in `scratch` (the copy's data folder and its log).
  // False with a reason when the copy could not be started.
  bool start(const std::filesystem::path& run, const std::filesystem::path& ghost,
             const std::filesystem::path& scratch, std::string& error);
  // Made once the ghost file is written; Failed with problem() saying why in one line, in the
  // player's language. Called from the frame, like start().
  State poll();
  State state() const { return state_; }
  const std::string& problem() const { return problem_; }
  // Kills a copy still riding; the maker is Idle again.
  void cancel();

 private:
  void ended(int status);

  Limits limits_;
  State state_ = State::Idle;
  std::string problem_;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point deadline_;
  std::filesystem::path log_;
};

}  // namespace online
