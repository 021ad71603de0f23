/*
 * Checks which data and cache folders are chosen from an override, environment variables and the
 * home directory. The tests put the environment into a known state through EnvGuard, set the
 * folder names or the override, and compare the resulting path. The names and the override belong
 * to the whole process and outlive a test, so a test that sets an override clears it at its end,
 * while EnvGuard restores the variables by itself.
 */
#include "engine/store/DataPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "content/GameSetup.h"

namespace {

// Sets or clears environment variables for one test and puts the old values back afterwards.
class EnvGuard {
 public:
  // Newest first, so that a variable set twice ends with its oldest value: HOME going from /a to
  // /b to /c saves /a, then /b, and undoing puts back /b, then /a.
  ~EnvGuard() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }
  // Null unsets the variable, while an empty string sets it to empty. The old value is copied
  // before setenv(), which may invalidate the pointer from getenv().
  void set(const char* name, const char* value) {
    const char* old = getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Null means unset or, for the override, none; the four inputs stand in order of precedence.
struct Resolution {
  const char* name;
  const char* override;
  const char* dataDirVariable;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

// The names the game gives its folder and variables ("throttle-yard", THROTTLE_YARD_DATA_DIR,
// THROTTLE_YARD_CACHE_DIR): what players and scripts rely on.
void useGameNames() {
  engine::setDataPathNames(content::gameDataPathNames());
}

}  // namespace

TEST(DataPaths, ResolutionOrder) {
  const Resolution cases[] = {
      {"override wins over all", "/o", "/env", "/xdg", "/home/p", "/o"},
      {"variable next", nullptr, "/env", "/xdg", "/home/p", "/env"},
      {"then XDG_DATA_HOME", nullptr, nullptr, "/xdg", "/home/p", "/xdg/throttle-yard"},
      {"then HOME", nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/throttle-yard"},
      {"empty variable is unset", nullptr, "", "/xdg", "/home/p", "/xdg/throttle-yard"},
      {"empty XDG is unset", nullptr, nullptr, "", "/home/p", "/home/p/.local/share/throttle-yard"},
      {"relative XDG is ignored", nullptr, nullptr, "rel/xdg", "/home/p",
       "/home/p/.local/share/throttle-yard"},
  };
  useGameNames();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvGuard env;
    env.set("THROTTLE_YARD_DATA_DIR", c.dataDirVariable);
    env.set("XDG_DATA_HOME", c.xdgDataHome);
    env.set("HOME", c.home);
    // An empty override means none; without this a null case would still see the path from the
    // case before.
    engine::setDataDirectoryOverride(c.override ? c.override : "");
    EXPECT_EQ(engine::dataDirectory(), std::filesystem::path(c.expected));
  }
  engine::setDataDirectoryOverride({});
}

TEST(DataPaths, CacheFolderStaysWithAnOverriddenDataFolder) {
  struct Case {
    const char* name;
    const char* cacheVariable;
    const char* override;
    const char* dataDirVariable;
    const char* xdgCacheHome;
    const char* expected;
  };
  // A data folder chosen by override or variable takes the cache with it, ahead of XDG_CACHE_HOME;
  // the XDG and HOME places are used when neither is set.
  const Case cases[] = {
      {"cache variable wins", "/c", "/o", "/env", "/xdg", "/c"},
      {"inside the overridden data folder", nullptr, "/o", "/env", "/xdg", "/o/cache"},
      {"inside the data folder variable", nullptr, nullptr, "/env", "/xdg", "/env/cache"},
      {"then XDG_CACHE_HOME", nullptr, nullptr, nullptr, "/xdg", "/xdg/throttle-yard"},
      {"then HOME", nullptr, nullptr, nullptr, nullptr, "/home/p/.cache/throttle-yard"},
      {"relative XDG is ignored", nullptr, nullptr, nullptr, "rel", "/home/p/.cache/throttle-yard"},
  };
  useGameNames();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvGuard env;
    env.set("THROTTLE_YARD_CACHE_DIR", c.cacheVariable);
    env.set("THROTTLE_YARD_DATA_DIR", c.dataDirVariable);
    env.set("XDG_CACHE_HOME", c.xdgCacheHome);
    env.set("HOME", "/home/p");
    engine::setDataDirectoryOverride(c.override ? c.override : "");
    EXPECT_EQ(engine::cacheDirectory(), std::filesystem::path(c.expected));
  }
  engine::setDataDirectoryOverride({});
}

TEST(DataPaths, WithoutHomeFallsBackToTheAccountsHomeDirectory) {
  EnvGuard env;
  env.set("THROTTLE_YARD_DATA_DIR", nullptr);
  env.set("XDG_DATA_HOME", nullptr);
  env.set("HOME", nullptr);
  useGameNames();
  // The account's home differs between machines, so only the shape of the path is checked:
  // absolute and ending in share/throttle-yard.
  std::filesystem::path dir = engine::dataDirectory();
  EXPECT_TRUE(dir.is_absolute()) << dir;
  EXPECT_EQ(dir.filename(), "throttle-yard");
  EXPECT_EQ(dir.parent_path().filename(), "share");
}

TEST(DataPaths, ApplicationFolderMustBeOnePlainName) {
  EnvGuard env;
  env.set("THROTTLE_YARD_DATA_DIR", nullptr);
  env.set("XDG_DATA_HOME", "/xdg");
  // Anything but one plain name falls back to "game". Joined as it stands, "../up" would climb out
  // of /xdg, and "/abs" would replace it, since an absolute right-hand path wins in
  // std::filesystem.
  const std::pair<const char*, const char*> cases[] = {
      {"my-game", "/xdg/my-game"}, {"", "/xdg/game"},    {"..", "/xdg/game"},
      {".", "/xdg/game"},          {"a/b", "/xdg/game"}, {"/abs", "/xdg/game"},
      {"../up", "/xdg/game"},
  };
  for (const auto& [folder, expected] : cases) {
    engine::setDataPathNames({.folder = folder});
    EXPECT_EQ(engine::dataDirectory(), std::filesystem::path(expected)) << '"' << folder << '"';
  }
  useGameNames();
}

TEST(DataPaths, OnlyTheVariablesTheApplicationNamesAreRead) {
  EnvGuard env;
  env.set("THROTTLE_YARD_DATA_DIR", "/env");
  env.set("THROTTLE_YARD_CACHE_DIR", "/c");
  env.set("MY_GAME_DATA_DIR", "/mine");
  env.set("XDG_DATA_HOME", "/xdg");
  env.set("XDG_CACHE_HOME", "/xdg-cache");
  engine::setDataPathNames({.folder = "my-game"});
  EXPECT_EQ(engine::dataDirectory(), std::filesystem::path("/xdg/my-game"));
  EXPECT_EQ(engine::cacheDirectory(), std::filesystem::path("/xdg-cache/my-game"));
  engine::setDataPathNames({.folder = "my-game", .dataDirVariable = "MY_GAME_DATA_DIR"});
  EXPECT_EQ(engine::dataDirectory(), std::filesystem::path("/mine"));
  // No cache variable is named, so /c is ignored and the cache goes below the data folder the
  // variable chose, ahead of /xdg-cache.
  EXPECT_EQ(engine::cacheDirectory(), std::filesystem::path("/mine/cache"));
  useGameNames();
}

TEST(DataPaths, RelativeOverrideIsAnchoredWhenSet) {
  engine::setDataDirectoryOverride("saves");
  EXPECT_EQ(engine::dataDirectory(), std::filesystem::current_path() / "saves");
  engine::setDataDirectoryOverride({});
}
