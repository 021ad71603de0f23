/*
 * Drives the key-value store through its public calls against real files in a temporary folder.
 * Values live in memory until a flush writes them, so most tests save with one store and read back
 * with a second, which can know only what the file holds. Opening a damaged file returns false,
 * yet leaves a usable store, a copy of the bad bytes and a repaired file in its place. A failed
 * flush leaves the old file alone and keeps the changes pending. The data directory override, the
 * stderr capture and the file size limit act on the whole process, so a test that sets one also
 * undoes it.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/StoreFormat.h"
#include "store/TempFolder.h"

using engine::KeyValueStore;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Replaces the whole content. The stream closes when the function returns, so a store opened next
// sees all the bytes.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Several tests look for warnings on stderr, so logging must be on even if an earlier test left
  // it quiet.
  void SetUp() override { engine::setLogQuiet(false); }
  std::filesystem::path storeFile() const { return folder_ / "progress.store"; }
  TempFolder folder_;
};

}  // namespace

TEST_F(KeyValueStoreTest, ValuesAndOddKeysSurviveAFlushAndReload) {
  // Each key holds something a line-based text format has to escape or could trip over. The last
  // one is built with its length, 5, because a plain literal would stop at the NUL and become
  // "nul".
  const std::string oddKeys[] = {"",
                                 "with space",
                                 "quote\"d",
                                 "a=b",
                                 "line\nbreak",
                                 "back\\",
                                 "\xe2\x98\x85 star",
                                 std::string("nul\0x", 5)};
  const float negativeZero = -0.0f;
  {
    // The inner scope destroys the writing store first, so the values checked below can come only
    // from the file.
    KeyValueStore store;
    // The file does not exist yet; a first start counts as a successful open.
    EXPECT_TRUE(store.open(storeFile()));
    store.setInt("iTotalMoney", 123456);
    store.setInt("iMin", std::numeric_limits<int32_t>::min());
    store.setFloat("fMusicLevel", 0.3f);
    store.setFloat("fNegZero", negativeZero);
    store.setFloat("fInf", std::numeric_limits<float>::infinity());
    store.setFloat("fNan", std::numeric_limits<float>::quiet_NaN());
    // Values run from 1 to 8, so none equals 0, which getInt returns for a key that is not there.
    for (size_t i = 0; i < std::size(oddKeys); ++i) store.setInt(oddKeys[i], int32_t(i) + 1);
    ASSERT_TRUE(store.flush());
  }
  KeyValueStore reloaded;
  ASSERT_TRUE(reloaded.open(storeFile()));
  EXPECT_EQ(reloaded.getInt("iTotalMoney"), 123456);
  EXPECT_EQ(reloaded.getInt("iMin"), std::numeric_limits<int32_t>::min());
  // 0.3 has no exact binary form, so comparing the bits shows that the text in the file restores
  // the very same float, not just a close one.
  EXPECT_EQ(std::bit_cast<uint32_t>(reloaded.getFloat("fMusicLevel")),
            std::bit_cast<uint32_t>(0.3f));
  // -0.0f == 0.0f is true, so an equality check would pass even if the sign had been lost.
  EXPECT_TRUE(std::signbit(reloaded.getFloat("fNegZero")));
  EXPECT_EQ(reloaded.getFloat("fInf"), std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(reloaded.getFloat("fNan")));
  for (size_t i = 0; i < std::size(oddKeys); ++i) {
    EXPECT_TRUE(reloaded.hasKey(oddKeys[i])) << i;
    EXPECT_EQ(reloaded.getInt(oddKeys[i]), int32_t(i) + 1) << i;
  }
  // Keys that differ only after an embedded NUL are distinct.
  EXPECT_FALSE(reloaded.hasKey("nul"));
}

TEST_F(KeyValueStoreTest, FallbacksForMissingKeysAndWrongTypes) {
  KeyValueStore store;
  store.open(storeFile());
  store.setInt("count", 7);
  store.setFloat("level", 0.25f);

  EXPECT_FALSE(store.hasKey("missing"));
  EXPECT_EQ(store.getInt("missing"), 0);
  // The fallback differs from the default of 0, which tells a passed-on fallback from an ignored
  // one.
  EXPECT_EQ(store.getInt("missing", 1), 1);
  EXPECT_EQ(store.getFloat("missing"), 0.0f);
  EXPECT_EQ(store.getFloat("missing", 1.0f), 1.0f);
  // Reading with the other type never converts.
  EXPECT_EQ(store.getInt("level", -1), -1);
  EXPECT_EQ(store.getFloat("count", -1.0f), -1.0f);
  // A read with the wrong type gives the fallback but must not remove or change the entry.
  EXPECT_TRUE(store.hasKey("level"));

  // Writing with the other type replaces the type.
  store.setFloat("count", 2.0f);
  EXPECT_EQ(store.getInt("count", -1), -1);
  EXPECT_EQ(store.getFloat("count"), 2.0f);

  store.deleteKey("count");
  EXPECT_FALSE(store.hasKey("count"));
  store.deleteKey("never there");  // harmless
  EXPECT_TRUE(store.hasKey("level"));
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheFileOnlyAtTheNextFlush) {
  {
    KeyValueStore store;
    store.open(storeFile());
    store.setInt("bSound", 1);
    store.setFloat("fSoundLevel", 0.5f);
    ASSERT_TRUE(store.flush());
    // Clears the memory only. The block then ends without a flush, and the next store shows that
    // destroying a store does not save it.
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("bSound"));
  }
  {
    // Not flushed: the file still holds both keys.
    KeyValueStore store;
    store.open(storeFile());
    EXPECT_EQ(store.getInt("bSound"), 1);
    store.deleteAll();
    ASSERT_TRUE(store.flush());
    // The store goes on being usable after an erase.
    store.setInt("level_times", 1);
  }
  KeyValueStore store;
  EXPECT_TRUE(store.open(storeFile()));
  EXPECT_FALSE(store.hasKey("bSound"));
  EXPECT_FALSE(store.hasKey("fSoundLevel"));
  // This key was set after the last flush, so it went with its store.
  EXPECT_FALSE(store.hasKey("level_times"));
  // Emptying the store leaves a valid file with no entries rather than removing the file, so the
  // next open finds nothing to report.
  EXPECT_EQ(readFile(storeFile()), engine::StoreFormat::encode({}));
}

TEST_F(KeyValueStoreTest, FirstUseLoadsFromTheDataDirectory) {
  // Neither folder exists yet. The stores below never call open, so their first access has to find
  // the path through this override.
  engine::setDataDirectoryOverride(folder_.path() / "nested" / "data");
  {
    KeyValueStore store;
    // A write before any read must not wipe what is already saved: the store loads first.
    store.setInt("a", 1);
    EXPECT_EQ(store.file(), folder_.path() / "nested" / "data" / "progress.store");
    ASSERT_TRUE(store.flush());  // creates the missing folders
  }
  {
    KeyValueStore store;
    // The first call on this store is a write. Had it not loaded before that, the flush would save
    // "b" alone and the later read of "a" would give 0.
    store.setInt("b", 2);
    ASSERT_TRUE(store.flush());
  }
  KeyValueStore store;
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_EQ(store.getInt("b"), 2);
  // The override outlives the stores and the fixture. Left set, it would send later tests that
  // rely on the default directory to this folder.
  engine::setDataDirectoryOverride({});
}

TEST_F(KeyValueStoreTest, UnchangedStoreIsNotRewritten) {
  KeyValueStore store;
  store.open(storeFile());
  // With no changes flush succeeds without touching the disk.
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(std::filesystem::exists(storeFile())) << "nothing to save yet";
  store.setInt("a", 1);
  ASSERT_TRUE(store.flush());
  auto written = std::filesystem::last_write_time(storeFile());
  // Moving the time back an hour makes any rewrite show, even where file times are too coarse to
  // tell two quick writes apart.
  std::filesystem::last_write_time(storeFile(), written - std::chrono::hours(1));
  store.setInt("a", 1);  // same value
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(std::filesystem::last_write_time(storeFile()), written - std::chrono::hours(1));
  // -0 over 0 is a real change of the saved bits.
  store.setFloat("f", 0.0f);
  ASSERT_TRUE(store.flush());
  // A change check by float comparison would take this for the same value and skip the write, so
  // the store has to compare bits.
  store.setFloat("f", -0.0f);
  ASSERT_TRUE(store.flush());
  KeyValueStore reloaded;
  reloaded.open(storeFile());
  EXPECT_TRUE(std::signbit(reloaded.getFloat("f")));
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreKeptAsideAndWhatStillReadsIsKept) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t money;  // what the store goes on with (42: the key is gone)
  };
  // The garbage starts with a NUL, so its length of 15 is given explicitly. In "truncated" the
  // money line is whole and only the line after it is cut, so 500 is kept; "bad header" loses its
  // first line but not the entry below. The wrong type marker spoils the only entry, so the
  // fallback of 42 shows. A file of zero bytes is damaged, unlike one that does not exist.
  const Case cases[] = {
      {"garbage", std::string("\0\x13\xff garbage \x80\n\n", 15), 42},
      {"truncated", "kvstore 1\ni \"iTotalMoney\" 500\ni \"iUnlo", 500},
      {"wrong type marker", "kvstore 1\nx \"iTotalMoney\" 500\nend 1\n", 42},
      {"bad header", "progress\ni \"iTotalMoney\" 500\nend 1\n", 500},
      {"empty", "", 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the count of files set aside at exactly one.
    TempFolder folder;
    std::filesystem::path file = folder / "progress.store";
    writeFile(file, c.bytes);

    KeyValueStore store;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.open(file));
    std::string warning = testing::internal::GetCapturedStderr();

    EXPECT_NE(warning.find("warning"), std::string::npos) << warning;
    // One line break means one warning on one line, even for the garbage that holds line breaks
    // itself.
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_EQ(store.getInt("iTotalMoney", 42), c.money);
    EXPECT_EQ(store.loadProblem().kind, KeyValueStore::LoadProblem::Kind::Damaged);

    auto kept = folder.namesStartingWith("progress.store.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(folder / kept[0]), c.bytes) << "kept aside byte for byte";
    // What was recovered is already saved in the file's place.
    KeyValueStore recovered;
    // No flush has run yet, so a clean open here proves that open itself wrote the repair.
    EXPECT_TRUE(recovered.open(file));
    EXPECT_EQ(recovered.getInt("iTotalMoney", 42), c.money);

    // Saving afterwards writes a fresh file and leaves the kept one alone.
    store.setInt("iTotalMoney", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(folder / kept[0]), c.bytes);
    KeyValueStore reloaded;
    EXPECT_TRUE(reloaded.open(file));
    EXPECT_EQ(reloaded.getInt("iTotalMoney"), 1);
  }
}

TEST_F(KeyValueStoreTest, LaterCorruptFilesNeverOverwriteEarlierKeptOnes) {
  // Both breakages fall in the same second, so the kept names must still differ.
  for (int i = 0; i < 3; ++i) {
    // Each round overwrites the repaired file that the previous open left at this path.
    writeFile(storeFile(), "broken " + std::to_string(i));
    KeyValueStore store;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.open(storeFile()));
    testing::internal::GetCapturedStderr();
  }
  auto kept = folder_.namesStartingWith("progress.store.corrupt-");
  ASSERT_EQ(kept.size(), 3u);
  // A set of contents ignores the order of the names, and three different members prove that no
  // kept file was replaced by a later one.
  std::set<std::string> contents;
  for (const auto& name : kept) contents.insert(readFile(folder_ / name));
  EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(KeyValueStoreTest, ADirectoryInPlaceOfTheFileIsLeftAsItIsAndNeverSavedOver) {
  // This makes a directory at the store's own path and puts something in it that must survive.
  std::filesystem::create_directories(storeFile() / "inner");
  KeyValueStore store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.open(storeFile()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
  EXPECT_EQ(store.loadProblem().kind, KeyValueStore::LoadProblem::Kind::NotAFile);
  store.setInt("a", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::is_directory(storeFile() / "inner"));
  // The trailing dot leaves out the directory itself, so a match could only be a kept copy, a
  // temporary or a previous save.
  EXPECT_TRUE(folder_.namesStartingWith("progress.store.").empty());
}

TEST_F(KeyValueStoreTest, FailedFlushReportsFalseKeepsTheOldFileAndRetries) {
  {
    KeyValueStore store;
    store.open(storeFile());
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
  }
  const std::string before = readFile(storeFile());
  KeyValueStore store;
  store.open(storeFile());
  store.setInt("a", 2);
  // The shortest of these lines, i "filler 0" 0 with its line break, takes 15 bytes, so 500 of
  // them need at least 7500 and cannot fit under the limit of 4096.
  for (int i = 0; i < 500; ++i) store.setInt("filler " + std::to_string(i), i);

  // A file size limit stands in for a full disk; unlike permission bits it also binds root.
  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, the write
  // fails with an error that flush can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  testing::internal::CaptureStderr();
  rlimit small = original;
  // Only the soft limit drops; the hard one stays, so the process may raise it again without
  // special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is stored, not checked at once, so that the limit, the capture and the signal
  // handler are put back before any check runs.
  bool flushed = store.flush();
  setrlimit(RLIMIT_FSIZE, &original);
  std::string warning = testing::internal::GetCapturedStderr();
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(flushed);
  EXPECT_NE(warning.find("warning"), std::string::npos);
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
  EXPECT_EQ(readFile(storeFile()), before) << "old content untouched";
  EXPECT_TRUE(folder_.namesStartingWith("progress.store.tmp").empty()) << "no temporary left";

  EXPECT_TRUE(store.flush()) << "the changes are still pending and saved now";
  KeyValueStore reloaded;
  reloaded.open(storeFile());
  EXPECT_EQ(reloaded.getInt("a"), 2);
  EXPECT_EQ(reloaded.getInt("filler 499"), 499);
}

TEST_F(KeyValueStoreTest, FlushFailsWhenTheDataFolderCannotBeCreated) {
  // A regular file stands where a folder is needed, so creating the folder fails for root as well.
  writeFile(folder_ / "not-a-folder", "x");
  KeyValueStore store;
  store.open(folder_ / "not-a-folder" / "progress.store");
  store.setInt("a", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("warning"), std::string::npos);
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
}

TEST_F(KeyValueStoreTest, TemporariesOfDeadWritersAreSweptOnLoad) {
  pid_t child = fork();
  // _exit skips the exit handlers and buffered output the child copied from the test process.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still occupies its pid. After this the pid in the first
  // name belongs to no process.
  waitpid(child, nullptr, 0);
  std::string dead = "progress.store.tmp-" + std::to_string(child) + "-0";
  // This process is running, so a temporary with its pid may still be in use and has to stay.
  std::string alive = "progress.store.tmp-" + std::to_string(getpid()) + "-99";
  writeFile(folder_ / dead, "half writ");
  writeFile(folder_ / alive, "in progress");
  // With no pid in the name there is no telling whether its writer is gone, so it stays too.
  writeFile(folder_ / "progress.store.tmp-notapid", "left alone");

  KeyValueStore store;
  EXPECT_TRUE(store.open(storeFile()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / dead));
  EXPECT_TRUE(std::filesystem::exists(folder_ / alive));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "progress.store.tmp-notapid"));
}

TEST_F(KeyValueStoreTest, WorksAsAWorldSystem) {
  engine::setDataDirectoryOverride(folder_.path());
  {
    KeyValueStore store;
    store.setInt("iUnlockedLevels", 4);
    ASSERT_TRUE(store.flush());
  }
  engine::World world;
  auto& store = world.system<KeyValueStore>();
  // A world holds one store, so all its users share the same values and pending changes.
  EXPECT_EQ(&store, &world.system<KeyValueStore>());
  EXPECT_EQ(store.getInt("iUnlockedLevels"), 4);
  engine::setDataDirectoryOverride({});
}
