/*
 * Runs a throwaway PostgreSQL 15 cluster in a temporary folder. The constructor creates the data
 * folder and starts the server, createDatabase then adds databases and returns their connection
 * strings, and the destructor stops the server and deletes the folder. Each step is a shell
 * command passed through one helper, which changes user when the process is root.
 */
#include "server/testing/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "server/testing/ServerProcess.h"

namespace server::testing {

std::string PostgresCluster::binaries() {
  const char* bin = "/usr/lib/postgresql/15/bin";
  return std::filesystem::exists(std::string(bin) + "/initdb") ? bin : "";
}

PostgresCluster::PostgresCluster(bool durable) : bin_(binaries()) {
  if (bin_.empty()) throw std::runtime_error("PostgreSQL 15 is not installed");
  char pattern[] = "/tmp/ty-postgres-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  // PostgreSQL refuses to run as root, so the postgres user must own the folder, which mkdtemp
  // opens to its owner alone.
  asPostgresUser_ = geteuid() == 0;
  if (asPostgresUser_) {
    passwd* user = getpwnam("postgres");
    if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      throw std::runtime_error("running as root needs the postgres user to own " + folder_);
    }
  }
  port_ = freeLoopbackPort();
  // Only this folder's socket and the loopback port; trust is safe for a cluster nobody else
  // can reach and that lives as long as one test program.
  if (run(bin_ + "/initdb -D " + folder_ + "/data -U ty -A trust --no-sync -E UTF8 >" + folder_ +
          "/initdb.log 2>&1") != 0) {
    // A constructor that throws runs no destructor, so the folder stays and the log can be read.
    throw std::runtime_error("initdb failed; see " + folder_ + "/initdb.log");
  }
  std::string options = "-c listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k " +
                        folder_ + (durable ? "" : " -c fsync=off") + " -c max_connections=300";
  // -w waits up to 60 seconds until the server accepts connections, so createDatabase can follow
  // at once.
  if (run(bin_ + "/pg_ctl -D " + folder_ + "/data -l " + folder_ + "/server.log -w -t 60 -o '" +
          options + "' start >/dev/null") != 0) {
    throw std::runtime_error("pg_ctl start failed; see " + folder_ + "/server.log");
  }
  started_ = true;
}

PostgresCluster::~PostgresCluster() {
  // Immediate mode skips the orderly shutdown, which costs nothing as the data is deleted next.
  if (started_) run(bin_ + "/pg_ctl -D " + folder_ + "/data -m immediate -w stop >/dev/null 2>&1");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresCluster::createDatabase(const std::string& name) {
  if (run(bin_ + "/createdb -h 127.0.0.1 -p " + std::to_string(port_) + " -U ty " + name) != 0) {
    throw std::runtime_error("createdb " + name + " failed");
  }
  return "postgresql://ty@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

// Returns the status from std::system, 0 on success. For root the command is wrapped in double
// quotes, so it may hold single quotes but no double ones.
int PostgresCluster::run(const std::string& command) const {
  // The folder and port are ours and the names are fixed words: nothing here comes from outside.
  std::string full = asPostgresUser_ ? "runuser -u postgres -- sh -c \"" + command + "\"" : command;
  return std::system(full.c_str());
}

}  // namespace server::testing
