#pragma once
// Requests to one HTTP or HTTPS server. The HTTP library and the TLS stack under it are loaded
// only when the first connection is made (a module beside the game, throttle-yard-http.so): a
// game that never goes online never maps them, and they take some 4 MiB once loaded.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResult {
  // An answer came, of any status; false when no connection was made, a timeout ran out, or the
  // receiver cut the body off.
  bool answered = false;
  int status = 0;
  // The body, when no receiver took it as it came.
  std::string body;
};

class HttpConnection {
 public:
  // Takes the body as it comes; returning false cuts it off.
  using Receiver = std::function<bool(const char* data, std::size_t length)>;
  using Query = std::vector<std::pair<std::string, std::string>>;

  virtual ~HttpConnection() = default;
  virtual HttpResult get(const std::string& path, const Receiver& receive) = 0;
  // The query's values are percent-encoded onto the path. The answer's body is read into the
  // result up to `maxAnswerBytes`; a longer one is cut off (and the result is no answer).
  virtual HttpResult post(const std::string& path, const Query& query, const std::string& body,
                          const std::string& contentType, std::size_t maxAnswerBytes) = 0;
};

// A connection to "http://host[:port]" or "https://...", with short timeouts (2 s to connect,
// 5 s to read or write). Null when the module cannot be loaded; `error` then says why.
std::unique_ptr<HttpConnection> connectHttp(const std::string& url, std::string& error);

}  // namespace engine
