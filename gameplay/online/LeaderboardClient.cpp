#include "online/LeaderboardClient.h"

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#endif

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "online/OnlineSettings.h"

#ifndef __EMSCRIPTEN__
namespace online {
namespace {

constexpr auto kRetryOutboxEvery = std::chrono::seconds(30);

httplib::Client connect(const std::string& url) {
  httplib::Client http(url);
  http.set_connection_timeout(2, 0);
  http.set_read_timeout(5, 0);
  http.set_write_timeout(5, 0);
  http.set_tcp_nodelay(true);
  return http;
}

std::string errorOf(const httplib::Result& result) {
  if (!result) return "";
  nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
  return body.is_object() ? body.value("error", "") : "";
}

}  // namespace

LeaderboardClient::LeaderboardClient(std::string serverUrl, const std::filesystem::path& dataFolder)
    : url_(std::move(serverUrl)), outbox_(dataFolder / "online" / "outbox") {
  if (auto problem = serverAddressProblem(url_)) statusLine_ = *problem;
  unsent_ = outbox_.pending().size();
  thread_ = std::thread([this] { work(); });
}

LeaderboardClient::~LeaderboardClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

bool LeaderboardClient::submit(const std::string& playerName, const std::string& runFile,
                               std::string& error) {
  if (!outbox_.add(playerName, runFile, error)) return false;
  std::lock_guard lock(mutex_);
  ++unsent_;
  outboxDue_ = true;
  wake_.notify_all();
  return true;
}

void LeaderboardClient::requestVerdict(int64_t id) {
  enqueue([this, id] {
    auto result = connect(url_).Get("/api/runs/" + std::to_string(id));
    Reply reply;
    reply.asked = Reply::Kind::Verdict;
    reply.id = id;
    reply.httpStatus = result ? result->status : 0;
    nlohmann::json body =
        result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    if (result && result->status == 200 && body.is_object()) {
      reply.kind = Reply::Kind::Verdict;
      reply.verdict = body.value("status", "");
      reply.level = body.value("level", 0);
      reply.time = body.value("time", 0.0f);
      reply.stars = body.value("stars", 0);
      reply.error = body.value("reason", "");
    } else {
      reply.error = result ? errorOf(result) : "no answer";
    }
    reachable(static_cast<bool>(result));
    deliver(std::move(reply));
  });
}

void LeaderboardClient::requestBoard(int level, int count) {
  enqueue([this, level, count] {
    auto result = connect(url_).Get("/api/levels/" + std::to_string(level) +
                                    "/top?count=" + std::to_string(count));
    Reply reply;
    reply.asked = Reply::Kind::Board;
    reply.level = level;
    reply.httpStatus = result ? result->status : 0;
    nlohmann::json body =
        result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    if (result && result->status == 200 && body.is_object() && body["runs"].is_array()) {
      reply.kind = Reply::Kind::Board;
      for (const auto& row : body["runs"]) {
        if (!row.is_object()) continue;
        reply.board.push_back({row.value("place", 0), row.value("id", int64_t{0}),
                               row.value("time", 0.0f), row.value("stars", 0),
                               row.value("rider", 0), row.value("name", ""),
                               row.value("date", "")});
      }
    } else {
      reply.error = result ? errorOf(result) : "no answer";
    }
    reachable(static_cast<bool>(result));
    deliver(std::move(reply));
  });
}

void LeaderboardClient::requestRunFile(int64_t id) {
  enqueue([this, id] {
    // Read as it comes, so that a body past the limit, or one trickled in for too long, is cut
    // off instead of filling memory or holding the client's thread.
    const auto deadline = std::chrono::steady_clock::now() + kRunFileDeadline;
    std::string body;
    bool tooLarge = false;
    bool tooSlow = false;
    auto result = connect(url_).Get("/api/runs/" + std::to_string(id) + "/file",
                                    [&](const char* data, size_t length) {
                                      if (body.size() + length > kMaxRunFileBytes)
                                        return !(tooLarge = true);
                                      if (std::chrono::steady_clock::now() > deadline)
                                        return !(tooSlow = true);
                                      body.append(data, length);
                                      return true;
                                    });
    Reply reply;
    reply.asked = Reply::Kind::RunFile;
    reply.id = id;
    reply.httpStatus = result ? result->status : 0;
    if (tooLarge || tooSlow) {
      reply.error = tooLarge ? "the run file is larger than " +
                                   std::to_string(kMaxRunFileBytes >> 20) + " MiB"
                             : "the run file took longer than " +
                                   std::to_string(kRunFileDeadline.count()) + " s to come";
      reachable(true);
      deliver(std::move(reply));
      return;
    }
    if (result && result->status == 200) {
      reply.kind = Reply::Kind::RunFile;
      reply.runFile = std::move(body);
    } else if (result) {
      nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
      reply.error = answer.is_object() ? answer.value("error", "") : "";
      if (reply.error.empty()) reply.error = "status " + std::to_string(result->status);
    } else {
      reply.error = "no answer";
    }
    reachable(static_cast<bool>(result));
    deliver(std::move(reply));
  });
}

std::vector<Reply> LeaderboardClient::poll() {
  std::lock_guard lock(mutex_);
  return std::exchange(replies_, {});
}

std::string LeaderboardClient::statusLine() const {
  std::lock_guard lock(mutex_);
  return statusLine_;
}

size_t LeaderboardClient::unsent() const {
  std::lock_guard lock(mutex_);
  return unsent_;
}

void LeaderboardClient::enqueue(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  wake_.notify_all();
}

void LeaderboardClient::deliver(Reply reply) {
  std::lock_guard lock(mutex_);
  replies_.push_back(std::move(reply));
}

void LeaderboardClient::reachable(bool yes) {
  std::lock_guard lock(mutex_);
  std::string line = yes ? "" : "no server reachable at " + url_;
  if (!line.empty() && statusLine_ != line) std::cerr << "throttle-yard: " << line << "\n";
  statusLine_ = line;
}

void LeaderboardClient::work() {
  auto nextOutbox = std::chrono::steady_clock::now();
  while (true) {
    Task task;
    bool sendNow = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, nextOutbox,
                       [&] { return stopping_ || !tasks_.empty() || (outboxDue_ && unsent_ > 0); });
      if (stopping_) return;
      if (!tasks_.empty()) {
        task = std::move(tasks_.front());
        tasks_.pop_front();
      } else if (unsent_ > 0 && (outboxDue_ || std::chrono::steady_clock::now() >= nextOutbox)) {
        sendNow = true;
        outboxDue_ = false;
      }
    }
    if (task) task();
    if (sendNow) {
      sendOutbox();
      nextOutbox = std::chrono::steady_clock::now() + kRetryOutboxEvery;
    } else if (std::chrono::steady_clock::now() >= nextOutbox) {
      nextOutbox = std::chrono::steady_clock::now() + kRetryOutboxEvery;
    }
  }
}

