// Built into every test program: its folders are named as the game names them, so the
// THROTTLE_YARD_DATA_DIR the test command sets keeps every test away from the player's save.
#include <gtest/gtest.h>

#include "content/GameSetup.h"

namespace {

class GameFolders : public ::testing::Environment {
 public:
  void SetUp() override { content::useGameDataPaths(); }
};

const auto* const gGameFolders = ::testing::AddGlobalTestEnvironment(new GameFolders);

}  // namespace
