/*
 * The three log functions differ only in the level text they pass to write(), which drops the
 * message while quiet and otherwise sends one line to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
bool gQuiet = false;
std::string gPrefix;
void write(const char* level, std::string_view message) {
  if (gQuiet) return;
  std::string line = gPrefix + level + std::string(message) + "\n";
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
void setLogName(std::string name) {
  // An empty name clears the prefix, leaving no stray ": ".
  gPrefix = name.empty() ? std::string() : name + ": ";
}
}  // namespace engine
