#pragma once
// The text form of a recorded run, as kept in the data folder:
//
//   tyrun 2
//   level 0
//   rider 0
//   seed 1
//   outcome finished
//   time 12.5
//   money 40
//   stars 3
//   start input
//   clock 83.25
//   turns 1 217.5
//   frames 754
//   120 0.016666668 1 01 0 0
//   ...
//   end 9f0c2a61d3b4e587
//
// Each frame line is a run of identical frames: count, frame time, time scale, button bits in
// hex, the "Vertical" and "Horizontal" axes. "clock" and "turns" say where the level's moving
// parts stood at the start (RunRecord::propClock, propTurns); a file of version 1 has neither
// and reads as clock 0 with no turns, which is how those parts started then. Floats are written in
// their shortest exact form, so a run reads back bit for bit. The last line holds a 64-bit FNV-1a
// checksum of every byte before it, so a cut-short or edited file is refused rather than ridden
// differently. Stateless.
#include <string>
#include <string_view>

#include "replay/RunRecord.h"

namespace replay {

struct RunFormat {
  // Largest file and run the reader accepts: far beyond any real run (an hour at 240 frames a
  // second), small enough that a hostile file cannot exhaust memory.
  static constexpr size_t kMaxBytes = 16u << 20;
  static constexpr size_t kMaxFrames = 1u << 20;
  // A game clock of 30 years, and more turning parts than any level places.
  static constexpr double kMaxPropClock = 1e9;
  static constexpr size_t kMaxTurns = 256;

  static std::string write(const RunRecord& run);
  // Reads a whole file; a run covering more game time than RunRecord::kMaxGameSeconds is
  // refused like a damaged one. On refusal returns false with a one-line reason in `error`; `run`
  // is then left as it was.
  static bool read(std::string_view text, RunRecord& run, std::string& error);
};

}  // namespace replay
