// Built into every test program: it names its folders and messages as the game does, so the
// THROTTLE_YARD_DATA_DIR the test command sets keeps every test away from the player's save.
#include <gtest/gtest.h>

#include "content/GameSetup.h"

namespace {

class GameNames : public ::testing::Environment {
 public:
  void SetUp() override { content::useGameNames(); }
};

const auto* const gGameNames = ::testing::AddGlobalTestEnvironment(new GameNames);

}  // namespace
