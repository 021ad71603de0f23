#pragma once
// Where the game keeps what it saves between runs (the progress store and anything else).
// The resolution settings are process-wide: the application sets its folder and variable names
// and, from its command line, an override at start-up; tests point the override or the data folder
// variable at a temporary folder so they never touch the player's real data.
#include <filesystem>
#include <string>

namespace engine {

// How the application names its folders. The application sets them at start-up, before a folder
// is asked for.
struct DataPathNames {
  static constexpr const char* kDefaultFolder = "game";
  // Folder under the user's data and cache directories, e.g. "my-game". An empty name, or one
  // that is not a single plain folder name ("..", "a/b"), keeps kDefaultFolder so the data can
  // never land outside the user's data directory.
  std::string folder = kDefaultFolder;
  // Environment variables that name the data folder and the cache folder outright, e.g.
  // "MY_GAME_DATA_DIR"; an empty name reads none.
  std::string dataDirVariable;
  std::string cacheDirVariable;
};
void setDataPathNames(DataPathNames names);

// A command-line override wins, then the data folder variable, then $XDG_DATA_HOME/<folder>,
// then $HOME/.local/share/<folder>.
// An empty path clears the override. A relative path is made absolute against the current
// directory at the time of the call.
void setDataDirectoryOverride(std::filesystem::path dir);

// The folder resolved from the settings above at the time of the call. Empty or relative
// XDG_DATA_HOME values are ignored, as the XDG rules ask; without HOME the password database's
// home directory is used.
std::filesystem::path dataDirectory();

// Where the game keeps what it can always make again (the shader programs): the cache folder
// variable, else "cache" inside an overridden data folder (a command-line or data folder variable
// folder keeps everything of that run in one place, tests included), else
// $XDG_CACHE_HOME/<folder>, else $HOME/.cache/<folder>.
std::filesystem::path cacheDirectory();

}  // namespace engine
