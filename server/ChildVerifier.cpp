#include "server/ChildVerifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/replay/HeadlessGame.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/platform/Sanitizers.h"
#include "replay/RunFormat.h"
#include "replay/RunPlayer.h"
#include "server/Submission.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr bool kLimitAddressSpace = !engine::kAddressSanitizerBuild;

constexpr size_t kMaxAnswerBytes = 64 * 1024;
constexpr auto kReadyDeadline = std::chrono::minutes(5);

bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool writeAll(int fd, const std::string& bytes) {
  return writeAll(fd, bytes.data(), bytes.size());
}

// Reads until `fd` closes (true), the answer holds a newline when `line` (true), or the deadline
// passes or the read fails (false).
bool readUntil(int fd, Clock::time_point deadline, bool line, std::string& answer) {
  char buffer[4096];
  while (!(line && answer.find('\n') != std::string::npos)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return !line;
    if (answer.size() < kMaxAnswerBytes) answer.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

bool readExactly(int fd, size_t size, std::string& out) {
  out.resize(size);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, out.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// One byte at a time up to the newline: the length line is short and the rest must stay unread.
bool readLengthLine(int fd, size_t& length) {
  std::string line;
  char c = 0;
  while (line.size() < 24) {
    ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (c == '\n') {
      auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), length);
      return error == std::errc() && end == line.data() + line.size() &&
             length <= replay::RunFormat::kMaxBytes;
    }
    line += c;
  }
  return false;
}

nlohmann::json refusal(const std::string& reason) {
  return {{"accepted", false}, {"reason", reason}};
}

// In the forked child: reads and rides the run in the loaded game, writes the verdict.
[[noreturn]] void rideAndAnswer(engine::World& world, const std::string& text, int answer) {
  replay::RunRecord run;
  std::string error;
  nlohmann::json verdict;
  replay::RunPlayer player(world);
  if (!replay::RunFormat::read(text, run, error) || !player.begin(run, error)) {
    verdict = refusal(error);
  } else {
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
  std::string line = verdict.dump() + "\n";
  writeAll(answer, line);
  _exit(0);
}

// In the verifier process: one run in a fresh child, judged by how the child ends.
nlohmann::json verifyOne(engine::World& world, const std::string& text,
                         const VerifierLimits& limits) {
  int answer[2];
  if (pipe2(answer, O_CLOEXEC) != 0) return {{"retry", "pipe failed"}};
  pid_t child = fork();
  if (child < 0) {
    ::close(answer[0]), ::close(answer[1]);
    return {{"retry", "fork failed"}};
  }
  if (child == 0) {
    ::close(answer[0]);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds + 1)};
    setrlimit(RLIMIT_CPU, &cpu);
    if (kLimitAddressSpace) {
      rlimit memory{limits.memoryBytes, limits.memoryBytes};
      setrlimit(RLIMIT_AS, &memory);
    }
    rideAndAnswer(world, text, answer[1]);
  }
  ::close(answer[1]);
  std::string said;
  bool inTime =
      readUntil(answer[0], Clock::now() + std::chrono::seconds(limits.wallSeconds), false, said);
  ::close(answer[0]);
  if (!inTime) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (!inTime) {
    // Out of wall-clock time with processor time to spare: the machine was too busy, which is
    // no fault of the run.
    double used = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (used < limits.cpuSeconds * 0.9) {
      return {{"retry", "the machine was too busy to ride the run again in time"}};
    }
    return refusal("riding the run again took longer than " + std::to_string(limits.wallSeconds) +
                   " s");
  }
  if (WIFSIGNALED(status)) {
    int signal = WTERMSIG(status);
    if (signal == SIGXCPU || signal == SIGKILL) {
      return refusal("riding the run again needed more than " + std::to_string(limits.cpuSeconds) +
                     " s of processor time");
    }
    return refusal("riding the run again stopped the verifier (signal " + std::to_string(signal) +
                   ")");
  }
  nlohmann::json verdict = nlohmann::json::parse(said, nullptr, false);
  if (WEXITSTATUS(status) != 0 || !verdict.is_object() || !verdict.contains("accepted")) {
    // Running out of memory ends the child with a message and a failure status.
    return refusal("riding the run again stopped the verifier (status " +
                   std::to_string(WEXITSTATUS(status)) + ")");
  }
  return verdict;
}

}  // namespace

