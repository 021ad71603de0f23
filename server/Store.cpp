/*
 * Chooses the store by the prefix of the database string, and formats the current UTC time for
 * callers.
 */
#include "server/Store.h"

#include <ctime>

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace server {

std::unique_ptr<Store> openStore(const std::string& database, int connections) {
  if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
    return std::make_unique<PostgresStore>(database, connections);
  }
  return std::make_unique<SqliteStore>(database, connections);
}

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // gmtime_r fills the local struct, so concurrent callers share no static buffer.
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace server