void LeaderboardClient::sendOutbox() {
  if (serverAddressProblem(url_)) return;
  httplib::Client http = connect(url_);
  for (const QueuedSubmission& queued : outbox_.pending()) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    httplib::Params params = {{"name", queued.playerName}};
    auto result =
        http.Post(httplib::append_query_params("/api/runs", params), queued.run, "text/plain");
    reachable(static_cast<bool>(result));
    // No answer, too many submissions or a server in trouble: keep it for later.
    if (!result || result->status == 429 || result->status >= 500) break;
    Reply reply;
    reply.httpStatus = result->status;
    if (result->status == 202 || result->status == 409) {
      reply.kind = Reply::Kind::Submitted;
      nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
      if (body.is_object()) {
        reply.id = body.value("id", int64_t{0});
        reply.level = body.value("level", 0);
      }
    } else {
      reply.kind = Reply::Kind::Refused;
      reply.error = errorOf(result);
    }
    outbox_.remove(queued);
    {
      std::lock_guard lock(mutex_);
      if (unsent_ > 0) --unsent_;
    }
    deliver(std::move(reply));
  }
  std::lock_guard lock(mutex_);
  unsent_ = outbox_.pending().size();
}

}  // namespace online

#else   // __EMSCRIPTEN__

// A page has no threads and no sockets of its own, so the game never makes a client there (see
// SharedLeaderboard); this stand-in only lets the page link the screens that would use one.
namespace online {

LeaderboardClient::LeaderboardClient(std::string serverUrl, const std::filesystem::path& dataFolder)
    : url_(std::move(serverUrl)), outbox_(dataFolder / "online" / "outbox") {
  statusLine_ = "the leaderboards are not online in the browser";
}

LeaderboardClient::~LeaderboardClient() = default;

bool LeaderboardClient::submit(const std::string&, const std::string&, std::string& error) {
  error = statusLine_;
  return false;
}

void LeaderboardClient::requestVerdict(int64_t) {}
void LeaderboardClient::requestBoard(int, int) {}
void LeaderboardClient::requestRunFile(int64_t) {}

std::vector<Reply> LeaderboardClient::poll() {
  return {};
}

std::string LeaderboardClient::statusLine() const {
  return statusLine_;
}

size_t LeaderboardClient::unsent() const {
  return 0;
}

}  // namespace online
#endif  // __EMSCRIPTEN__
