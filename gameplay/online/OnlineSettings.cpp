/*
 * Reads and writes the small settings file and decides which names and server addresses are
 * acceptable. load() puts each entry through the same checks other code can call, so a bad or
 * absent one leaves the default standing. The command line's override lives apart from the
 * settings, behind a mutex: serverAddress() prefers it, and save() does not write it.
 */
#include "online/OnlineSettings.h"

#include <cctype>
#include <mutex>
#include <sstream>

#include "engine/store/DurableFile.h"

namespace online {
namespace {

constexpr const char* kFileName = "online.settings";
constexpr size_t kMaxFileBytes = 4096;

std::mutex overrideMutex;
std::string serverOverride;

}  // namespace

OnlineSettings OnlineSettings::load(const std::filesystem::path& dataFolder) {
  OnlineSettings settings;
  std::string bytes, error;
  // Any result but Ok gives the defaults, and the caller is not told why.
  if (engine::DurableFile::readAll(dataFolder / kFileName, bytes, error, kMaxFileBytes) !=
      engine::DurableFile::ReadResult::Ok) {
    return settings;
  }
  std::istringstream lines(bytes);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("server ") && !serverAddressProblem(line.substr(7))) {
      settings.server = line.substr(7);
    } else if (line.starts_with("name ") && !playerNameProblem(line.substr(5))) {
      settings.playerName = line.substr(5);
    }
  }
  return settings;
}

bool OnlineSettings::save(const std::filesystem::path& dataFolder, std::string& error) const {
  // Both values must have passed their checks beforehand: a line break inside one would start
  // another line in the file.
  std::string bytes = "server " + server + "\nname " + playerName + "\n";
  return engine::DurableFile::replace(dataFolder / kFileName, bytes, error);
}

void setServerOverride(std::string url) {
  std::lock_guard lock(overrideMutex);
  serverOverride = std::move(url);
}

std::string serverAddress(const OnlineSettings& settings) {
  std::lock_guard lock(overrideMutex);
  return serverOverride.empty() ? settings.server : serverOverride;
}

std::optional<std::string> playerNameProblem(const std::string& name) {
  if (name.empty()) return "choose a name first";
  if (name.size() > 20) return "a name has at most 20 characters";
  for (unsigned char c : name)
    if (c < 0x20 || c > 0x7e) return "a name takes letters, digits, spaces and signs only";
  if (name.front() == ' ' || name.back() == ' ')
    return "a name neither starts nor ends with a space";
  return std::nullopt;
}

std::optional<std::string> serverAddressProblem(const std::string& url) {
  std::string rest;
  if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else {
    return "the server address must start with http:// or https://";
  }
  if (rest.empty() || rest.size() > 253) return "the server address has no host";
  for (unsigned char c : rest) {
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) {
      return "the server address is http(s)://host[:port], with nothing after it";
    }
  }
  return std::nullopt;
}

}  // namespace online
