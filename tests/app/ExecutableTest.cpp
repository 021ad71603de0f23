// The executable as a player or a test script meets it: refused options, the display, the data
// folder lock, stopping and time limits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Result {
  int status = -1;
  std::string out;
};

// Runs the game through the shell with its output (both streams) captured.
Result runGame(const std::string& args, const std::string& env = "") {
  const std::string cmd = env + " " + TY_GAME_EXECUTABLE + " " + args + " 2>&1";
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A fresh folder of this test's own: the game's data never mixes with another test's.
class Folder {
 public:
  Folder() {
    std::string pattern = std::string(TY_TEST_BINARY_DIR) + "/exe-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) ADD_FAILURE() << "mkdtemp";
    path_ = buffer.data();
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A game started in the background, its output going to a file.
class Background {
 public:
  Background(const std::vector<std::string>& args, const std::string& output) {
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      std::vector<char*> argv{const_cast<char*>(TY_GAME_EXECUTABLE)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(TY_GAME_EXECUTABLE, argv.data());
      _exit(127);
    }
  }
  ~Background() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status; 1000 + the signal when the signal killed it before it could end itself.
  int stop(int signal) {
    kill(pid_, signal);
    int raw = 0;
    waitpid(pid_, &raw, 0);
    done_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000 + WTERMSIG(raw);
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

// Waits (up to 60 s, for slow sanitized builds) until the file holds the text.
bool waitForText(const std::string& file, const std::string& text) {
  for (int i = 0; i < 6000; ++i) {
    if (readFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TEST(Executable, EmptyValuesAndOptionsThatWouldBeIgnoredAreRefused) {
  Folder folder;
  std::ofstream(folder / "run.script") << "wait frames 1\n";
  const std::string script = folder / "run.script";
  const std::string cases[] = {
      "--headless --script \"\"",
      "--headless --data-dir \"\"",  // would save to the player's real folder
      "--write-sounds \"\"",
      "--screenshot \"\"",
      "--timeout \"\"",
      "--timeout 0",
      "--timeout soon",
      "--headless --screenshot " + folder / "x.png",            // a headless run draws nothing
      "--headless --script " + script + " --frames 3",          // the script says how long it runs
      "--verify " + script,                                     // re-riding a run is headless
      "--headless --write-ghost " + folder / "g.ghost",         // the ghost of which run?
      "--headless --replay " + script,                          // watching one needs the window
      "--benchmark",                                            // of a replay
      "--size 16384x16384 --screenshot " + folder / "big.png",  // gigabytes for one picture
      "--size 8192x8192 --screenshot " + folder / "big.png",    // beyond 8K in all
      "--size 9000x100 --screenshot " + folder / "big.png",     // beyond 8192 a side
      "--headless --seed 1 --seed 2",                           // which one?
      "--headless --frames 1 --frames 2",
      "--headless --no-save --no-save",
      "-h --help",
      "--headless --server \"\"",
      "--headless --server ftp://example.org",   // the leaderboard speaks HTTP
      "--headless --server http://host/path?x",  // an address, nothing after it
  };
  for (const std::string& args : cases) {
    const Result r = runGame(args + " --data-dir " + folder.str());
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
}

TEST(Executable, AScreenshotThatCannotBeWrittenFails) {
  Folder folder;
  const Result r = runGame("--no-save --frames 1 --screenshot /dev/full",
                           "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                           "SDL_AUDIODRIVER=dummy");
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("throttle-yard: warning: could not write /dev/full"), std::string::npos)
      << "the runtime's messages carry the game's name: " << r.out;

  // A disk that fills up half way (a file size limit of 1 KiB): no cut-off picture is left to
  // pass for a good one.
  const std::string png = folder / "shot.png";
  const Result cut = runGame("--no-save --frames 1 --screenshot " + png,
                             "ulimit -f 1; trap '' XFSZ; env -u DISPLAY -u WAYLAND_DISPLAY "
                             "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  EXPECT_NE(cut.status, 0) << cut.out;
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Executable, ADisplayThatIsNotThereIsNotReplacedByAnInvisibleWindow) {
  Folder folder;
  const Result r = runGame("--frames 1 --data-dir " + folder.str(),
                           "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:987");
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("no display could be opened"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(Executable, ARunLongerThanItsTimeoutStopsWithStatus3) {
  Folder folder;
  std::ofstream(folder / "long.script") << "wait frames 2000000000\n";
  const auto begin = std::chrono::steady_clock::now();
  const Result r = runGame("--headless --timeout 0.5 --data-dir " + folder.str() + " --script " +
                           folder / "long.script");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("--timeout"), std::string::npos) << r.out;
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30));
}

TEST(Executable, TheDataFolderVariableMovesTheSavedProgress) {
  Folder folder;
  const std::string data = folder / "from-variable";
  const Result r = runGame("--headless --frames 1", "THROTTLE_YARD_DATA_DIR=" + data);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(std::filesystem::exists(data + "/progress.lock")) << "the run took the folder";
}

TEST(Executable, ASecondCopyOnTheSameDataFolderSaysSoOrRunsWithoutSaving) {
  Folder folder;
  std::ofstream(folder / "hold.script") << "wait frames 2\nprint frame\nwait frames 2000000000\n";
  const std::string data = folder / "data";
  Background first({"--headless", "--data-dir", data, "--script", folder / "hold.script"},
                   folder / "first.out");
  ASSERT_TRUE(waitForText(folder / "first.out", "{\"frame\":")) << readFile(folder / "first.out");

  const Result second = runGame("--headless --frames 1 --data-dir " + data);
  EXPECT_EQ(second.status, 4) << second.out;
  EXPECT_NE(second.out.find(data), std::string::npos) << "names the folder: " << second.out;
  EXPECT_NE(second.out.find("in use"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("--no-save"), std::string::npos) << second.out;

  // Asked to, it runs, and leaves the first copy's save alone.
  const std::string before = readFile(data + "/progress.store");
  const Result third = runGame("--headless --no-save --frames 3 --data-dir " + data);
  EXPECT_EQ(third.status, 0) << third.out;
  EXPECT_EQ(readFile(data + "/progress.store"), before);
  first.stop(SIGKILL);

  // Once the first copy is gone, the folder is free again, however it ended.
  EXPECT_EQ(runGame("--headless --frames 1 --data-dir " + data).status, 0);

  // A lock that is not a plain file cannot keep a second copy out: refused the same way.
  const std::string odd = folder / "odd";
  std::filesystem::create_directories(odd + "/progress.lock");
  const Result refused = runGame("--headless --frames 1 --data-dir " + odd);
  EXPECT_EQ(refused.status, 4) << refused.out;
  EXPECT_NE(refused.out.find("--no-save"), std::string::npos) << refused.out;
  EXPECT_FALSE(std::filesystem::exists(odd + "/progress.store"));
}

TEST(Executable, AHeadlessRunStoppedBySigtermOrSigintSaves) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Folder folder;
    std::ofstream(folder / "hold.script") << "wait frames 2\nprint frame\nwait frames 2000000000\n";
    const std::string data = folder / "data";
    Background game({"--headless", "--data-dir", data, "--script", folder / "hold.script"},
                    folder / "game.out");
    ASSERT_TRUE(waitForText(folder / "game.out", "{\"frame\":")) << readFile(folder / "game.out");
    // It ends itself, with the status a shell expects of a run stopped by that signal.
    EXPECT_EQ(game.stop(signal), 128 + signal);
    // The volume levels the game writes at start are in the saved file.
    EXPECT_NE(readFile(data + "/progress.store").find("fSoundLevel"), std::string::npos);
  }
}

TEST(Executable, TheScriptTakesTheFrameTimesTheCommandLineTakes) {
  Folder folder;
  const std::string values[] = {"0", "-0.1", "1e38", "nan", "inf", "0x", "1", "0.02", "1e-40"};
  for (const std::string& v : values) {
    const Result cli = runGame("--headless --no-save --frames 0 --frame-time " + v +
                               " --data-dir " + folder.str());
    std::ofstream(folder / "ft.script", std::ios::trunc) << "frame-time " << v << "\n";
    const Result script = runGame("--headless --no-save --script " + folder / "ft.script" +
                                  " --data-dir " + folder.str());
    EXPECT_EQ(cli.status, script.status) << v << "\n" << cli.out << script.out;
    EXPECT_EQ(cli.status, v == "1" || v == "0.02" || v == "1e-40" ? 0 : 2) << v << "\n" << cli.out;
  }
}

TEST(Executable, VerifyRidesAStoredRunAgainAndRefusesWhatIsNotOne) {
  Folder folder;
  const std::string env = "env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  const std::string stored = std::string(TY_SOURCE_DIR) + "/content/runs/level-01.tyrun";
  const Result won = runGame("--headless --verify " + stored + " --data-dir " + folder.str(), env);
  EXPECT_EQ(won.status, 0) << won.out;
  EXPECT_NE(won.out.find("\"finished\":true"), std::string::npos) << won.out;

  std::ofstream(folder / "cut.tyrun") << "tyrun 1\nlevel 0\n";
  const Result cut =
      runGame("--headless --verify " + folder / "cut.tyrun" + " --data-dir " + folder.str(), env);
  EXPECT_EQ(cut.status, 2) << cut.out;
  EXPECT_NE(cut.out.find("cut short"), std::string::npos) << cut.out;
  EXPECT_EQ(std::count(cut.out.begin(), cut.out.end(), '\n'), 1) << "one line: " << cut.out;
}

TEST(Executable, TemporariesLeftInTheRunsFolderByAKilledWriterAreSweptAtStart) {
  Folder folder;
  const std::string runs = folder / "data/runs";
  std::filesystem::create_directories(runs);
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string dead = runs + "/level-03-best.tyrun.tmp-" + std::to_string(child) + "-0";
  const std::string alive = runs + "/level-03-last.tyrun.tmp-" + std::to_string(getpid()) + "-1";
  std::ofstream(dead) << "half a run";
  std::ofstream(alive) << "being written";
  std::ofstream(runs + "/notes.txt") << "not ours";
  const Result r = runGame("--headless --frames 1 --data-dir " + folder / "data");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(alive));
  EXPECT_TRUE(std::filesystem::exists(runs + "/notes.txt"));
}

// A full disk (a file size limit stands in for one, and binds root too): the run goes on, says
// why on stderr, and does not end as a success.
TEST(Executable, AHeadlessRunWhoseProgressCouldNotBeSavedEndsWithStatus5) {
  Folder folder;
  const std::string data = folder / "data";
  std::filesystem::create_directories(data);
  ASSERT_EQ(runGame("--headless --frames 1 --data-dir " + data).status, 0);
  std::ofstream(folder / "erase.script") << "wait frames 5\nkey tap Delete\nwait frames 2\n";
  const std::string args =
      "--headless --debug-keys --data-dir " + data + " --script " + folder / "erase.script";
  const Result full = runGame(args, "trap '' XFSZ; ulimit -f 0;");
  EXPECT_EQ(full.status, 5) << full.out;
  EXPECT_NE(full.out.find("could not be saved"), std::string::npos) << full.out;
  const Result room = runGame(args);
  EXPECT_EQ(room.status, 0) << room.out;
}

TEST(Executable, EveryShowcaseTheHelpListsOpensItsSceneAndUnknownNamesAreRefused) {
  Folder folder;
  std::ofstream(folder / "show.script") << "wait frames 5\nprint scene\n";
  const Result help = runGame("--help");
  ASSERT_EQ(help.status, 0) << help.out;
  const size_t section = help.out.find("\nShowcase scenes");
  ASSERT_NE(section, std::string::npos) << help.out;

  // The scene each option opens; a family's placeholder stands for a value it takes.
  const std::vector<std::pair<std::string, std::string>> scenes = {
      {"--show-effect", "\"Game\""},
      {"--sandbox", "\"Sandbox "},
      {"--show-template", "\"TemplateShow\""},
      {"--show-level", "\"LevelViewer\""},
  };
  std::istringstream lines(help.out.substr(section));
  std::string line;
  int listed = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("  --", 0) != 0) continue;
    std::istringstream words(line);
    std::string option, name;
    words >> option >> name;
    ++listed;
    if (name == "NAME") name = "Ramp1";
    if (name == "N") name = "3";
    SCOPED_TRACE(option + " " + name);
    auto scene = std::find_if(scenes.begin(), scenes.end(),
                              [&](const auto& s) { return s.first == option; });
    ASSERT_NE(scene, scenes.end());
    const std::string data = folder / ("data" + std::to_string(listed));
    const Result r = runGame("--headless --data-dir " + data + " --script " +
                             folder / "show.script" + " " + option + " " + name);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"scene\":" + scene->second), std::string::npos) << r.out;
    // The level viewer reads no progress, so it leaves the data folder to a game that does.
    EXPECT_EQ(std::filesystem::exists(data + "/progress.lock"), option != "--show-level");
  }
  EXPECT_EQ(listed, 10) << help.out;

  const std::pair<const char*, const char*> refused[] = {
      {"--show-effect nope", "unknown effect 'nope'"},
      {"--sandbox Bike", "unknown sandbox 'Bike'"},
      {"--show-template ramp1", "no obstacle template is named 'ramp1'"},
  };
  for (const auto& [args, message] : refused) {
    const Result r = runGame(std::string("--headless --no-save --frames 1 ") + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find(message), std::string::npos) << r.out;
  }
}
