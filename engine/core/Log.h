#pragma once
// One-line messages for the player and the developer, on stderr.
#include <string>
#include <string_view>

namespace engine {
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
// Tests silence expected warnings.
void setLogQuiet(bool quiet);
// The program's name, which starts every line ("my-game: warning: ..."); none by default. Set it
// at start-up, before a second thread may log.
void setLogName(std::string name);
}  // namespace engine
