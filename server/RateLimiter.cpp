/*
 * Keeps a token bucket per client under one mutex, refilling it from the time elapsed when that
 * client calls, so no timer is needed.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

bool RateLimiter::allow(const std::string& client) {
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  if (buckets_.size() > 4096) forgetIdle(now);
  auto [it, inserted] = buckets_.try_emplace(client, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!inserted) {
    double elapsed = std::chrono::duration<double>(now - bucket.last).count();
    bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
    // Moves on even when the call is refused, since the refill so far is already in tokens. At 0.5
    // per second, two refused seconds add up to one token.
    bucket.last = now;
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

// Needs mutex_ held. The scan visits the whole table, hence at most one a second.
void RateLimiter::forgetIdle(std::chrono::steady_clock::time_point now) {
  if (now - lastSweep_ < std::chrono::seconds(1)) return;
  lastSweep_ = now;
  // A bucket that has filled up again is the same as no bucket.
  std::erase_if(buckets_, [&](const auto& entry) {
    double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
    return entry.second.tokens + elapsed * perSecond_ >= burst_;
  });
}

}  // namespace server
