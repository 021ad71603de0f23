/*
 * Turns the command line into ServerOptions. A table maps each option that takes a value to a
 * setter that checks the value and stores it, while plain flags are handled in the loop. Settings
 * that depend on others are worked out after the loop, so the order of options does not matter. On
 * a refusal the output may already hold the values accepted before it.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace server {

const char* serverUsage() {
  return "usage: throttle-yard-server [options]\n"
         "  --host ADDRESS          address to listen on (default 127.0.0.1)\n"
         "  --port N                port (default 8080; 0 picks a free one)\n"
         "  --data-dir DIR          the server's folder (default server-data)\n"
         "  --database DB           SQLite file (default DIR/leaderboard.sqlite) or\n"
         "                          postgresql://user@host:port/dbname\n"
         "  --worker                only verify queued runs (PostgreSQL), serve nothing\n"
         "  --verifiers N           runs ridden again at once (default: one a core; 0 for a\n"
         "                          server on PostgreSQL, where workers verify)\n"
         "  --http-threads N        requests served at once (default 32)\n"
         "  --read-timeout S        seconds a request may stall while sent (default 5)\n"
         "  --max-body BYTES        largest submission (default 1048576)\n"
         "  --requests-per-second R --request-burst B   per-client request limit (50, 200)\n"
         "  --submits-per-second R  --submit-burst B    per-client submission limit (0.5, 30)\n"
         "  --verify-cpu-seconds S  processor time for riding one run again (default 10)\n"
         "  --verify-memory-mb M    memory for riding one run again (default 1024)\n";
}

namespace {

// Accepts a number only when it uses up the whole text: '8080' passes, while '8080x', ' 8080' and
// an empty string are refused. `out` keeps its old value on failure.
template <typename Number>
bool parse(const std::string& text, Number low, Number high, Number& out) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

bool parseServerOptions(const std::vector<std::string>& args, ServerOptions& out,
                        std::string& error) {
  using Setter = std::function<bool(const std::string&)>;
  // The setters keep references to the caller's fields and to locals of this function, so they
  // must not outlive the call. The comma expression stores the text and yields true; an empty
  // value is refused.
  auto text = [](std::string& field) {
    return Setter([&field](const std::string& v) { return !v.empty() && (field = v, true); });
  };
  auto integer = [](int& field, int low, int high) {
    return Setter([&field, low, high](const std::string& v) { return parse(v, low, high, field); });
  };
  auto real = [](double& field, double low, double high) {
    return Setter([&field, low, high](const std::string& v) { return parse(v, low, high, field); });
  };
  // Memory is given in megabytes but kept in bytes, so the option works on a local copy that
  // starts from the default: 1073741824 >> 20 is 1024. Without that start, a command line lacking
  // the option would write back a wrong limit.
  int memoryMb = static_cast<int>(out.limits.memoryBytes >> 20);
  size_t maxBody = out.api.maxBodyBytes;
  // The lower bound of 0 for --verifiers means that the default of -1 can only stand for an option
  // that was not given.
  std::map<std::string, Setter> valued = {
      {"--host", text(out.host)},
      {"--port", integer(out.port, 0, 65535)},
      {"--data-dir", text(out.dataDir)},
      {"--database", text(out.database)},
      {"--verifiers", integer(out.verifiers, 0, 256)},
      {"--http-threads", integer(out.httpThreads, 1, 1024)},
      {"--read-timeout", integer(out.readTimeoutSeconds, 1, 300)},
      {"--max-body", Setter([&](const std::string& v) {
         return parse(v, size_t{1024}, size_t{16} << 20, maxBody);
       })},
      {"--requests-per-second", real(out.api.requestsPerSecond, 0.001, 1e9)},
      {"--request-burst", real(out.api.requestBurst, 1, 1e9)},
      {"--submits-per-second", real(out.api.submitsPerSecond, 0.001, 1e9)},
      {"--submit-burst", real(out.api.submitBurst, 1, 1e9)},
      {"--verify-cpu-seconds", integer(out.limits.cpuSeconds, 1, 3600)},
      {"--verify-memory-mb", integer(memoryMb, 64, 65536)},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--worker") {
      out.worker = true;
    } else if (arg == "--verifier") {
      out.verifier = true;
    } else if (auto setter = valued.find(arg); setter != valued.end()) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      // Steps past the value, so that the loop does not read it as an option. A repeated option
      // overwrites the earlier value.
      const std::string& value = args[++i];
      if (!setter->second(value)) {
        // The echoed text is cut to 80 characters to keep the reason short.
        error = "the value '" + value.substr(0, 80) + "' of " + arg + " is refused";
        return false;
      }
    } else {
      error = "unknown option '" + arg.substr(0, 80) + "' (see --help)";
      return false;
    }
  }
  // Widened before the shift: the largest value, 65536 MB, is 2^36 bytes and would overflow an
  // int.
  out.limits.memoryBytes = static_cast<size_t>(memoryMb) << 20;
  out.api.maxBodyBytes = maxBody;
  // Wall time follows the processor limit, leaving room for a busy machine: 10 seconds give 35,
  // and 20 give 65.
  out.limits.wallSeconds = out.limits.cpuSeconds * 3 + 5;
  bool postgres =
      out.database.starts_with("postgresql://") || out.database.starts_with("postgres://");
  // Checked after the loop because --database may come after --worker. Anything without a
  // PostgreSQL scheme counts as a SQLite file, whose queue other processes cannot share.
  if (out.worker && !postgres) {
    error = "--worker verifies the queue of a shared PostgreSQL: add --database postgresql://...";
    return false;
  }
  return true;
}

}  // namespace server