int runVerifierProcess(int in, int out, const VerifierLimits& limits) {
  engine::World world;
  if (!content::loadHeadlessGame(world)) {
    std::cerr << "throttle-yard-server: the game scene did not load\n";
    return 3;
  }
  // Riding a run asks for the lengths of the motor's and the effects' clips, and a clip is
  // synthesized on its first need: made once here, every child inherits them ready.
  content::sounds::soundLibrary().makeAll();
  if (!writeAll(out, std::string("{\"ready\":true}\n"))) return 0;
  size_t length = 0;
  std::string text;
  while (readLengthLine(in, length) && readExactly(in, length, text)) {
    std::string line = verifyOne(world, text, limits).dump() + "\n";
    if (!writeAll(out, line)) break;
  }
  return 0;
}

VerifierProcess::VerifierProcess(std::string executable, VerifierLimits limits)
    : executable_(std::move(executable)), limits_(limits) {}

VerifierProcess::~VerifierProcess() {
  stop();
}

bool VerifierProcess::start(std::string& problem) {
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0) return problem = "pipe failed", false;
  if (pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]), ::close(input[1]);
    return problem = "pipe failed", false;
  }
  // Everything the child needs is made before fork: after it, in a threaded server, only
  // system calls are safe.
  std::string self = executable_;
  std::string flag = "--verifier";
  std::string cpuFlag = "--verify-cpu-seconds", cpu = std::to_string(limits_.cpuSeconds);
  std::string memoryFlag = "--verify-memory-mb", memory = std::to_string(limits_.memoryBytes >> 20);
  char* argv[] = {self.data(),       flag.data(),   cpuFlag.data(), cpu.data(),
                  memoryFlag.data(), memory.data(), nullptr};
  rlimit noCore{0, 0};
  pid_t child = fork();
  if (child < 0) {
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    return problem = "fork failed", false;
  }
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The server blocks its stop signals and ignores SIGPIPE; the verifier starts with neither.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close_range(3, ~0u, 0);
    setrlimit(RLIMIT_CORE, &noCore);
    execv(self.c_str(), argv);
    _exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  pid_ = child;
  toVerifier_ = input[1];
  fromVerifier_ = output[0];
  // Loading the game takes a moment (much longer in a sanitizer build on a busy machine).
  std::string ready;
  if (!readUntil(fromVerifier_, Clock::now() + kReadyDeadline, true, ready) ||
      ready.find("\"ready\"") == std::string::npos) {
    stop();
    problem = "the verifier process did not load the game";
    return false;
  }
  return true;
}

void VerifierProcess::stop() {
  if (toVerifier_ >= 0) ::close(toVerifier_);
  if (fromVerifier_ >= 0) ::close(fromVerifier_);
  toVerifier_ = fromVerifier_ = -1;
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

void VerifierProcess::warmUp() {
  std::string problem;
  if (pid_ < 0) start(problem);
}

ChildVerdict VerifierProcess::verify(const std::string& runText) {
  ChildVerdict verdict;
  if (pid_ < 0 && !start(verdict.problem)) return verdict;
  std::string header = std::to_string(runText.size()) + "\n";
  std::string answer;
  // The verifier enforces the run's own deadline; this one only catches a verifier that hangs.
  auto deadline = Clock::now() + std::chrono::seconds(limits_.wallSeconds + 30);
  if (!writeAll(toVerifier_, header) || !writeAll(toVerifier_, runText) ||
      !readUntil(fromVerifier_, deadline, true, answer)) {
    stop();
    verdict.problem = "the verifier process stopped";
    return verdict;
  }
  nlohmann::json line = nlohmann::json::parse(answer.substr(0, answer.find('\n')), nullptr, false);
  if (!line.is_object() || line.contains("retry") || !line.contains("accepted")) {
    verdict.problem = line.is_object() ? line.value("retry", "no answer") : "no answer";
    return verdict;
  }
  verdict.judged = true;
  verdict.measurement.accepted = line.value("accepted", false);
  verdict.measurement.reason = line.value("reason", std::string());
  verdict.measurement.time = static_cast<float>(line.value("time", 0.0));
  verdict.measurement.stars = line.value("stars", 0);
  verdict.measurement.money = line.value("money", 0);
  return verdict;
}

}  // namespace server
