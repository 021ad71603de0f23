// The network module: HttpConnection over the HTTP library (and, for https, its TLS stack), in a
// shared object of its own that the game loads on its first connection.
#include <httplib.h>

#include "engine/net/HttpConnection.h"
#include "engine/net/module/HttpModule.h"

namespace engine {
namespace {

class HttplibConnection final : public HttpConnection {
 public:
  explicit HttplibConnection(const std::string& url) : http_(url) {
    http_.set_connection_timeout(2, 0);
    http_.set_read_timeout(5, 0);
    http_.set_write_timeout(5, 0);
    http_.set_tcp_nodelay(true);
  }

  HttpResult get(const std::string& path, const Receiver& receive) override {
    return resultOf(http_.Get(
        path, [&](const char* data, std::size_t length) { return receive(data, length); }));
  }

  HttpResult post(const std::string& path, const Query& query, const std::string& body,
                  const std::string& contentType, std::size_t maxAnswerBytes) override {
    const httplib::Params params(query.begin(), query.end());
    httplib::Request request;
    request.method = "POST";
    request.path = httplib::append_query_params(path, params);
    request.body = body;
    request.set_header("Content-Type", contentType);
    // Read as it comes, so that an answer without end cannot fill the game's memory.
    std::string answer;
    request.content_receiver = [&](const char* data, std::size_t length, uint64_t, uint64_t) {
      if (answer.size() + length > maxAnswerBytes) return false;
      answer.append(data, length);
      return true;
    };
    HttpResult out = resultOf(http_.send(request));
    out.body = std::move(answer);
    return out;
  }

 private:
  static HttpResult resultOf(const httplib::Result& result) {
    HttpResult out;
    if (!result) return out;
    out.answered = true;
    out.status = result->status;
    out.body = result->body;
    return out;
  }

  httplib::Client http_;
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) engine::HttpConnection*
throttle_yard_http_connect(const char* url) {
  return new engine::HttplibConnection(url);
}
