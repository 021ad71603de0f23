// Recorded runs survive the trip to text and back bit for bit, and anything else is refused
// with a reason instead of being ridden differently.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "replay/RunArchive.h"
#include "replay/RunFormat.h"

namespace {

using replay::RunFormat;
using replay::RunFrame;
using replay::RunInput;
using replay::RunOutcome;
using replay::RunRecord;

// The refusal cases further down edit this run's text by matching its values, such as "level 6",
// "rider 2", "frames 232" and " 0.25 ", so a value changed here has to be changed there too.
RunRecord sampleRun() {
  RunRecord run;
  run.level = 6;
  run.rider = 2;
  // The largest unsigned 64-bit number: a seed read through a signed integer or a double would not
  // come back equal.
  run.seed = 18446744073709551615ull;
  run.outcome = RunOutcome::Finished;
  run.finishTime = 41.2833366f;
  run.money = 140;
  run.stars = 3;
  run.startPoint = replay::RunStartPoint::Routines;
  run.propClock = 5123.4567890123451;  // more digits than a float holds
  // 359.999969 is the last float below 360, so it is the largest angle that can still be read
  // back; a full 360 is among the refused cases.
  run.propTurns = {0.0f, 359.999969f, 1e-30f, 217.5f};
  RunFrame idle{1.0f / 60.0f, 0.0f, {}};
  RunFrame gas{1.0f / 60.0f, 1.0f, {RunInput::kAccelerate | RunInput::kFlipBack, 0.0f, -1.0f}};
  // 1e-40 lies below the smallest normal float, so a reader that rejects subnormal numbers or
  // turns them into zero fails on this frame.
  RunFrame odd{0.0123456789f, 0.25f, {RunInput::kJoystick2, 0.333333343f, 1e-40f}};
  run.frames.assign(30, idle);
  run.frames.insert(run.frames.end(), 200, gas);
  run.frames.push_back(odd);
  // Equal to the 200 frames before the odd one but no longer next to them, so it cannot share
  // their line: 30 + 200 + 1 + 1 = 232 frames in four groups.
  run.frames.push_back(gas);
  return run;
}

TEST(RunFormat, WritesAndReadsBackBitForBit) {
  RunRecord run = sampleRun();
  std::string text = RunFormat::write(run);
  RunRecord back;
  std::string error;
  ASSERT_TRUE(RunFormat::read(text, back, error)) << error;
  EXPECT_EQ(back, run);
  // Identical frames are kept as one line each run of them.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 18);
  // No turning parts: an empty list.
  run.propTurns.clear();
  run.propClock = 0.0;
  // The record read into still holds four angles and the old clock from the first read, so this
  // also shows that reading replaces the list instead of adding to it.
  ASSERT_TRUE(RunFormat::read(RunFormat::write(run), back, error)) << error;
  EXPECT_EQ(back, run);
}

// A run kept before the file held the moving parts' phase (version 1) still reads: its parts
// started their cycles with the run, which is clock 0 and no turns.
TEST(RunFormat, ReadsARunOfTheFirstVersion) {
  std::ifstream in(std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-16.tyrun");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Pins the stored file to the old format; if it were ever written again as version 2, the test
  // would otherwise pass without reading version 1 at all.
  ASSERT_EQ(text.substr(0, 8), "tyrun 1\n");
  RunRecord run;
  // Both fields start with values other than the expected ones, so a reader that merely leaves
  // them alone for version 1 is caught.
  run.propClock = 7;
  run.propTurns = {1};
  std::string error;
  ASSERT_TRUE(RunFormat::read(text, run, error)) << error;
  // Levels count from 0 in the record and from 1 in the file names.
  EXPECT_EQ(run.level, 15);
  EXPECT_EQ(run.propClock, 0.0);
  EXPECT_TRUE(run.propTurns.empty());
  EXPECT_GT(run.frames.size(), 1000u);
}

TEST(RunFormat, RefusesDamagedAndForeignFiles) {
  const std::string good = RunFormat::write(sampleRun());
  // Changes the first match only. The text searched for must occur in the sample: a failed find
  // gives npos, and replace then throws std::out_of_range.
  auto replaced = [&good](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The whole line that starts with `key`, replaced by `line`.
  auto lineOf = [&good](std::string_view key, std::string_view line) {
    // The newline ties the key to the start of a line and the space to the whole word. The key
    // must exist: npos + 1 wraps to 0, and the first line would be replaced instead.
    std::string start(1, '\n');
    start.append(key).push_back(' ');
    const size_t at = good.find(start) + 1;
    return good.substr(0, at) + std::string(line) + good.substr(good.find('\n', at));
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // The edits leave the stored checksum as it was, yet only the edited frame expects a checksum
  // message: its 01 is an accepted button value, so no check of that field can catch it. The other
  // edits must be refused for their own reason. In "turns 3 1 2" the first number is the count, so
  // three angles are announced and two follow.
  const Case cases[] = {
      {"empty", "", "not a recorded run"},
      {"other file", "kvstore 1\nend 0\n", "not a recorded run"},
      {"newer version", replaced("tyrun 2", "tyrun 3"), "format version 3"},
      {"no version 0", replaced("tyrun 2", "tyrun 0"), "format version 0"},
      {"negative clock", lineOf("clock", "clock -1"), "clock out of range"},
      {"endless clock", lineOf("clock", "clock inf"), "clock out of range"},
      {"unreadable clock", lineOf("clock", "clock nan"), "clock out of range"},
      {"clock far too late", lineOf("clock", "clock 1e12"), "clock out of range"},
      {"no clock", lineOf("clock", "turns 0"), "expected \"clock\""},
      {"no turns", lineOf("turns", "frames 232"), "turns"},
      {"fewer angles than told", lineOf("turns", "turns 3 1 2"), "turns"},
      {"more angles than told", lineOf("turns", "turns 1 1 2"), "turns"},
      {"a full turn", lineOf("turns", "turns 1 360"), "turns"},
      {"a negative angle", lineOf("turns", "turns 1 -0.5"), "turns"},
      {"two spaces", lineOf("turns", "turns 1  5"), "turns"},
      {"trailing space", lineOf("turns", "turns 1 5 "), "turns"},
      {"too many turning parts", lineOf("turns", "turns 100000"), "turns"},
      {"no such level", replaced("level 6", "level 20"), "no such level"},
      {"negative level", replaced("level 6", "level -1"), "no such level"},
      {"no such rider", replaced("rider 2", "rider 3"), "no such rider"},
      {"cut short", good.substr(0, good.size() / 2), "cut short"},
      {"no newline at the end", good.substr(0, good.size() - 1), "cut short"},
      {"edited frame", replaced(" 00 ", " 01 "), "checksum"},
      {"unknown start", replaced("start routines", "start later"), "unknown start point"},
      {"time scale out of range", replaced(" 0.25 ", " -1 "), "time scale"},
      {"too many frames claimed", replaced("frames 232", "frames 99999999"), "too many"},
      {"unknown buttons", replaced(" 05 ", " ff "), "unknown buttons"},
      {"trailing data", good + "x\n", "after the end"},
  };
  for (const Case& c : cases) {
    RunRecord run;
    // A level that neither the sample (6) nor a damaged text (20, -1) holds, so even a half-read
    // file would show as a change.
    run.level = 11;
    std::string error;
    EXPECT_FALSE(RunFormat::read(c.text, run, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(run.level, 11) << c.what << ": a refused file must not change the run";
  }
}

TEST(RunArchive, KeepsTheBestRunApartFromTheLast) {
  auto folder = std::filesystem::path(TY_TEST_BINARY_DIR) / "replay-archive";
  // The folder outlives a test run, and a best run left in it would sway the comparisons below.
  // The archive has to create it again when it keeps the first run.
  std::filesystem::remove_all(folder);
  replay::RunArchive archive(folder);
  std::string error;

  RunRecord fast = sampleRun();
  fast.finishTime = 30.0f;
  fast.stars = 2;
  ASSERT_TRUE(archive.keep(fast, error)) << error;

  RunRecord slow = fast;
  slow.finishTime = 35.0f;
  // More stars than the best run but five seconds slower: time is compared before stars.
  slow.stars = 3;
  ASSERT_TRUE(archive.keep(slow, error)) << error;
  EXPECT_EQ(archive.best(6, error)->finishTime, 30.0f) << "a slower run never replaces the best";
  EXPECT_EQ(replay::RunArchive::load(archive.lastRunPath(6), error)->finishTime, 35.0f);

  RunRecord crashed = fast;
  crashed.outcome = RunOutcome::Crashed;
  // Far shorter than the best 30 seconds, so only the outcome can keep this run from winning.
  crashed.finishTime = 1.0f;
  ASSERT_TRUE(archive.keep(crashed, error));
  EXPECT_EQ(archive.best(6, error)->finishTime, 30.0f) << "a crashed run is never the best";

  RunRecord tie = fast;
  tie.stars = 3;
  ASSERT_TRUE(archive.keep(tie, error));
  EXPECT_EQ(archive.best(6, error)->stars, 3) << "same time, more stars wins";

  // A damaged best run is set aside, not silently lost, and the next finish becomes the best.
  std::ofstream(archive.bestRunPath(6), std::ios::trunc) << "tyrun 1\nlev";
  // The stream above is a temporary that closes at the end of its statement, so the cut-off text
  // is on disk before this check.
  EXPECT_FALSE(archive.hasBest(6));
  ASSERT_TRUE(archive.keep(slow, error)) << error;
  // 35 seconds lost to 30 earlier; it wins now because the damaged file offers no time to compare
  // with.
  EXPECT_EQ(archive.best(6, error)->finishTime, 35.0f);
  int setAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find("unreadable") != std::string::npos) ++setAside;
  }
  EXPECT_EQ(setAside, 1);
}

}  // namespace

namespace {

// A few bytes can ask for millions of frames of a second each at a hundred times speed: riding
// that again would take hours. A run is bounded by the game time a level allows.
TEST(RunFormat, ARunCoveringMoreGameTimeThanALevelAllowsIsRefused) {
  struct Case {
    const char* what;
    size_t frames;
    float deltaTime, timeScale;
    bool accepted;
  };
  // 10801 thirds of a second make 3600.33 s, just past an hour, while 200000 / 60 is 3333 s. The
  // hitch case would be 10000 s at full length; it passes because a long frame counts only up to
  // the clock's cap. At time scale 0 a frame adds no game time, however many there are.
  const Case cases[] = {
      {"a million seconds at time scale 100", 1000000, 1.0f, 100.0f, false},
      {"just over the limit", 10801, 1.0f / 3.0f, 1.0f, false},
      {"a long hitch counts as the clock takes it", 10000, 1.0f, 1.0f, true},
      {"under an hour at 60 frames a second", 200000, 1.0f / 60.0f, 1.0f, true},
      {"paused for a long time", 1000000, 0.25f, 0.0f, true},
  };
  for (const Case& c : cases) {
    RunRecord run = sampleRun();
    // Equal frames share one line, so even the million-frame texts stay tiny; the limit has to
    // come from the time they cover, not from the size of the file.
    run.frames.assign(c.frames, RunFrame{c.deltaTime, c.timeScale, {}});
    const std::string text = RunFormat::write(run);
    RunRecord read;
    std::string error;
    EXPECT_EQ(RunFormat::read(text, read, error), c.accepted) << c.what << ": " << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("game time"), std::string::npos) << error;
    }
  }
}

TEST(RunArchive, ABestRunThatIsALinkToAFolderOrAPipeIsNeverRenamed) {
  const auto root = std::filesystem::path(TY_TEST_BINARY_DIR) / "replay-links";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "elsewhere");
  replay::RunArchive archive(root / "runs");
  std::filesystem::create_directories(root / "runs");
  std::filesystem::create_directory(root / "elsewhere/photos");
  ::mkfifo((root / "elsewhere/pipe").c_str(), 0600);
  struct Case {
    int level;
    const char* target;
  };
  for (const Case c : {Case{6, "photos"}, Case{7, "pipe"}}) {
    SCOPED_TRACE(c.target);
    std::filesystem::create_symlink(root / "elsewhere" / c.target, archive.bestRunPath(c.level));
    RunRecord run = sampleRun();
    run.level = c.level;
    std::string error;
    // Nothing writes to the pipe, so an ordinary open for reading would block and hang the test:
    // the file type has to be checked before the file is opened.
    EXPECT_FALSE(archive.keep(run, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // is_symlink looks at the link itself, so this fails if the link was renamed away or a run was
    // written in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(archive.bestRunPath(c.level)));
  }
  EXPECT_TRUE(std::filesystem::is_directory(root / "elsewhere/photos"));
  EXPECT_TRUE(std::filesystem::is_fifo(root / "elsewhere/pipe"));
  size_t there = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root / "elsewhere"))
    ++there;
  EXPECT_EQ(there, 2u) << "nothing renamed or added beside the targets";
  std::filesystem::remove_all(root);
}

// The target is a regular file here, so a check of the file type alone would let it through; the
// refusal rests on where the link leads.
TEST(RunArchive, ABestRunThatLinksOutOfItsFolderIsNeverReplaced) {
  const auto root = std::filesystem::path(TY_TEST_BINARY_DIR) / "replay-outside-link";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "elsewhere");
  std::filesystem::create_directories(root / "runs");
  replay::RunArchive archive(root / "runs");
  const auto target = root / "elsewhere/notes.txt";
  { std::ofstream(target) << "someone's notes"; }
  // The block above has already closed the target, so its text is on disk. It is no recorded run,
  // and a reader following the link would take it for a damaged best run.
  std::filesystem::create_symlink(target, archive.bestRunPath(8));

  RunRecord run = sampleRun();
  run.level = 8;
  std::string error;
  EXPECT_FALSE(archive.keep(run, error));
  EXPECT_NE(error.find("outside its own folder"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(archive.bestRunPath(8)));
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone's notes");
  std::filesystem::remove_all(root);
}

}  // namespace
