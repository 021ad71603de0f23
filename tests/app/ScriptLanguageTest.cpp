// What end-to-end scripts need: quoted words, label and slider values, waiting for a value, a
// tolerance, and limits that agree with the command line's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/DebugValues.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/Script.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// 0 is success, 1 a check or wait that failed, 2 a command that could not be carried out; -1 is
// set by run() below when the text does not parse.
struct ScriptRun {
  int status = 0;
  std::string out, err;
};

// The text is parsed before anything runs, so one malformed line keeps the others from running
// too. The driver belongs to the caller: frames and values carry over from one run to the next.
ScriptRun run(HeadlessDriver& driver, const std::string& text) {
  Script script;
  ScriptRun r;
  if (!Script::parse(text, script, r.err)) {
    r.status = -1;
    return r;
  }
  std::ostringstream out, err;
  r.status = script.run(driver, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Counts frames; its count is a registered value.
class FrameCounter : public Behaviour {
 public:
  ENGINE_CLONEABLE(FrameCounter)
  int count = 0;
  void update() override { ++count; }
};

}  // namespace

TEST(ScriptLanguage, QuotedWordsMatchLabelsWithSpacesAndHashes) {
  World world;
  SceneObject& canvas = world.createObject("Canvas");
  world.createObject("LevelText", &canvas).addComponent<Label>("Level 01 # 3");
  world.createObject("Quote", &canvas).addComponent<Label>("say \"hi\" \\ bye");
  world.createObject("Music", &canvas).addComponent<Slider>().setValue(0.25f);
  world.createObject("Plain", &canvas);
  HeadlessDriver driver(world);

  // The script has its own escapes for a quote and a backslash, which are escaped once more here
  // for C++. Plain has neither a label nor a slider, and both read as null rather than as an
  // error.
  const ScriptRun ok = run(driver,
                           "expect label:Canvas/LevelText \"Level 01 # 3\"  # a comment\n"
                           "expect label:Canvas/Quote \"say \\\"hi\\\" \\\\ bye\"\n"
                           "expect slider:Canvas/Music 0.25\n"
                           "expect label:Canvas/Plain null\n"
                           "expect slider:Canvas/Plain null\n"
                           "print label:Canvas/LevelText slider:Canvas/Music\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out,
            "{\"frame\":0,\"label:Canvas/LevelText\":\"Level 01 # 3\","
            "\"slider:Canvas/Music\":0.25}\n");

  // Without quotes the '#' starts a comment and the text is cut there.
  EXPECT_EQ(run(driver, "expect label:Canvas/LevelText \"Level 01\"\n").status, 1);
  EXPECT_EQ(run(driver, "expect label:Canvas/LevelText Level 01 # 3\n").status, 1);
  // A quote must close, and a word cannot go on after it.
  EXPECT_EQ(run(driver, "expect label:Canvas/LevelText \"Level 01\n").status, -1);
  EXPECT_EQ(run(driver, "expect label:Canvas/LevelText \"Level\"01\n").status, -1);
}

TEST(ScriptLanguage, WaitUntilStepsUntilTheValueShowsOrFailsAfterItsLimit) {
  World world;
  auto& counter = world.createObject("Counter").addComponent<FrameCounter>();
  world.system<DebugValues>().addInt("count",
                                     [&]() -> std::optional<int64_t> { return counter.count; });
  world.system<DebugValues>().addText("phase", [&]() -> std::optional<std::string> {
    return counter.count >= 20 ? "riding now" : "menu";
  });
  HeadlessDriver driver(world, 0.02f);

  ScriptRun r = run(driver, "wait until count 10\nprint frame count\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"frame\":10,\"count\":10}\n");
  // From count 10 it takes 10 more frames, 0.2 s, well inside the limit of 1 s. The wait must stop
  // on the first frame that matches, or the count would be past 20.
  r = run(driver, "wait until phase \"riding now\" 1\nexpect count 20\n");
  EXPECT_EQ(r.status, 0) << r.err;

  // 0.5 seconds at 0.02 s a frame: 25 frames, then the run fails and stops there.
  r = run(driver, "wait until count 1000 0.5\nprint count\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  // 20 + 25 frames. The print line is not reached, so the output stays empty and the error tells
  // the last value instead.
  EXPECT_EQ(counter.count, 45);
  EXPECT_NE(r.err.find("still 45"), std::string::npos) << r.err;

  // Status 2 marks the command itself as wrong: an unknown value, a limit that is no number, a
  // limit too long. Waiting in vain would give 1.
  EXPECT_EQ(run(driver, "wait until nothing 1\n").status, 2);
  EXPECT_EQ(run(driver, "wait until count 1 forever\n").status, 2);
  EXPECT_EQ(run(driver, "wait until count 1 1e30\n").status, 2);
}

TEST(ScriptLanguage, ExpectWithATolerance) {
  World world;
  double x = 12.504;
  world.system<DebugValues>().addNumber("bikeX", [&]() -> std::optional<double> { return x; });
  world.system<DebugValues>().addFlag("doorOpened", []() -> std::optional<bool> { return true; });
  HeadlessDriver driver(world);
  struct Case {
    const char* line;
    int status;
  };
  // The distance is 0.004: inside 0.01, outside 0.001. Without a tolerance numbers are compared by
  // value, so 12.50400 equals 12.504. A negative or unreadable tolerance is a bad command, 2; a
  // tolerance on a flag, or quoted text against a flag, is a failed check, 1.
  const Case cases[] = {
      {"expect bikeX 12.5 0.01", 0},     {"expect bikeX 12.5 0.001", 1},
      {"expect bikeX 12.504", 0},        {"expect bikeX 12.50400", 0},
      {"expect bikeX 12.5", 1},          {"expect bikeX 12.5 -1", 2},
      {"expect bikeX 12.5 lots", 2},     {"expect doorOpened true", 0},
      {"expect doorOpened true 0.5", 1}, {"expect doorOpened \"true\"", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run(driver, std::string(c.line) + "\n").status, c.status) << c.line;
}

TEST(ScriptLanguage, LimitsAgreeWithTheCommandLine) {
  World world;
  HeadlessDriver driver(world);
  struct Case {
    const char* text;
    int status;
  };
  const Case cases[] = {
      {"frame-time 0", 2},                        // the command line wants above 0 ...
      {"frame-time 1e38", 2},                     // ... and at most 1
      {"frame-time 1", 0},                        //
      {"frame-time 0.02\nwait seconds 1e30", 2},  // more frames than a run may have
      {"axis Horizontal 1e-40", 0},               // tiny, but a number like any other
      {"axis Vertical -1e-300", 0},               //
      {"axis Horizontal 1.5", 2},                 // outside -1 to 1
      {"axis Horizontal nan", 2},                 //
      {"pointer down 1 inf 3", 2},                //
      {"wait frames 2147483648", 2},              // beyond --frames
  };
  for (const Case& c : cases) {
    // A frame time or an axis set by one case could reach the next through the driver or the
    // world, so each case gets new ones. The outer driver runs no case and is still at frame 0
    // below.
    World w;
    HeadlessDriver d(w);
    EXPECT_EQ(run(d, std::string(c.text) + "\n").status, c.status) << c.text;
  }
  // print frame writes the key once.
  EXPECT_EQ(run(driver, "print frame\n").out, "{\"frame\":0}\n");
}

TEST(ScriptLanguage, OnlyRegularFilesOfAFewMegabytesAreRead) {
  const std::string dir = TY_TEST_BINARY_DIR;
  const std::string big = dir + "/too_big.script";
  {
    // The inner block closes the stream, so the file has its full size before load() sees it.
    std::ofstream f(big, std::ios::binary | std::ios::trunc);
    const std::string line(1024, ' ');
    // The <= writes one block of 1024 bytes more than the limit holds, so the file is just too
    // big.
    for (std::size_t i = 0; i <= Script::kMaxBytes / 1024; ++i) f << line;
  }
  // /dev/zero never ends, so a load that read up to the end would not return.
  for (const std::string& path : {big, std::string("/dev/zero")}) {
    Script script;
    std::string error;
    EXPECT_FALSE(Script::load(path, script, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  std::remove(big.c_str());
}

TEST(ScriptLanguage, MessagesQuoteALineCutAndWithoutControlBytes) {
  std::string line = "jump ";
  // The bytes run from 0 to 31 again and again, with NUL, tab and newline among them. A
  // std::string does not end at a NUL, so the parser gets them all.
  for (int i = 0; i < 5000; ++i) line += static_cast<char>(i % 32);
  Script script;
  std::string error;
  ASSERT_FALSE(Script::parse(line + "\n", script, error));
  EXPECT_LT(error.size(), 200u) << error;
  // Unsigned, because a plain char may be signed and would turn a byte of 0x80 or more into a
  // negative number, failing the check.
  for (unsigned char c : error) EXPECT_GE(c, 0x20) << "a raw control byte in the message";
}
