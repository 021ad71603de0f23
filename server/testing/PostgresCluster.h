#pragma once
// A private PostgreSQL cluster for the tests and the benchmark: initdb and pg_ctl in a fresh
// temporary folder, listening on a free loopback port only, stopped and removed when destroyed.
// Run as root it runs as the "postgres" user, which PostgreSQL insists on.
#include <string>

namespace server::testing {

class PostgresCluster {
 public:
  // Where Debian's PostgreSQL 15 puts its programs, or empty when it is not installed.
  static std::string binaries();

  // Throws std::runtime_error with the failing command when the cluster does not start.
  // `durable` keeps PostgreSQL's fsync on, as a real deployment would (the benchmark); the tests
  // turn it off.
  explicit PostgresCluster(bool durable = false);
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // A new empty database; its postgresql:// address.
  std::string createDatabase(const std::string& name);

 private:
  int run(const std::string& command) const;

  std::string folder_;
  std::string bin_;
  int port_ = 0;
  bool asPostgresUser_ = false;
  bool started_ = false;
};

}  // namespace server::testing
