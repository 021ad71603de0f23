#pragma once
// Rides a recorded run again in a fresh headless game and reports how it ends: the check that a
// stored winning run still wins after a change to the bike or a level, and the core of the level
// search. Saves nothing.
#include <iosfwd>
#include <string>

#include "replay/RunPlayer.h"

namespace content {

// Re-simulates the run to its last frame. False with a reason when the game could not ride it.
bool resimulateRun(const replay::RunRecord& run, replay::RunResult& result, std::string& error);

// `--verify FILE`: prints the outcome as one JSON line; exit status 0 when the run reaches the
// finish, 1 when it does not, 2 when the file or the game refuses it.
int verifyRunFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace content
