#pragma once
// Where the game keeps what it saves between runs (the progress store and anything else).
// The resolution settings are process-wide: the application sets the folder name and, from its
// command line, an override at start-up; tests point the override or the environment variable at
// a temporary folder so they never touch the player's real data.
#include <filesystem>
#include <string>

namespace engine {

// Folder name under the user's data directory, e.g. "throttle-yard" (the app sets it at start-up).
// An empty name, or one that is not a single plain folder name ("..", "a/b"), keeps the default
// "throttle-yard" so the data can never land outside the user's data directory.
void setApplicationFolder(std::string folder);

// A command-line override wins, then the environment variable THROTTLE_YARD_DATA_DIR, then
// $XDG_DATA_HOME/<folder>, then $HOME/.local/share/<folder>.
// An empty path clears the override. A relative path is made absolute against the current
// directory at the time of the call.
void setDataDirectoryOverride(std::filesystem::path dir);

// The folder resolved from the settings above at the time of the call. Empty or relative
// XDG_DATA_HOME values are ignored, as the XDG rules ask; without HOME the password database's
// home directory is used.
std::filesystem::path dataDirectory();

// Where the game keeps what it can always make again (the shader programs): the environment
// variable THROTTLE_YARD_CACHE_DIR, else "cache" inside an overridden data folder (a command-line
// or THROTTLE_YARD_DATA_DIR folder keeps everything of that run in one place, tests included),
// else $XDG_CACHE_HOME/<folder>, else $HOME/.cache/<folder>.
std::filesystem::path cacheDirectory();

}  // namespace engine
