#pragma once
// One-line messages for the player and the developer, on stderr.
#include <string_view>

namespace engine {
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
// Tests silence expected warnings.
void setLogQuiet(bool quiet);
}  // namespace engine
