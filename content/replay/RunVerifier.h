#pragma once
// Rides a recorded run again in a fresh headless game and reports how it ends: the check that a
// stored winning run still wins after a change to the bike or a level, and the core of the level
// search. Saves nothing, but for the ghost file it is asked to write.
#include <iosfwd>
#include <string>

#include "replay/GhostTrack.h"
#include "replay/RunPlayer.h"

namespace content {

// Re-simulates the run to its last frame. False with a reason when the game could not ride it.
// With `ghost`, the bike is sampled into it on the way, as the recorder samples a live ride,
// up to the finish; reading the bike's parts changes nothing of the ride.
bool resimulateRun(const replay::RunRecord& run, replay::RunResult& result, std::string& error,
                   replay::GhostTrack* ghost = nullptr);

// `--verify FILE`: prints the outcome as one JSON line; exit status 0 when the run reaches the
// finish, 1 when it does not, 2 when the file or the game refuses it. With `ghostFile` (from
// `--write-ghost`), a run that reaches the finish also leaves its ghost there (status 2 when it
// cannot be written); a run that does not leaves nothing.
int verifyRunFile(const std::string& path, std::ostream& out, std::ostream& err,
                  const std::string& ghostFile = {});

}  // namespace content
