// throttle-yard-server: the leaderboard service (docs/server.md).
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "server/Api.h"
#include "server/ServerOptions.h"
#include "server/Store.h"
#include "server/VerifierPool.h"

namespace {

// Asks the kernel for the path of the running program, which the pool needs to start its child
// processes. An unreadable link gives an empty string.
std::string ownExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

// Blocks the stop signals in every thread; one thread waits for them and calls `stop`.
std::thread stopOnSignal(std::function<void()> stop) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads started later inherit this mask, so call this before the pool and the HTTP threads
  // start. A thread with SIGTERM unblocked would let the signal end the process without a clean
  // stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return std::thread([signals, stop = std::move(stop)] {
    int received = 0;
    sigwait(&signals, &received);
    stop();
  });
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options;
  std::string error;
  if (!server::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc), options,
                                  error)) {
    std::cerr << "throttle-yard-server: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << server::serverUsage();
    return 0;
  }
  if (options.verifier) {
    // The server's pipes move off stdin and stdout, so that nothing the game prints can be taken
    // for an answer.
    int in = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    // The 3 is the lowest descriptor allowed, so a copy cannot land on a standard stream. Both
    // copies must exist before the dup2 calls replace the originals.
    int out = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (in < 0 || out < 0 || nothing < 0) return 3;
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    return server::runVerifierProcess(in, out, options.limits);
  }
  // Writing to a closed socket or pipe then fails with an error instead of killing the process.
  signal(SIGPIPE, SIG_IGN);

  std::string self = ownExecutable();
  bool postgres = options.database.starts_with("postgres");
  // An explicit count wins, even 0. Otherwise a PostgreSQL server that is not a worker gets none,
  // and the rest get one per core, or 1 when the core count is unknown.
  int verifiers = options.verifiers >= 0 ? options.verifiers
                  : postgres && !options.worker
                      ? 0
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::unique_ptr<server::Store> store;
  try {
    if (options.database.empty()) {
      // SQLite can create a missing file but not a missing folder.
      std::filesystem::create_directories(options.dataDir);
      options.database = (std::filesystem::path(options.dataDir) / "leaderboard.sqlite").string();
    }
    // One connection for each thread that may use the store: 4 verifiers and 8 HTTP threads ask
    // for 12, a worker with 4 verifiers for 5.
    int connections = verifiers + (options.worker ? 1 : options.httpThreads);
    store = server::openStore(options.database, connections);
  } catch (const std::exception& e) {
    std::cerr << "throttle-yard-server: " << e.what() << "\n";
    return 1;
  }

  if (options.worker) {
    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
    std::thread signals = stopOnSignal([&] {
      // Changing the flag under the lock keeps the wake-up from slipping between the waiter's
      // check and its sleep.
      std::lock_guard lock(mutex);
      stop = true;
      stopped.notify_all();
    });
    {
      // Leaving this block destroys the pool, which joins its threads while the store still
      // exists.
      server::VerifierPool pool(*store, self, options.limits, verifiers);
      std::cout << "throttle-yard-server: worker verifying with " << verifiers << " threads"
                << std::endl;
      std::unique_lock lock(mutex);
      stopped.wait(lock, [&] { return stop; });
    }
    signals.join();
    return 0;
  }

  httplib::Server http;
  int threads = options.httpThreads;
  // The HTTP library takes ownership of the returned pool.
  http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  http.set_tcp_nodelay(true);  // small answers go out at once, not after a delayed ACK
  http.set_read_timeout(options.readTimeoutSeconds, 0);
  http.set_write_timeout(options.readTimeoutSeconds, 0);
  http.set_keep_alive_timeout(options.readTimeoutSeconds);
  server::Api api(*store, options.api);
  api.install(http);

  int port = options.port;
  // Port 0 lets the system choose; the real port is printed below. Both ways of binding report
  // failure as a negative port.
  if (port == 0) {
    port = http.bind_to_any_port(options.host);
  } else if (!http.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) {
    std::cerr << "throttle-yard-server: cannot listen on " << options.host << ":" << options.port
              << "\n";
    return 1;
  }
  std::thread signals = stopOnSignal([&] { http.stop(); });
  int status = 0;
  {
    server::VerifierPool pool(*store, self, options.limits, verifiers);
    std::cout << "throttle-yard-server: listening on http://" << options.host << ":" << port << " ("
              << (postgres ? "PostgreSQL" : options.database) << ", " << verifiers << " verifiers)"
              << std::endl;
    // Blocks until the signal thread calls stop().
    if (!http.listen_after_bind()) status = 1;
  }
  if (signals.joinable()) {
    // Stopped other than by a signal: wake the signal thread so that it can end.
    if (status != 0) kill(getpid(), SIGTERM);
    signals.join();
  }
  return status;
}
