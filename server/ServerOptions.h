#pragma once
// The server's command line. Stateless.
#include <string>
#include <vector>

#include "server/Api.h"
#include "server/ChildVerifier.h"

namespace server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0 picks a free port (printed when listening)
  std::string dataDir = "server-data";
  std::string database;  // default: leaderboard.sqlite in the data folder
  bool worker = false;
  bool verifier = false;  // the process that rides runs again for one verifier thread
  int verifiers =
      -1;  // default: one a core with SQLite or as a worker, none for a server on PostgreSQL
  int httpThreads = 32;
  int readTimeoutSeconds = 5;
  ApiLimits api;
  VerifierLimits limits;
  bool help = false;
};

// False with a one-line reason when the command line is refused.
bool parseServerOptions(const std::vector<std::string>& args, ServerOptions& out,
                        std::string& error);
const char* serverUsage();

}  // namespace server
