/*
 * Holds one process-wide client and the replies of the last polled frame, both guarded by one
 * mutex. get() creates the client on first need, and frameReplies() polls it at most once for a
 * given frame number and hands out copies.
 */
#include "online/SharedLeaderboard.h"

#include <mutex>
#include <utility>

#include "engine/platform/Platform.h"
#include "online/OnlineSettings.h"

namespace online {
namespace {

std::mutex sharedMutex;
std::shared_ptr<LeaderboardClient> shared;
int64_t polledFrame = -1;
std::vector<Reply> polled;

}  // namespace

void SharedLeaderboard::share(std::shared_ptr<LeaderboardClient> client) {
  std::lock_guard lock(sharedMutex);
  shared = std::move(client);
}

std::shared_ptr<LeaderboardClient> SharedLeaderboard::get(const std::filesystem::path& dataFolder) {
  std::lock_guard lock(sharedMutex);
  // A page has no threads for the client: no boards there.
  if (engine::kBrowser) return nullptr;
  if (!shared)
    shared = std::make_shared<LeaderboardClient>(serverAddress(OnlineSettings::load(dataFolder)),
                                                 dataFolder);
  return shared;
}

std::vector<Reply> SharedLeaderboard::frameReplies(int64_t frame) {
  std::lock_guard lock(sharedMutex);
  if (!shared) return {};
  // Without the kept list, the second screen to ask in a frame would poll again and miss what the
  // first one took.
  if (frame != polledFrame) {
    polledFrame = frame;
    polled = shared->poll();
  }
  return polled;
}

void SharedLeaderboard::reset() {
  // Declared outside the locked block, so if this is the last owner the client is destroyed after
  // the mutex is released.
  std::shared_ptr<LeaderboardClient> old;
  {
    std::lock_guard lock(sharedMutex);
    old = std::exchange(shared, {});
    polledFrame = -1;
    polled.clear();
  }
}

}  // namespace online
