// A damaged or unreadable save: what the player keeps, where it comes from, and what is never
// saved over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "store/TempFolder.h"

using engine::KeyValueStore;
using Kind = engine::KeyValueStore::LoadProblem::Kind;

namespace {

// Reads the exact bytes; a file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Opens quietly: the warnings are checked elsewhere.
bool openQuietly(KeyValueStore& store, const std::filesystem::path& file) {
  // Only one stderr capture can run at a time, so it ends in here and the caller is free to start
  // its own.
  testing::internal::CaptureStderr();
  const bool ok = store.open(file);
  testing::internal::GetCapturedStderr();
  return ok;
}

}  // namespace

TEST(SaveFallback, OneBadLineLosesOnlyThatEntryAndThePlayerIsToldOnce) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  // Stars beyond a 32-bit integer: one line that cannot be read among good ones.
  writeFile(file,
            "kvstore 1\n"
            "i \"iLevelStarCount0\" 99999999999\n"
            "i \"iTotalMoney\" 1500\n"
            "i \"iUnlockedLevels\" 4\n"
            "end 3\n");
  KeyValueStore store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.open(file));
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("damaged"), std::string::npos) << warning;

  EXPECT_EQ(store.getInt("iTotalMoney"), 1500);
  EXPECT_EQ(store.getInt("iUnlockedLevels"), 4);
  // 99999999999 is above 2147483647, the largest 32-bit value. The entry is dropped, not cut down
  // to fit, so the key is gone altogether.
  EXPECT_FALSE(store.hasKey("iLevelStarCount0"));
  EXPECT_EQ(store.loadProblem().kind, Kind::Damaged);
  // Three entry lines less the bad one leave two, and the notice below takes its "1 entry" from
  // the same load.
  EXPECT_EQ(store.loadProblem().lostLines, 1);
  EXPECT_EQ(store.loadProblem().keptEntries, 2);

  const auto notice = store.takeLoadNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_NE(notice->find("damaged"), std::string::npos) << *notice;
  EXPECT_NE(notice->find("1 entry could not be read"), std::string::npos) << *notice;
  // Taking the notice also clears it, so whichever screen asks first is the only one to show it.
  EXPECT_FALSE(store.takeLoadNotice().has_value()) << "a one-time message";

  // What was kept is written back, so the next start reads a clean file.
  ASSERT_TRUE(store.flush());
  KeyValueStore again;
  EXPECT_TRUE(again.open(file));
  EXPECT_EQ(again.getInt("iTotalMoney"), 1500);
  EXPECT_EQ(again.loadProblem().kind, Kind::None);
  EXPECT_FALSE(again.takeLoadNotice().has_value());
}

TEST(SaveFallback, ThePreviousGoodSaveFillsInWhatADamagedOneLost) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(file));
    store.setInt("iTotalMoney", 100);
    store.setInt("iUnlockedLevels", 3);
    ASSERT_TRUE(store.flush());
    // The second flush moves the content of the first, money 100 and levels 3, to the previous
    // save and writes 250 and 3 as the current one.
    store.setInt("iTotalMoney", 250);
    ASSERT_TRUE(store.flush());
  }
  // The previous save sits beside the current one and holds the content before the last save.
  ASSERT_TRUE(std::filesystem::exists(folder / "progress.store.previous"));

  struct Case {
    const char* name;
    std::string damaged;
    int32_t money, levels;
    bool fromPrevious;
  };
  // With nothing readable both values come from the previous save, so money falls back to 100.
  // With one line lost, money stays 250 and only levels is filled in. In the last case just the
  // closing line is gone; both entries read, so the previous save is not needed and the flag stays
  // false.
  const Case cases[] = {
      {"wholly unreadable", "\x01\x02 not a save\n", 100, 3, true},
      {"one line lost", "kvstore 1\ni \"iTotalMoney\" 250\ni \"iUnlockedLevels\" x\nend 2\n", 250,
       3, true},
      {"cut short", "kvstore 1\ni \"iTotalMoney\" 250\ni \"iUnlockedLevels\" 3\n", 250, 3, false},
  };
  const std::string previous = readFile(folder / "progress.store.previous");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the damage over the file that the last round repaired; the previous save is left as it
    // is for every round.
    writeFile(file, c.damaged);
    KeyValueStore store;
    EXPECT_FALSE(openQuietly(store, file));
    EXPECT_EQ(store.getInt("iTotalMoney"), c.money);
    EXPECT_EQ(store.getInt("iUnlockedLevels"), c.levels);
    EXPECT_EQ(store.loadProblem().usedPrevious, c.fromPrevious);
    // Saving the recovered values keeps the good previous save as it was.
    ASSERT_TRUE(store.flush());
    // Had the damaged or recovered file been moved here, the next round would fill in from the
    // wrong values.
    EXPECT_EQ(readFile(folder / "progress.store.previous"), previous);
  }
}

