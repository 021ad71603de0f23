#include "online/LeaderboardClient.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/net/HttpConnection.h"
#include "online/OnlineSettings.h"
#include "online/SharedLeaderboard.h"

#ifndef __EMSCRIPTEN__
namespace online {
namespace {

constexpr auto kRetryOutboxEvery = std::chrono::seconds(30);

// A connection to the server, or, when the network module cannot be loaded, one that never
// answers (the game then plays offline and says the server cannot be reached).
class NoConnection final : public engine::HttpConnection {
 public:
  engine::HttpResult get(const std::string&, const Receiver&) override { return {}; }
  engine::HttpResult post(const std::string&, const Query&, const std::string&, const std::string&,
                          std::size_t) override {
    return {};
  }
};

std::unique_ptr<engine::HttpConnection> connect(const std::string& url) {
  std::string error;
  if (auto http = engine::connectHttp(url, error)) {
    // The network stack loads with the first connection, so its clean-up at exit runs before
    // anything made earlier is freed: the shared client and its thread must end before that.
    static std::once_flag endFirst;
    std::call_once(endFirst, [] { std::atexit([] { SharedLeaderboard::reset(); }); });
    return http;
  }
  static std::once_flag toldOnce;
  std::call_once(toldOnce, [&] { std::cerr << "throttle-yard: " << error << "\n"; });
  return std::make_unique<NoConnection>();
}

// A field of a server's answer, or `fallback` when it is missing or of another type: an answer
// is outside input, and one of the wrong shape must not end the client's thread (and the game).
template <typename T>
T field(const nlohmann::json& object, const char* key, T fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const nlohmann::json::exception&) {
    return fallback;
  }
}

std::string errorOf(const std::string& body) {
  return field<std::string>(nlohmann::json::parse(body, nullptr, false), "error", "");
}

std::string errorOf(const engine::HttpResult& result) {
  return result.answered ? errorOf(result.body) : "";
}

// A board or verdict answer is a few KiB. Read as it comes and cut off past this, so that a
// server sending without end cannot fill the game's memory.
constexpr size_t kMaxAnswerBytes = size_t{256} << 10;

engine::HttpResult getAnswer(const std::string& url, const std::string& path, std::string& body,
                             bool& tooLarge) {
  return connect(url)->get(path, [&](const char* data, size_t length) {
    if (body.size() + length > kMaxAnswerBytes) return !(tooLarge = true);
    body.append(data, length);
    return true;
  });
}

// Names are shown on the board: at most 20 characters (the server takes no longer ones), and
// nothing that is not printable.
std::string shownName(std::string name) {
  std::string shown;
  int characters = 0;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    const bool starts = (byte & 0xC0) != 0x80;
    if (starts && ++characters > 20) break;
    shown += c;
  }
  return shown;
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
    std::string text;
    bool tooLarge = false;
    auto result = getAnswer(url_, "/api/runs/" + std::to_string(id), text, tooLarge);
    Reply reply;
    reply.asked = Reply::Kind::Verdict;
    reply.id = id;
    reply.httpStatus = result.status;
    nlohmann::json body =
        result.answered ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (tooLarge) {
      reply.error = "the server's answer is too large";
    } else if (result.answered && result.status == 200 && body.is_object()) {
      reply.kind = Reply::Kind::Verdict;
      reply.verdict = field<std::string>(body, "status", "");
      reply.level = field(body, "level", 0);
      reply.time = field(body, "time", 0.0f);
      reply.stars = field(body, "stars", 0);
      reply.error = field<std::string>(body, "reason", "");
    } else {
      reply.error = result.answered ? errorOf(text) : "no answer";
    }
    reachable(tooLarge || result.answered);
    deliver(std::move(reply));
  });
}

void LeaderboardClient::requestBoard(int level, int count) {
  enqueue([this, level, count] {
    std::string text;
    bool tooLarge = false;
    auto result = getAnswer(
        url_, "/api/levels/" + std::to_string(level) + "/top?count=" + std::to_string(count), text,
        tooLarge);
    Reply reply;
    reply.asked = Reply::Kind::Board;
    reply.level = level;
    reply.httpStatus = result.status;
    nlohmann::json body =
        result.answered ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (tooLarge) {
      reply.error = "the server's answer is too large";
    } else if (result.answered && result.status == 200 && body.is_object() &&
               body.contains("runs") && body["runs"].is_array()) {
      reply.kind = Reply::Kind::Board;
      for (const auto& row : body["runs"]) {
        if (!row.is_object()) continue;
        if (reply.board.size() >= static_cast<size_t>(std::max(count, 0))) break;
        reply.board.push_back({field(row, "place", 0), field(row, "id", int64_t{0}),
                               field(row, "time", 0.0f), field(row, "stars", 0),
                               field(row, "rider", 0),
                               shownName(field<std::string>(row, "name", "")),
                               field<std::string>(row, "date", "").substr(0, 32)});
      }
    } else {
      reply.error = result.answered ? errorOf(text) : "no answer";
    }
    reachable(tooLarge || result.answered);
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
    auto result = connect(url_)->get("/api/runs/" + std::to_string(id) + "/file",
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
    reply.httpStatus = result.status;
    if (tooLarge || tooSlow) {
      reply.error = tooLarge ? "the run file is larger than " +
                                   std::to_string(kMaxRunFileBytes >> 20) + " MiB"
                             : "the run file took longer than " +
                                   std::to_string(kRunFileDeadline.count()) + " s to come";
      reachable(true);
      deliver(std::move(reply));
      return;
    }
    if (result.answered && result.status == 200) {
      reply.kind = Reply::Kind::RunFile;
      reply.runFile = std::move(body);
    } else if (result.answered) {
      reply.error = errorOf(body);
      if (reply.error.empty()) reply.error = "status " + std::to_string(result.status);
    } else {
      reply.error = "no answer";
    }
    reachable(result.answered);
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
  const std::unique_ptr<engine::HttpConnection> http = connect(url_);
  for (const QueuedSubmission& queued : outbox_.pending()) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    const engine::HttpResult result = http->post("/api/runs", {{"name", queued.playerName}},
                                                 queued.run, "text/plain", kMaxAnswerBytes);
    reachable(result.answered);
    // No answer, too many submissions or a server in trouble: keep it for later.
    if (!result.answered || result.status == 429 || result.status >= 500) break;
    Reply reply;
    reply.httpStatus = result.status;
    if (result.status == 202 || result.status == 409) {
      reply.kind = Reply::Kind::Submitted;
      nlohmann::json body = nlohmann::json::parse(result.body, nullptr, false);
      reply.id = field(body, "id", int64_t{0});
      reply.level = field(body, "level", 0);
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
