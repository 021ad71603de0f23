/*
 * Writes each message to stderr as one line with a level prefix. All levels pass through write(),
 * so the quiet flag silences errors as well as warnings.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
bool gQuiet = false;
void write(const char* level, std::string_view message) {
  if (gQuiet) return;
  std::string line = std::string("throttle-yard: ") + level + std::string(message) + "\n";
  std::fputs(line.c_str(), stderr);
}
}  // namespace

void logInfo(std::string_view message) {
  write("", message);
}
void logWarning(std::string_view message) {
  write("warning: ", message);
}
void logError(std::string_view message) {
  write("error: ", message);
}
void setLogQuiet(bool quiet) {
  gQuiet = quiet;
}
}  // namespace engine
