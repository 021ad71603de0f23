#pragma once
// The checks a submission passes before it is queued: a player name of 1 to 20 printable
// characters and a run file the game's reader accepts, that claims a finished run. The run is
// kept in its canonical form (written again from what was read), so an identical run sent with
// different spacing is still a duplicate. Stateless.
#include <optional>
#include <string>
#include <string_view>

#include "replay/RunRecord.h"
#include "server/Store.h"

namespace server {

constexpr size_t kMaxNameLength = 20;

// Nothing when the name is acceptable, else why not.
std::optional<std::string> nameProblem(std::string_view name);

// The submission to queue, or nothing with a one-line reason in `error`.
std::optional<NewSubmission> checkSubmission(std::string_view name, std::string_view runText,
                                             std::string& error);

// SHA-256 of the bytes, in lower-case hex.
std::string sha256Hex(std::string_view bytes);

// Compares what riding the run again measured with what the run claims: a run is accepted only
// when it reaches the finish with exactly the recorded time and stars.
Measurement judge(const replay::RunRecord& claimed, bool finished, float time, int stars,
                  int money);

}  // namespace server
