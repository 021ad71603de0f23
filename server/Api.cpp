/*
 * Serves the leaderboard over HTTP, turning requests into store calls and results into JSON. A
 * request first meets the per-address rate limits, then its route, which checks the input, asks
 * the store and answers through reply or refuse. Submitting only queues a run: the client gets an
 * id and reads the verdict later by that id. Levels are numbered from 1 outside and from 0 inside,
 * so they are shifted at this boundary. Errors raised by the HTTP library and exceptions from
 * handlers are given the same JSON shape as the routes' own refusals.
 */
#include "server/Api.h"

#include <httplib.h>
#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "replay/RunRecord.h"
#include "server/Submission.h"

namespace server {
namespace {

constexpr int kMaxBoardCount = 100;

void reply(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_content(body.dump() + "\n", "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) {
  reply(res, status, {{"error", why}});
}

// A whole number in [low, high], or nothing.
std::optional<int64_t> parseNumber(const std::string& text, int64_t low, int64_t high) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x", which stops at the x, is refused like an empty
  // text; a number too big for 64 bits comes back as an error, not a wrapped value.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Times go out in their shortest exact float form (21.433332, not 21.433332443237305).
double asShownTime(float time) {
  char text[32];
  // Writes the shortest digits that identify the float, then reads them back as a double, so the
  // JSON writer prints those digits rather than the float's widened value.
  auto end = std::to_chars(text, text + sizeof text, time).ptr;
  double value = 0;
  std::from_chars(text, end, value);
  return value;
}

nlohmann::json statusJson(const RunStatus& s) {
  // A run being ridden again is still pending to the client.
  std::string status = s.status == "verifying" ? "pending" : s.status;
  nlohmann::json body = {{"id", s.id},           {"status", status}, {"name", s.name},
                         {"level", s.level + 1}, {"rider", s.rider}, {"submitted", s.submitted}};
  // Results go out only with an accepted run and a reason only with a refused one; a pending run
  // carries neither.
  if (status == "accepted") {
    body["time"] = asShownTime(s.time);
    body["stars"] = s.stars;
    body["money"] = s.money;
  } else if (status == "refused") {
    body["reason"] = s.reason;
  }
  return body;
}

}  // namespace

Api::Api(Store& store, const ApiLimits& limits)
    : store_(store),
      limits_(limits),
      requests_(limits.requestsPerSecond, limits.requestBurst),
      submits_(limits.submitsPerSecond, limits.submitBurst) {}

// The handlers capture this and use its store, limits and limiters on later requests, so the Api
// must outlive the server's use of them.
void Api::install(httplib::Server& http) {
  http.set_payload_max_length(limits_.maxBodyBytes);

  // Runs before the body is read, so a client over its limit costs no more than its headers.
  http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    bool submit = req.method == "POST";
    // A POST has to pass both limiters; one turned down by the general limiter is not put to the
    // submission limiter.
    if (!requests_.allow(req.remote_addr) || (submit && !submits_.allow(req.remote_addr))) {
      res.set_header("Retry-After", "1");
      refuse(res, 429,
             submit ? "too many submissions from this address; try again later"
                    : "too many requests from this address; try again shortly");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  http.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
    // The library also calls this for error statuses set by the routes. A body already written is
    // kept, otherwise "no run has this id" would turn into "no such address".
    if (!res.body.empty()) return;
    if (res.status == 413) {
      refuse(res, 413,
             "the body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
    } else if (res.status == 404) {
      refuse(res, 404, "no such address");
    } else {
      refuse(res, res.status, "the request was refused");
    }
  });

  http.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
        std::string what = "unknown";
        try {
          if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& e) {
          what = e.what();
        } catch (...) {
        }
        // The exception's text goes to the log only; the client gets a fixed message.
        std::cerr << "throttle-yard-server: " << what << "\n";
        refuse(res, 503, "the leaderboard's database is not available; try again later");
      });

  http.Get("/api/health", [](const httplib::Request&, httplib::Response& res) {
    reply(res, 200, {{"ok", true}});
  });

  http.Post("/api/runs", [this](const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("name")) return refuse(res, 400, "the submission needs ?name=PLAYER");
    std::string error;
    std::optional<NewSubmission> submission =
        checkSubmission(req.get_param_value("name"), req.body, error);
    if (!submission) return refuse(res, 400, error);
    std::optional<int64_t> id = store_.submit(*submission);
    // An empty id from the store means the run is a duplicate, answered as a conflict.
    if (!id) return refuse(res, 409, "this run was submitted before");
    reply(res, 202,
          {{"id", *id},
           {"status", "pending"},
           {"level", submission->level + 1},
           {"rider", submission->rider}});
  });

  http.Get(R"(/api/runs/(\d{1,18}))", [this](const httplib::Request& req, httplib::Response& res) {
    // Eighteen digits always fit in 64 bits, so among the ids this route matches only zero fails
    // here.
    std::optional<int64_t> id = parseNumber(req.matches[1], 1, INT64_MAX);
    std::optional<RunStatus> status = id ? store_.status(*id) : std::nullopt;
    if (!status) return refuse(res, 404, "no run has this id");
    reply(res, 200, statusJson(*status));
  });

  http.Get(R"(/api/runs/(\d{1,18})/file)",
           [this](const httplib::Request& req, httplib::Response& res) {
             std::optional<int64_t> id = parseNumber(req.matches[1], 1, INT64_MAX);
             std::optional<std::string> run = id ? store_.acceptedRun(*id) : std::nullopt;
             if (!run) return refuse(res, 404, "no accepted run has this id");
             res.set_content(*run, "text/plain; charset=utf-8");
           });

  http.Get(R"(/api/levels/(\d{1,3})/top)", [this](const httplib::Request& req,
                                                  httplib::Response& res) {
    // The route lets through up to three digits, so level 0 or 999 is refused here, while a longer
    // number matches no route at all.
    std::optional<int64_t> level = parseNumber(req.matches[1], 1, replay::RunRecord::kLevelCount);
    if (!level) return refuse(res, 404, "levels are numbered 1 to 20");
    int64_t count = 10;
    if (req.has_param("count")) {
      // A count of 0, 101 or "ten" is refused rather than clamped; leaving it out gives 10.
      std::optional<int64_t> asked = parseNumber(req.get_param_value("count"), 1, kMaxBoardCount);
      if (!asked) return refuse(res, 400, "count must be a whole number from 1 to 100");
      count = *asked;
    }
    nlohmann::json runs = nlohmann::json::array();
    int place = 0;
    // A request for level 3 asks the store for level 2. Places follow the store's order, so equal
    // times still get different places.
    for (const BoardEntry& e : store_.top(static_cast<int>(*level) - 1, static_cast<int>(count))) {
      runs.push_back({{"place", ++place},
                      {"id", e.id},
                      {"time", asShownTime(e.time)},
                      {"stars", e.stars},
                      {"rider", e.rider},
                      {"name", e.name},
                      {"date", e.date}});
    }
    reply(res, 200, {{"level", *level}, {"runs", runs}});
  });
}

}  // namespace server
