#pragma once
// The HTTP interface of the leaderboard (docs/server.md):
//   POST /api/runs?name=NAME        body: a run file      -> 202 {"id":..,"status":"pending"}
//   GET  /api/runs/ID                                     -> the run's verdict
//   GET  /api/runs/ID/file                                -> the accepted run's file
//   GET  /api/levels/LEVEL/top?count=N                    -> the best accepted times of a level
//   GET  /api/health
// Every refusal is a status with {"error":"one line"}.
#include <cstddef>

#include "server/RateLimiter.h"
#include "server/Store.h"

namespace httplib {
class Server;
}

namespace server {

struct ApiLimits {
  size_t maxBodyBytes = 1 << 20;
  double requestsPerSecond = 50, requestBurst = 200;  // every request, per client address
  double submitsPerSecond = 0.5, submitBurst = 30;    // submissions, per client address
};

class Api {
 public:
  Api(Store& store, const ApiLimits& limits);
  // Adds the routes, the limits and the JSON refusals to `http`.
  void install(httplib::Server& http);

 private:
  Store& store_;
  ApiLimits limits_;
  RateLimiter requests_;
  RateLimiter submits_;
};

}  // namespace server
