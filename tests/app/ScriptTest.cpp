// Scripted headless runs: the script language and the executable's headless mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/DebugValues.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/Script.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Counts the frames on which keyDown(R) is true. That holds only for the frame on which the key
// goes down, so a key held for several frames counts as one press.
class KeyCounter : public Behaviour {
 public:
  ENGINE_CLONEABLE(KeyCounter)
  int presses = 0;
  void update() override {
    if (world().input().keyDown(Key::R)) ++presses;
  }
};

struct ScriptRun {
  int status = 0;
  std::string out, err;
};

// -1 stands for text that does not parse; no command runs then. Otherwise the status is the
// script's own. State in the driver, such as pressed controls, lasts from one call to the next.
ScriptRun run(HeadlessDriver& driver, const std::string& text) {
  Script script;
  std::string error;
  ScriptRun r;
  if (!Script::parse(text, script, error)) {
    r.status = -1;
    r.err = error;
    return r;
  }
  std::ostringstream out, err;
  r.status = script.run(driver, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace

TEST(Script, KeysWaitsPrintsAndExpectations) {
  World world;
  auto& counter = world.createObject("Counter").addComponent<KeyCounter>();
  // The returned text goes to the output as it stands, which is why presses prints as 2 without
  // quotes.
  world.system<DebugValues>().add("presses", [&] { return std::to_string(counter.presses); });
  HeadlessDriver driver(world, 0.02f);
  const ScriptRun r = run(driver,
                          "# two presses of R\n"
                          "key tap R\n"
                          "wait frames 1\n"
                          "key down R   # held\n"
                          "wait seconds 0.1\n"
                          "key up R\n"
                          "print presses frame active:Counter\n"
                          "expect presses 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // "frame" starts every line and is not written a second time.
  EXPECT_EQ(r.out, "{\"frame\":7,\"presses\":2,\"active:Counter\":true}\n");
  EXPECT_EQ(run(driver, "expect presses 3\n").status, 1);
}

TEST(Script, MalformedLinesAndUnknownNamesAreErrorsNotCrashes) {
  World world;
  HeadlessDriver driver(world);
  struct Case {
    const char* text;
    int status;
  };
  // -1 is for lines the parser refuses, an unknown command or a missing word. 2 is for lines that
  // parse but name something unknown or hold a bad number, found when the line runs. In the last
  // case quit ends the script with 0 before the bad print is reached.
  const Case cases[] = {
      {"jump 3\n", -1},
      {"wait frames\n", -1},
      {"key down NoSuchKey\n", 2},
      {"wait frames -4\n", 2},
      {"axis Sideways 1\n", 2},
      {"print nothing\n", 2},
      {"click Menu/Play\n", 2},
      {"frame-time abc\n", 2},
      {"pointer down 1 x 2\n", 2},
      {"axis Horizontal 1\nquit\nprint nothing\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(run(driver, c.text).status, c.status) << c.text;
}

TEST(Script, AWaitInSecondsThatCannotFinishIsAnErrorAndNeverSpins) {
  // A paused game, a zero frame-time cap or a driver without frame time leave the scaled clock
  // standing: the wait must neither spin for ever nor report success.
  struct Runaway : std::exception {};
  // Ends a wait that never finishes by throwing after 1000 frames, so the test fails instead of
  // hanging. Its count also shows how many frames the wait took.
  struct FrameLimit : System {
    int frames = 0;
    void onUpdate(World&) override {
      if (++frames > 1000) throw Runaway();
    }
  };
  struct Case {
    const char* what;
    float frameTime, timeScale, maxDelta;
    int status, frames;
  };
  // With a time scale of 0 or a largest step of 0 the wait runs one frame, gets no further on the
  // scaled clock and fails with 1. A frame time of 0 is refused with 2 before any frame runs.
  const Case cases[] = {{"time scale 0", 0.02f, 0.0f, 1.0f / 3.0f, 1, 1},
                        {"no frame time allowed", 0.02f, 1.0f, 0.0f, 1, 1},
                        {"frame time 0", 0.0f, 1.0f, 1.0f / 3.0f, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    FrameLimit& limit = world.system<FrameLimit>();
    world.time().setTimeScale(c.timeScale);
    world.time().setMaximumDeltaTime(c.maxDelta);
    HeadlessDriver driver(world, c.frameTime);
    ScriptRun r;
    // r is assigned inside the macro: if Runaway gets out, r keeps its initial status 0 and empty
    // output, and the macro reports the failure.
    EXPECT_NO_THROW(r = run(driver, "wait seconds 1\nprint frame\n"));
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(limit.frames, c.frames);
    EXPECT_TRUE(r.out.empty()) << "the script stops at the wait";
  }
}

TEST(Script, AScriptPathThatIsNoReadableFileIsAnError) {
  // Running nothing and reporting success would pass any check built on the script.
  const std::string dir = TY_TEST_BINARY_DIR;
  // A directory may open as a stream and then give no bytes, which would look like an empty
  // script. An empty regular file, below, is a valid script without lines.
  for (const std::string& path : {dir, dir + "/no_such.script"}) {
    Script script;
    std::string error;
    EXPECT_FALSE(Script::load(path, script, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  const std::string empty = dir + "/empty.script";
  std::ofstream(empty).close();
  Script script;
  std::string error;
  EXPECT_TRUE(Script::load(empty, script, error)) << error;
  EXPECT_TRUE(script.lines().empty());
}

TEST(Script, ControlsArePressedWhereTheLocatorSaysTheyAre) {
  World world;
  world.createObject("Throttle");
  HeadlessDriver driver(world);
  // The locator turns an object into a screen position, so a script can press Throttle by name;
  // here every object is at (40, 680).
  driver.setControlLocator([](const SceneObject&) { return std::optional<glm::vec2>({40, 680}); });
  EXPECT_EQ(run(driver, "press Throttle\nwait frames 1\n").status, 0);
  ASSERT_EQ(world.input().pointersDown().size(), 1u);
  EXPECT_EQ(world.input().pointersDown()[0].position, glm::vec2(40, 680));
  EXPECT_EQ(run(driver, "release Throttle\nwait frames 1\n").status, 0);
  EXPECT_TRUE(world.input().pointersDown().empty());
}

TEST(Script, TwoControlsPressedTogetherAreHeldTogether) {
  // Throttle and a lean held at once, as two fingers do on the screen.
  World world;
  world.createObject("Throttle");
  world.createObject("LeanBack");
  HeadlessDriver driver(world);
  driver.setControlLocator([](const SceneObject& o) {
    return std::optional<glm::vec2>(o.name() == "Throttle" ? glm::vec2(1200, 650)
                                                           : glm::vec2(80, 650));
  });
  EXPECT_EQ(run(driver, "press Throttle\npress LeanBack\nwait frames 1\n").status, 0);
  ASSERT_EQ(world.input().pointersDown().size(), 2u);
  // Each control has its own finger: releasing Throttle must leave the one on LeanBack, told apart
  // by its position (80, 650).
  EXPECT_EQ(run(driver, "release Throttle\nwait frames 1\n").status, 0);
  ASSERT_EQ(world.input().pointersDown().size(), 1u);
  EXPECT_EQ(world.input().pointersDown()[0].position, glm::vec2(80, 650));
  // A click puts a finger down and lifts it again; it must not take over or lift the one already
  // held.
  EXPECT_EQ(run(driver, "click Throttle\n").status, 0);
  ASSERT_EQ(world.input().pointersDown().size(), 1u);  // the lean is still held
  EXPECT_EQ(run(driver, "release LeanBack\nwait frames 1\n").status, 0);
  EXPECT_TRUE(world.input().pointersDown().empty());
}

TEST(Executable, HeadlessRunsAScriptAndReportsItsStatus) {
  const std::string dir = TY_TEST_BINARY_DIR;
  const std::string script = dir + "/headless_smoke.script";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reads it.
  std::ofstream(script) << "wait frames 5\nprint frame scene\nexpect scene \"Game\"\n";
  const std::string cmd = std::string(TY_GAME_EXECUTABLE) + " --headless --data-dir " + dir +
                          "/headless_data --script " + script + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  // pclose waits for the game to end and returns a wait status, from which WEXITSTATUS takes the
  // exit code.
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("{\"frame\":5,\"scene\":\"Game\"}"), std::string::npos) << out;
}

TEST(Executable, HelpAndBadOptions) {
  auto exitOf = [](const std::string& args) {
    const std::string cmd = std::string(TY_GAME_EXECUTABLE) + " " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(cmd.c_str()));
  };
  EXPECT_EQ(exitOf("--help"), 0);
  EXPECT_EQ(exitOf("--frames many"), 2);
  EXPECT_EQ(exitOf("--no-such-option"), 2);
  EXPECT_EQ(exitOf("--script x.txt"), 2);  // scripts run headless only
}

TEST(Script, ReleasingAControlHiddenSinceItsPressLiftsTheFinger) {
  World world;
  SceneObject& button = world.createObject("Brake");
  HeadlessDriver driver(world);
  driver.setControlLocator([](const SceneObject& o) -> std::optional<glm::vec2> {
    if (!o.activeInHierarchy()) return std::nullopt;  // hidden controls have no place on screen
    return glm::vec2(200, 680);
  });
  EXPECT_EQ(run(driver, "press Brake\nwait frames 1\n").status, 0);
  button.setActive(false);
  // The locator has no place for the hidden button any more, so the release has to rely on what
  // was kept from the press. That record is then used up, and a second release is an error.
  EXPECT_EQ(run(driver, "release Brake\nwait frames 1\n").status, 0);
  EXPECT_TRUE(world.input().pointersDown().empty());
  EXPECT_EQ(run(driver, "release Brake\n").status, 2);  // nothing left to release
}

TEST(Executable, WithoutADisplayItSaysSoInOneLine) {
  // A data folder of its own: the folder lock must not meet another test's run.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                          std::string(TY_GAME_EXECUTABLE) + " --frames 1 --data-dir " +
                          TY_TEST_BINARY_DIR + "/no_display_data 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  EXPECT_EQ(WEXITSTATUS(pclose(p)), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // The one line has to name both ways out, a headless run and a virtual display.
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
  EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
}
