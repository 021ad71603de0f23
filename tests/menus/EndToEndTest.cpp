// The game as a program: a script plays level 1 from the main menu to the level-complete screen
// with scripted presses, and the saved store file then holds the money, the rating and the
// unlocked second level.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "progress/SaveKeys.h"
#include "store/TempFolder.h"

namespace {

using game::SaveKeys;

TEST(EndToEnd, LevelOneFromTheMainMenuToLevelCompleteIsSaved) {
  TempFolder data;
  const std::filesystem::path script =
      std::filesystem::path(TY_SOURCE_DIR) / "tests/menus/scripts/level1_to_complete.script";
  const std::filesystem::path output = data.path() / "prints.jsonl";
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                              TY_GAME_EXECUTABLE + "' --headless --data-dir '" +
                              data.path().string() + "' --script '" + script.string() + "' > '" +
                              output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::string prints;
  if (FILE* f = std::fopen(output.string().c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) prints.append(buf, n);
    std::fclose(f);
  }
  ASSERT_EQ(status, 0) << prints;

  engine::KeyValueStore saved;
  ASSERT_TRUE(saved.open(data.path() / engine::KeyValueStore::kFileName));
  const int32_t money = saved.getInt(SaveKeys::iTotalMoney, -1);
  const int32_t stars = saved.getInt(std::string(SaveKeys::iLevelStarCount) + "0", -1);
  EXPECT_GT(money, 0) << prints;
  EXPECT_EQ(money % 10, 0) << "stars pay 10 each in level 1";
  // Level 1 has 12 stars worth 120: every 40 earn a star.
  EXPECT_EQ(stars, std::min(3, money / 40)) << prints;
  EXPECT_GE(stars, 1);
  EXPECT_EQ(saved.getInt(SaveKeys::iUnlockedLevels, -1), 1);
  EXPECT_EQ(saved.getInt(SaveKeys::levelTimes, -1), 1);
  EXPECT_NE(prints.find("\"label:Canvas/LevelComplete/Panel/Earned/Amount\":\"$ " +
                        std::to_string(money) + "\""),
            std::string::npos)
      << prints;
}

}  // namespace
