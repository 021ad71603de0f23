#pragma once
// Per-client limits: a token bucket for each client address, refilled at `perSecond` up to
// `burst`. Buckets of clients not seen for a while are forgotten, so the table stays small.
// Safe from any thread.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // True when the client may go on (and a token is taken).
  bool allow(const std::string& client);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point last;
  };
  void forgetIdle(std::chrono::steady_clock::time_point now);

  const double perSecond_;
  const double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  std::chrono::steady_clock::time_point lastSweep_{};
};

}  // namespace server
