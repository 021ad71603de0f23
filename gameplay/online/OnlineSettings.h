#pragma once
// The leaderboard settings: the server's address and the player's name on the boards (empty
// until the player chooses one: nothing is submitted before). Kept as plain text in the data
// folder, "online.settings":
//
//   server http://127.0.0.1:8080
//   name Ann
//
// `--server URL` on the command line overrides the saved address for one run. Stateless but for
// that process-wide override.
#include <filesystem>
#include <optional>
#include <string>

namespace online {

struct OnlineSettings {
  static constexpr const char* kDefaultServer = "http://127.0.0.1:8080";
  std::string server = kDefaultServer;
  std::string playerName;

  static OnlineSettings load(const std::filesystem::path& dataFolder);
  bool save(const std::filesystem::path& dataFolder, std::string& error) const;
};

// The address a run's --server names; empty clears it.
void setServerOverride(std::string url);
// The override, else the saved address.
std::string serverAddress(const OnlineSettings& settings);
// Nothing when the name can go on the boards (1 to 20 printable ASCII characters, neither
// starting nor ending with a space, as the server takes them), else why not.
std::optional<std::string> playerNameProblem(const std::string& name);
// Nothing when the address can be used ("http://host[:port]" or "https://..."), else why not.
std::optional<std::string> serverAddressProblem(const std::string& url);

}  // namespace online
