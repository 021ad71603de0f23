#pragma once
// The one leaderboard client of a game: the executable makes it when it starts (it sends what
// waits in the outbox) and shares it here; a game scene without one (tests, a headless run)
// gets one made from the saved settings the first time a screen asks. Every screen of the
// boards goes through this, so one outbox has one sender. Process-wide.
#include <filesystem>
#include <memory>
#include <vector>

#include "online/LeaderboardClient.h"

namespace online {

class SharedLeaderboard {
 public:
  // The executable's client, kept until the end of the run (null: none).
  static void share(std::shared_ptr<LeaderboardClient> client);
  // The shared client, made from `dataFolder`'s settings when there is none; null in a page.
  static std::shared_ptr<LeaderboardClient> get(const std::filesystem::path& dataFolder);
  // The replies that arrived by frame `frame` of the game: the first screen to ask in a frame
  // polls the client (once a frame, never waiting), the others of that frame see the same.
  static std::vector<Reply> frameReplies(int64_t frame);
  // Forgets the client (the next get() makes a new one: a test's own server or folder).
  static void reset();
};

}  // namespace online
