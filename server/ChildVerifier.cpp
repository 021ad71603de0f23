#include "server/ChildVerifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/replay/HeadlessGame.h"
#include "engine/core/World.h"
#include "replay/RunFormat.h"
#include "replay/RunPlayer.h"
#include "server/Submission.h"

namespace server {
namespace {

// Under AddressSanitizer the shadow memory needs terabytes of address space.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif
#else
constexpr bool kLimitAddressSpace = true;
#endif

constexpr size_t kMaxAnswerBytes = 64 * 1024;

void writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the child stopped reading: its exit status tells why
    done += static_cast<size_t>(n);
  }
}

// Reads the child's answer until it closes its output or the deadline passes.
bool readAnswer(int fd, std::chrono::steady_clock::time_point deadline, std::string& answer) {
  char buffer[4096];
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    if (answer.size() < kMaxAnswerBytes) answer.append(buffer, static_cast<size_t>(n));
  }
}

ChildVerdict refused(const std::string& reason) {
  ChildVerdict v;
  v.judged = true;
  v.measurement.reason = reason;
  return v;
}

}  // namespace

ChildVerdict verifyInChild(const std::string& executable, const std::string& runText,
                           const VerifierLimits& limits) {
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0) return {false, {}, "pipe failed"};
  if (pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]), ::close(input[1]);
    return {false, {}, "pipe failed"};
  }
  // Everything the child needs is made before fork: after it only system calls are safe.
  std::string self = executable;
  char flag[] = "--verify-child";
  char* argv[] = {self.data(), flag, nullptr};
  rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds + 1)};
  rlimit memory{limits.memoryBytes, limits.memoryBytes};
  rlimit noCore{0, 0};

  pid_t child = fork();
  if (child < 0) {
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    return {false, {}, "fork failed"};
  }
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The server blocks its stop signals and ignores SIGPIPE; the child starts with neither.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close_range(3, ~0u, 0);
    setrlimit(RLIMIT_CPU, &cpu);
    if (kLimitAddressSpace) setrlimit(RLIMIT_AS, &memory);
    setrlimit(RLIMIT_CORE, &noCore);
    execv(self.c_str(), argv);
    _exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  writeAll(input[1], runText);
  ::close(input[1]);
  std::string answer;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds);
  bool inTime = readAnswer(output[0], deadline, answer);
  ::close(output[0]);
  if (!inTime) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!inTime) {
    return refused("riding the run again took longer than " + std::to_string(limits.wallSeconds) +
                   " s");
  }
  if (WIFSIGNALED(status)) {
    int signal = WTERMSIG(status);
    if (signal == SIGXCPU || signal == SIGKILL) {
      return refused("riding the run again needed more than " + std::to_string(limits.cpuSeconds) +
                     " s of processor time");
    }
    return refused("riding the run again stopped the verifier (signal " + std::to_string(signal) +
                   ")");
  }
  int code = WEXITSTATUS(status);
  if (code == 127 || code == 3)
    return {false, {}, "the verifier could not start (status " + std::to_string(code) + ")"};
  nlohmann::json verdict = nlohmann::json::parse(answer, nullptr, false);
  if (code != 0 || !verdict.is_object() || !verdict.contains("accepted")) {
    // Out of memory ends the child with a message and a failure status.
    return refused("riding the run again stopped the verifier (status " + std::to_string(code) +
                   ")");
  }
  ChildVerdict v;
  v.judged = true;
  v.measurement.accepted = verdict.value("accepted", false);
  v.measurement.reason = verdict.value("reason", std::string());
  v.measurement.time = static_cast<float>(verdict.value("time", 0.0));
  v.measurement.stars = verdict.value("stars", 0);
  v.measurement.money = verdict.value("money", 0);
  return v;
}

int runVerifyChild(std::istream& in, std::ostream& out) {
  std::string text;
  text.reserve(4096);
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > replay::RunFormat::kMaxBytes) break;
  }
  nlohmann::json verdict;
  replay::RunRecord run;
  std::string error;
  if (!replay::RunFormat::read(text, run, error)) {
    verdict = {{"accepted", false}, {"reason", error}};
  } else {
    engine::World world;
    if (!content::loadHeadlessGame(world)) {
      std::cerr << "throttle-yard-server: the game scene did not load\n";
      return 3;
    }
    replay::RunPlayer player(world);
    if (!player.begin(run, error)) {
      out << nlohmann::json{{"accepted", false}, {"reason", error}}.dump() << "\n" << std::flush;
      return 0;
    }
    while (player.step()) {
    }
    replay::RunResult result = player.result();
    Measurement m = judge(run, result.finished, result.time, result.stars, result.money);
    verdict = {{"accepted", m.accepted},
               {"reason", m.reason},
               {"time", static_cast<double>(m.time)},
               {"stars", m.stars},
               {"money", m.money}};
  }
  out << verdict.dump() << "\n" << std::flush;
  return 0;
}

}  // namespace server
