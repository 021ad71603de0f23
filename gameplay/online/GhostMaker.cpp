/*
 * Rides a stored run in a second process of the game, which writes the ghost, while the caller
 * carries on. A successful start launches the process, limits it and leaves the state at Riding;
 * poll, called repeatedly, then collects the exit without blocking and passes the status to ended,
 * or gives up at the deadline. cancel kills a process still held, waits for it and returns to
 * Idle. On failure problem_ holds the text to show, which ended may take from the process's log.
 * In the web build start fails at once.
 */
#include "online/GhostMaker.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/platform/Sanitizers.h"
#include "menus/Catalogue.h"

namespace online {

using game::Catalogue;
namespace {

// Held by both setExecutable and start, so the path is not copied while it is being replaced.
std::mutex executableMutex;
std::string executable = "/proc/self/exe";

}  // namespace

void GhostMaker::setExecutable(std::string path) {
  std::lock_guard lock(executableMutex);
  // /proc/self/exe is Linux's link to the running program; an empty path goes back to it.
  executable = path.empty() ? "/proc/self/exe" : std::move(path);
}

#ifndef __EMSCRIPTEN__
namespace {

// AddressSanitizer reserves terabytes of address space for its shadow memory, so a build with it
// could not run under RLIMIT_AS.
constexpr bool kLimitAddressSpace = !engine::kAddressSanitizerBuild;

constexpr size_t kMaxReasonLength = 160;

// The copy's last word on its error stream ("throttle-yard: why"), as one short line.
std::string lastLine(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  if (!in) return "";
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // Reads at most the last 4096 bytes: a log of 10000 bytes is read from 5904, a shorter one from
  // 0.
  const std::streamoff from = std::max<std::streamoff>(0, size - 4096);
  in.seekg(from);
  std::string tail(static_cast<size_t>(size - from), '\0');
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  const size_t lastBreak = tail.find_last_of('\n');
  std::string line = lastBreak == std::string::npos ? tail : tail.substr(lastBreak + 1);
  constexpr std::string_view kPrefix = "throttle-yard: ";
  // "throttle-yard: /tmp/a.tyrun: bad header" loses its prefix here and its path below, leaving
  // "bad header"; the 8 is the length of ".tyrun: ".
  if (line.starts_with(kPrefix)) line.erase(0, kPrefix.size());
  // A path of the scratch folder says nothing to the player.
  if (auto colon = line.find(".tyrun: "); colon != std::string::npos) line.erase(0, colon + 8);
  // Works on bytes, so a two-byte UTF-8 letter turns into two question marks.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c < 32 || c > 126; }, '?');
  // A line of 200 characters keeps 157 and gets three dots, which makes exactly 160.
  if (line.size() > kMaxReasonLength) line = line.substr(0, kMaxReasonLength - 3) + "...";
  return line;
}

}  // namespace

bool GhostMaker::start(const std::filesystem::path& run, const std::filesystem::path& ghost,
                       const std::filesystem::path& scratch, std::string& error) {
  // Ends a ride still in progress, so one object holds at most one process.
  cancel();
  problem_.clear();
  std::error_code ec;
  std::filesystem::create_directories(scratch / "data", ec);
  // A ghost left from an earlier ride must not pass for the result of this one.
  std::filesystem::remove(ghost, ec);
  log_ = scratch / "ride.log";
  std::vector<std::string> args;
  {
    std::lock_guard lock(executableMutex);
    args = {executable, "--headless", "--no-save",     "--data-dir",  (scratch / "data").string(),
            "--verify", run.string(), "--write-ghost", ghost.string()};
  }
  // These pointers lead into the strings of args, which must stay unchanged until the spawn has
  // returned; the list ends with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int logFd = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (logFd < 0) {
    error =
        Catalogue::format("the ghost's scratch folder {1} cannot be written", {scratch.string()});
    state_ = State::Failed;
    problem_ = error;
    return false;
  }
  // Spawned rather than forked: a fork would copy the page tables of the whole running game
  // (its textures, its GL driver) in the middle of a frame.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The actions run in the order added: the log must become the error stream before everything
  // from descriptor 3 up is closed, logFd included. The duplicate does not inherit close-on-exec,
  // so it stays open in the new program.
  posix_spawn_file_actions_adddup2(&files, logFd, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // Blocked and ignored signals carry over into a new program. Clearing both lets SIGXCPU end the
  // copy at its processor limit, whatever this process has set.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = -1;
  const int failed = posix_spawn(&child, argv[0], &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  ::close(logFd);
  if (failed != 0) {
    error = Catalogue::tr("the game could not start a second copy to ride the run");
    state_ = State::Failed;
    problem_ = error;
    return false;
  }
  // The limits are put on at once: processor time counts from the copy's start, and the copy
  // loads the game for a good while before it reads the run.
  const rlimit cpu{static_cast<rlim_t>(limits_.cpuSeconds),
                   static_cast<rlim_t>(limits_.cpuSeconds + 1)};
  const rlimit memory{limits_.memoryBytes, limits_.memoryBytes};
  const rlimit noCore{0, 0};
  // With cpuSeconds at 20, SIGXCPU comes at 20 s and SIGKILL at 21 s. A copy that cannot be
  // limited is killed and waited for, so it neither runs on nor stays a zombie.
  if (prlimit(child, RLIMIT_CPU, &cpu, nullptr) != 0 ||
      (kLimitAddressSpace && prlimit(child, RLIMIT_AS, &memory, nullptr) != 0)) {
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    error = Catalogue::tr("the copy riding the run could not be limited");
    state_ = State::Failed;
    problem_ = error;
    return false;
  }
  // The result is not checked: this limit only keeps a crash from leaving a core file, and the
  // ride can go on without it.
  prlimit(child, RLIMIT_CORE, &noCore, nullptr);
  pid_ = child;
  deadline_ = std::chrono::steady_clock::now() + limits_.wall;
  state_ = State::Riding;
  return true;
}

GhostMaker::State GhostMaker::poll() {
  // Outside a ride the last outcome is returned again, so polling after the end is harmless.
  if (state_ != State::Riding || pid_ <= 0) return state_;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  // The exit is looked at before the deadline, so a copy found finished counts even when the time
  // is up. Dropping pid_ keeps a later cancel from signalling a number the system may have reused.
  if (done == pid_) {
    pid_ = -1;
    ended(status);
  } else if (done < 0 && errno != EINTR) {
    pid_ = -1;
    state_ = State::Failed;
    problem_ = Catalogue::tr("the copy riding the run was lost");
  } else if (std::chrono::steady_clock::now() >= deadline_) {
    // cancel sets Idle, so Failed has to be set after it.
    cancel();
    state_ = State::Failed;
    problem_ = Catalogue::format("riding the run again took longer than {1} s",
                                 {std::to_string(limits_.wall.count())});
  }
  return state_;
}

// Exit status 0 means Made and 1 means the run did not reach the finish; for other codes the log's
// last line gives the reason, or the bare number if the log yields nothing.
void GhostMaker::ended(int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    state_ = State::Made;
    return;
  }
  state_ = State::Failed;
  if (WIFSIGNALED(status)) {
    // SIGKILL counts as the processor limit too, since it is what the hard limit sends one second
    // after SIGXCPU.
    const int signal = WTERMSIG(status);
    problem_ =
        signal == SIGXCPU || signal == SIGKILL
            ? Catalogue::format("riding the run again needed more than {1} s of processor time",
                                {std::to_string(limits_.cpuSeconds)})
            : Catalogue::format("riding the run again stopped on signal {1}",
                                {std::to_string(signal)});
    return;
  }
  const int code = WEXITSTATUS(status);
  if (code == 1) {
    problem_ = Catalogue::tr("ridden again, the run does not reach the finish");
  } else {
    problem_ = lastLine(log_);
    if (problem_.empty())
      problem_ =
          Catalogue::format("riding the run again failed (status {1})", {std::to_string(code)});
  }
}

void GhostMaker::cancel() {
  if (pid_ > 0) {
    // The wait blocks until the killed copy is gone and is repeated when a signal interrupts it;
    // without it the copy would remain a zombie.
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
  state_ = State::Idle;
}

#else  // __EMSCRIPTEN__

// No process is launched here; poll goes on returning Failed until cancel sets Idle.
bool GhostMaker::start(const std::filesystem::path&, const std::filesystem::path&,
                       const std::filesystem::path&, std::string& error) {
  error = Catalogue::tr("racing a downloaded run needs the desktop game");
  state_ = State::Failed;
  problem_ = error;
  return false;
}

GhostMaker::State GhostMaker::poll() {
  return state_;
}

void GhostMaker::ended(int) {}

void GhostMaker::cancel() {
  pid_ = -1;
  state_ = State::Idle;
}

#endif  // __EMSCRIPTEN__

}  // namespace online