TEST(SaveFallback, AFileThatMayNotBeReadIsReportedAsSuchAndNeverSavedOver) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const std::string saved = "kvstore 1\ni \"iTotalMoney\" 777\nend 1\n";
  writeFile(file, saved);
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  // The child may run as another user, who needs access to the folder. An open folder also means
  // that a refused save cannot be put down to the folder's mode.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  // Root reads anything: the check runs as an ordinary user in a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // A process that is not root skips both calls.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
    KeyValueStore store;
    engine::setLogQuiet(true);
    // Checks made by gtest in the child would not reach the parent, so each step ends with its own
    // exit code, from 11 to 15, which the parent prints.
    if (store.open(file)) _exit(11);
    if (store.loadProblem().kind != Kind::NoPermission) _exit(12);
    auto notice = store.takeLoadNotice();
    if (!notice || notice->find("not allowed to read") == std::string::npos) _exit(13);
    if (notice->find("damaged") != std::string::npos) _exit(14);
    store.setInt("iTotalMoney", 1);
    // Refusing to save is what protects the unread progress: the store holds only the new value
    // and would replace 777 with it.
    if (store.flush()) _exit(15);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so that case has to be ruled out before the code
  // is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "child check failed at step " << WEXITSTATUS(status);
  ::chmod(file.c_str(), 0600);
  // The mode was restored just above, since without it an ordinary user could not read the file
  // here either.
  EXPECT_EQ(readFile(file), saved);
  EXPECT_TRUE(folder.namesStartingWith("progress.store.corrupt").empty()) << "not called corrupt";
}

TEST(SaveFallback, ASaveThatIsALinkBesideItsTargetIsWrittenThrough) {
  TempFolder data;
  const auto target = data / "real.store";
  const auto link = data / "progress.store";
  writeFile(target, "kvstore 1\ni \"iTotalMoney\" 5\nend 1\n");
  // A relative target is resolved from the link's own folder, so it names the file beside the
  // link, inside the data folder.
  std::filesystem::create_symlink("real.store", link);

  KeyValueStore store;
  ASSERT_TRUE(store.open(link));
  EXPECT_EQ(store.getInt("iTotalMoney"), 5);
  store.setInt("iTotalMoney", 6);
  ASSERT_TRUE(store.flush());

  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
  KeyValueStore reloaded;
  // Opening the target directly shows that the new value went into the real file and not into a
  // new one at the link's path.
  ASSERT_TRUE(reloaded.open(target));
  EXPECT_EQ(reloaded.getInt("iTotalMoney"), 6);
  // A temporary could be named after the target or after the link, so both are looked for.
  EXPECT_TRUE(data.namesStartingWith("real.store.tmp-").empty()) << "nothing left lying about";
  EXPECT_TRUE(data.namesStartingWith("progress.store.tmp-").empty());
}

TEST(SaveFallback, ASaveThatLinksOutOfTheDataFolderIsReadButNeverReplaced) {
  TempFolder data, elsewhere;
  const auto target = elsewhere / "real.store";
  const auto link = data / "progress.store";
  const std::string saved = "kvstore 1\ni \"iTotalMoney\" 5\nend 1\n";
  writeFile(target, saved);
  // The target is an absolute path in another folder. That place is what makes the difference to a
  // link beside its target, which is written through.
  std::filesystem::create_symlink(target, link);
  // A stale temporary of a writer long gone: beside a target that is not ours, it stays too.
  const auto stale = elsewhere / "real.store.tmp-999999999-0";
  writeFile(stale, "x");

  KeyValueStore store;
  ASSERT_TRUE(store.open(link));
  EXPECT_EQ(store.getInt("iTotalMoney"), 5);
  store.setInt("iTotalMoney", 6);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("outside its own folder"), std::string::npos) << warnings;
  // The refusal counts as a failing save like any other, so the notice for the player comes the
  // same way.
  EXPECT_TRUE(store.saveFailing());
  EXPECT_TRUE(store.takeSaveNotice().has_value()) << "the player is told progress is not saved";
  EXPECT_EQ(store.getInt("iTotalMoney"), 6) << "the game goes on with what it holds";

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::read_symlink(link), target);
  EXPECT_EQ(readFile(target), saved);
  EXPECT_TRUE(std::filesystem::exists(stale));
  // An empty prefix matches every name, and the two are the target and the stale temporary.
  EXPECT_EQ(elsewhere.namesStartingWith("").size(), 2u) << "nothing added there";
}

TEST(SaveFallback, ACopyThatMustNotSaveLeavesTheFolderAsItFoundIt) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const std::string damaged = "kvstore 1\ni \"iTotalMoney\" 40\ni \"iUnlo";
  writeFile(file, damaged);
  KeyValueStore store;
  // This has to come before open, because open itself sets damaged files aside and writes the
  // repair.
  store.setSavingEnabled(false);
  EXPECT_FALSE(openQuietly(store, file));
  EXPECT_EQ(store.getInt("iTotalMoney"), 40);  // it still plays with what it could read
  store.setInt("iTotalMoney", 41);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(readFile(file), damaged);
  // The dot after the name leaves out the save itself, so a kept copy, a temporary or a previous
  // save would each show up here.
  EXPECT_TRUE(folder.namesStartingWith("progress.store.").empty());
}
