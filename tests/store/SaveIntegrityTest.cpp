// A save that proves itself: cut or flipped files never give values that were never saved, the
// player is told truly what was lost, a repair survives a kill, and links or files that are not
// regular files are never renamed, moved or written over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/DurableFile.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFormat.h"
#include "store/TempFolder.h"

using engine::KeyValueStore;
using engine::StoreEntries;
using engine::StoreFormat;
using engine::StoreValue;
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

// Fifteen values like the game's, in two saves that differ in every value.
StoreEntries progress(int32_t base) {
  StoreEntries entries;
  // A base of 1 gives star counts from 1 to 12 and money 1345, while 5 gives 5 to 16 and 5345, so
  // a money value tells which save it came from.
  for (int i = 0; i < 12; ++i) entries.emplace("iLevelStarCount" + std::to_string(i), base + i);
  entries.emplace("iTotalMoney", base * 1000 + 345);
  entries.emplace("fMusicLevel", 0.25f + static_cast<float>(base) * 0.01f);
  entries.emplace("bSound", base % 2);
  return entries;
}

// Version 1 text of the same entries, as older games wrote it.
std::string versionOne(const StoreEntries& entries) {
  // Starts from the current encoding and turns it back: the first line becomes the old header, and
  // the checksum is cut from the last line. The 17 characters are the last space in the text and
  // the sixteen after it, so the line break at the end stays.
  std::string text = StoreFormat::encode(entries);
  text.replace(0, text.find('\n'), "kvstore 1");
  text.erase(text.rfind(' '), 17);  // the checksum
  return text;
}

// Loads without writing anything, so that thousands of damaged files stay quick.
struct Loaded {
  StoreEntries entries;
  KeyValueStore::LoadProblem problem;
  std::string notice;
};

// Loads the file with a new store and collects what it holds under the given keys, together with
// the problem and the notice. Keys the store does not have are left out, so the size of the result
// tells how many were found. With saving off, neither the damaged file nor the previous save
// changes between calls.
Loaded loadQuietly(const std::filesystem::path& file, const StoreEntries& keys,
                   bool saving = false) {
  KeyValueStore store;
  // Set before open, since open would otherwise write the repair.
  store.setSavingEnabled(saving);
  engine::setLogQuiet(true);
  store.open(file);
  engine::setLogQuiet(false);
  Loaded loaded;
  for (const auto& [key, value] : keys) {
    if (!store.hasKey(key)) continue;
    // The expected value picks the getter. If the store held the key with the other type, the
    // fallback of -999 would come back, which no save here contains, and the caller's check would
    // fail.
    if (std::holds_alternative<int32_t>(value))
      loaded.entries.emplace(key, store.getInt(key, -999));
    else
      loaded.entries.emplace(key, store.getFloat(key, -999.0f));
  }
  loaded.problem = store.loadProblem();
  loaded.notice = store.takeLoadNotice().value_or("");
  return loaded;
}

// Each value read is the newer save's or the older's (or, with none, missing).
bool everyValueWasSaved(const StoreEntries& read, const StoreEntries& newer,
                        const StoreEntries* older) {
  for (const auto& [key, value] : read) {
    const bool inNewer = newer.count(key) && newer.at(key) == value;
    // The older save may be null, which stands for no previous save; then only the newer one
    // counts. An empty result passes this function, so callers that need every key check the size
    // as well.
    const bool inOlder = older && older->count(key) && older->at(key) == value;
    if (!inNewer && !inOlder) return false;
  }
  return true;
}

}  // namespace

TEST(SaveIntegrity, ACutFileNeverGivesAValueThatWasNotSavedAndSaysTrulyWhatWasLost) {
  const StoreEntries newer = progress(1), older = progress(5);
  for (bool withPrevious : {false, true}) {
    // The two loops give four runs. The previous save is written in the current format in both
    // runs that have one.
    for (bool oldFormat : {false, true}) {
      SCOPED_TRACE(std::string(withPrevious ? "with" : "without") + " a previous save, " +
                   (oldFormat ? "version 1" : "version 2"));
      TempFolder folder;
      const auto file = folder / "progress.store";
      if (withPrevious) writeFile(folder / "progress.store.previous", StoreFormat::encode(older));
      const std::string whole = oldFormat ? versionOne(newer) : StoreFormat::encode(newer);
      // Starts at 1 and stops before the full size, so every cut leaves some bytes and loses some.
      // The last one drops a single character and must still be noticed.
      for (size_t cut = 1; cut < whole.size(); ++cut) {
        writeFile(file, whole.substr(0, cut));
        const Loaded loaded = loadQuietly(file, newer);
        ASSERT_EQ(loaded.problem.kind, Kind::Damaged) << "cut at " << cut;
        // A cut inside a number is the risky place: money 1345 cut to 13 still looks like a
        // number, but was never saved and must not be returned.
        ASSERT_TRUE(everyValueWasSaved(loaded.entries, newer, withPrevious ? &older : nullptr))
            << "cut at " << cut << ": " << whole.substr(0, cut);
        // Counts only values equal to the newer save's. Money 5345 filled in from the previous
        // save is not counted, so it is still a value the damaged file lost.
        const size_t read = static_cast<size_t>(
            std::count_if(loaded.entries.begin(), loaded.entries.end(),
                          [&](const auto& e) { return newer.at(e.first) == e.second; }));
        // With fewer than fifteen values back from this file, the notice must not claim that
        // everything could be read, even if the previous save filled the gaps.
        if (read < newer.size()) {
          EXPECT_EQ(loaded.notice.find("Everything in it could still be read"), std::string::npos)
              << "cut at " << cut << ": " << loaded.notice;
        }
        // The exact count is checked only where the header gives a total, no other save fills gaps
        // and at least one entry was kept.
        if (!oldFormat && !withPrevious && loaded.problem.keptEntries > 0) {
          // The header says how many there were: the count is exact.
          const int lost = static_cast<int>(newer.size() - read);
          // With 13 of the 15 read, lost is 2 and the notice has to say "2 entries"; with 14 read
          // it has to say "1 entry".
          EXPECT_EQ(loaded.problem.lostEntries, lost) << "cut at " << cut;
          if (lost > 0) {
            EXPECT_NE(
                loaded.notice.find(std::to_string(lost) + (lost == 1 ? " entry" : " entries")),
                std::string::npos)
                << "cut at " << cut << ": " << loaded.notice;
          }
        }
      }
    }
  }
}

TEST(SaveIntegrity, EverySingleBitFlipIsNoticedAndThePreviousSaveIsUsed) {
  const StoreEntries newer = progress(1), older = progress(5);
  TempFolder folder;
  const auto file = folder / "progress.store";
  writeFile(folder / "progress.store.previous", StoreFormat::encode(older));
  const std::string whole = StoreFormat::encode(newer);
  for (size_t byte = 0; byte < whole.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = whole;
      // The exclusive or turns over exactly one bit, and the cast brings the int result back to a
      // char.
      flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
      writeFile(file, flipped);
      const Loaded loaded = loadQuietly(file, newer);
      // Any kind but None will do, since the test asks only that the flip is noticed.
      ASSERT_NE(loaded.problem.kind, Kind::None) << "byte " << byte << " bit " << bit;
      ASSERT_FALSE(loaded.notice.empty());
      ASSERT_TRUE(everyValueWasSaved(loaded.entries, newer, &older))
          << "byte " << byte << " bit " << bit;
      // The value check passes for an empty result, so this one makes sure that all fifteen keys
      // came back, from one save or the other.
      ASSERT_EQ(loaded.entries.size(), newer.size()) << "byte " << byte << " bit " << bit;
    }
  }
}

TEST(SaveIntegrity, AFlippedBitWithNoPreviousSaveIsNeverCalledAllRead) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const StoreEntries saved = progress(1);
  std::string flipped = StoreFormat::encode(saved);
  const size_t money = flipped.find("345");
  // The line keeps its form and length, so the entry still reads as a valid integer and the number
  // of entries still agrees.
  flipped[money] = '4';  // 1345 reads as 1445: only the checksum tells
  writeFile(file, flipped);
  const Loaded loaded = loadQuietly(file, saved);
  EXPECT_EQ(loaded.problem.kind, Kind::Damaged);
  // The values were read but could not be confirmed, and with no previous save there is nothing
  // better to use, so the player is warned instead of losing them.
  EXPECT_TRUE(loaded.problem.unchecked);
  EXPECT_NE(loaded.notice.find("may not be what you saved"), std::string::npos) << loaded.notice;
}

TEST(SaveIntegrity, WindowsLineEndsAreReadAndTheNoticeSaysSo) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const StoreEntries saved = progress(2);
  std::string text;
  // The old format is used because it carries no checksum, so the line ends are the only thing
  // different from what was saved.
  for (char c : versionOne(saved)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  writeFile(file, text);
  const Loaded loaded = loadQuietly(file, saved);
  EXPECT_EQ(loaded.problem.kind, Kind::Damaged);
  // All fifteen values come back although the file counts as damaged, so here the notice may say
  // that everything was read.
  EXPECT_EQ(loaded.entries, saved);
  EXPECT_NE(loaded.notice.find("Everything in it could still be read"), std::string::npos)
      << loaded.notice;
}

TEST(SaveIntegrity, TheRepairIsSavedBeforeAnythingIsSetAsideSoAKillLosesNothing) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const StoreEntries older = progress(5);
  writeFile(folder / "progress.store.previous", StoreFormat::encode(older));
  // The money line is whole and the next one is cut, so the repair has to combine this file with
  // the previous save.
  const std::string damaged = "kvstore 1\ni \"iTotalMoney\" 9999\ni \"iLevelSt";
  writeFile(file, damaged);
  {
    KeyValueStore store;
    engine::setLogQuiet(true);
    EXPECT_FALSE(store.open(file));
    engine::setLogQuiet(false);
    // The game is killed here, before any save of its own.
  }
  const auto kept = folder.namesStartingWith("progress.store.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  // The damaged bytes are kept as well, so the repair has not cost the only copy of them.
  EXPECT_EQ(readFile(folder / kept[0]), damaged);
  const Loaded next = loadQuietly(file, older);
  EXPECT_EQ(next.problem.kind, Kind::None) << "the repaired file reads cleanly";
  // What the damaged file still gave, 9999, wins over the 5345 of the previous save.
  EXPECT_EQ(std::get<int32_t>(next.entries.at("iTotalMoney")), 9999);
  // This key was not readable in the damaged file, so it comes from the previous save, as 5 + 3 =
  // 8.
  EXPECT_EQ(next.entries.at("iLevelStarCount3"), older.at("iLevelStarCount3"));
  // The repair must not move the damaged file into the previous save's place, or the one good copy
  // would be gone.
  EXPECT_EQ(readFile(folder / "progress.store.previous"), StoreFormat::encode(older));
}

TEST(SaveIntegrity, AMissingSaveIsRestoredFromThePreviousOneWithTheNotice) {
  TempFolder folder;
  const auto file = folder / "progress.store";
  const StoreEntries older = progress(5);
  const std::string previous = StoreFormat::encode(older);
  writeFile(folder / "progress.store.previous", previous);
  KeyValueStore store;
  testing::internal::CaptureStderr();
  // Open returns false although every value is restored, because the progress made after the
  // previous save is lost and the player has to hear of it.
  EXPECT_FALSE(store.open(file));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing"), std::string::npos);
  EXPECT_EQ(store.getInt("iTotalMoney"), std::get<int32_t>(older.at("iTotalMoney")));
  EXPECT_EQ(store.loadProblem().kind, Kind::Missing);
  const auto notice = store.takeLoadNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_NE(notice->find("previous save"), std::string::npos) << *notice;
  // Written back at once, and the previous save is kept as it was.
  EXPECT_EQ(readFile(file), previous);
  store.setInt("iTotalMoney", 1);
  ASSERT_TRUE(store.flush());
  // The file this flush replaced held the same bytes as the previous save, so the previous one has
  // to read the same afterwards.
  EXPECT_EQ(readFile(folder / "progress.store.previous"), previous);
  // A first start, with neither file, is no problem at all.
  TempFolder fresh;
  // What sets the two cases apart is the previous save: without one, a file that does not exist
  // just means no progress yet.
  KeyValueStore first;
  EXPECT_TRUE(first.open(fresh / "progress.store"));
  EXPECT_FALSE(first.takeLoadNotice().has_value());
}

TEST(SaveIntegrity, LinksToWhatIsNotARegularFileAreNeverRenamedOrWrittenOver) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& target);
  };
  // Lambdas without captures convert to the plain function pointer in the struct. Opening a pipe
  // for reading waits for a writer, so a store that opened it before looking at its type could
  // hang this test.
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& t) { std::filesystem::create_directory(t); }},
      {"a device-like pipe", [](const std::filesystem::path& t) { ::mkfifo(t.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data, elsewhere;
    const auto target = elsewhere / "photos";
    c.make(target);
    const auto link = data / "progress.store";
    std::filesystem::create_symlink(target, link);
    // status follows the link, so this is the type of the target and not of the link.
    const auto before = std::filesystem::status(target).type();

    KeyValueStore store;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.open(link));
    store.setInt("iTotalMoney", 5);
    EXPECT_FALSE(store.flush());
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("not a regular file"), std::string::npos) << warnings;
    EXPECT_EQ(store.loadProblem().kind, Kind::NotAFile);
    EXPECT_NE(store.takeLoadNotice().value_or("").find("not a regular file"), std::string::npos);

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), target);
    EXPECT_EQ(std::filesystem::status(target).type(), before);
    // The one name is the target itself; in the data folder below it is the link.
    EXPECT_EQ(elsewhere.namesStartingWith("").size(), 1u) << "nothing renamed or added there";
    EXPECT_EQ(data.namesStartingWith("").size(), 1u) << "nothing added here";
  }
}

TEST(SaveIntegrity, ADamagedLinkTargetIsCopiedAsideHereAndNeverRenamed) {
  TempFolder data, elsewhere;
  const auto target = elsewhere / "real.store";
  const std::string damaged = "kvstore 1\ni \"iTotalMoney\" 70\ni \"iUnl";
  writeFile(target, damaged);
  const auto link = data / "progress.store";
  std::filesystem::create_symlink(target, link);

  KeyValueStore store;
  engine::setLogQuiet(true);
  EXPECT_FALSE(store.open(link));
  engine::setLogQuiet(false);
  EXPECT_EQ(store.getInt("iTotalMoney"), 70);

  // The copy is named after the link and lies beside it, since nothing may be added to the
  // target's folder.
  const auto kept = data.namesStartingWith("progress.store.corrupt-");
  ASSERT_EQ(kept.size(), 1u) << "the copy lies in the data folder";
  EXPECT_EQ(readFile(data / kept[0]), damaged);
  EXPECT_EQ(elsewhere.namesStartingWith("").size(), 1u) << "nothing renamed beside the target";
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The target lies outside the data folder: the repair is not written over it either.
  EXPECT_EQ(readFile(target), damaged);
  // No flush is called in this test, so the failure comes from open trying to save its repair.
  EXPECT_TRUE(store.saveFailing());
}

TEST(SaveIntegrity, KeepAsideRefusesWhatIsNotARegularFileAndCopiesThroughLinks) {
  TempFolder data, elsewhere;
  std::filesystem::create_directory(elsewhere / "folder");
  std::filesystem::create_symlink(elsewhere / "folder", data / "to-folder");
  writeFile(elsewhere / "plain", "bytes");
  std::filesystem::create_symlink(elsewhere / "plain", data / "to-plain");
  std::filesystem::create_directory(data / "inner");

  std::filesystem::path kept;
  std::string error;
  // The first two calls cover a link to a folder and a folder itself; the third shows that
  // replacing through such a link is refused too.
  EXPECT_FALSE(engine::DurableFile::keepAside(data / "to-folder", "x", kept, error));
  EXPECT_FALSE(engine::DurableFile::keepAside(data / "inner", "x", kept, error));
  EXPECT_FALSE(engine::DurableFile::replace(data / "to-folder", "over", error));
  EXPECT_TRUE(std::filesystem::is_directory(elsewhere / "folder"));
  EXPECT_TRUE(std::filesystem::is_directory(data / "inner"));

  ASSERT_TRUE(engine::DurableFile::keepAside(data / "to-plain", "x", kept, error)) << error;
  // The copy lands beside the link and not beside the file it points to.
  EXPECT_EQ(kept.parent_path(), data.path());
  EXPECT_EQ(readFile(kept), "bytes");
  // The content is copied, so the target keeps its name and its bytes, and the link still leads to
  // it.
  EXPECT_EQ(readFile(elsewhere / "plain"), "bytes");
  EXPECT_TRUE(std::filesystem::is_symlink(data / "to-plain"));
}

TEST(SaveIntegrity, AFailingSaveIsToldOnceWithItsReasonAndAgainAfterOneThatWorked) {
  TempFolder folder;
  std::ofstream(folder / "file") << "x";
  KeyValueStore store;
  store.open(folder / "file" / "progress.store");
  std::vector<bool> seen;
  // The observer runs on every attempt to save and gets its result, unlike the notice, which is
  // given out once for a run of failures.
  store.setSaveObserver([&seen](bool saved) { seen.push_back(saved); });
  engine::setLogQuiet(true);
  store.setInt("iTotalMoney", 1);
  EXPECT_FALSE(store.flush());
  // A second failure in a row is reported to the observer but must not queue a second notice.
  EXPECT_FALSE(store.flush());
  engine::setLogQuiet(false);
  EXPECT_TRUE(store.saveFailing());
  const auto notice = store.takeSaveNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_NE(notice->find("cannot be saved"), std::string::npos) << *notice;
  EXPECT_NE(notice->find("data folder is a file"), std::string::npos) << *notice;
  EXPECT_FALSE(store.takeSaveNotice().has_value()) << "once";

  // The changes are still there and saved where the folder can be made.
  std::filesystem::remove(folder / "file");
  // The value set before the failures is still pending. This flush creates the folder where the
  // file stood and saves into it.
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(store.saveFailing());
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
  // The path is now a folder with a save in it, so a plain remove would fail.
  std::filesystem::remove_all(folder / "file");
  std::ofstream(folder / "file") << "x";
  // Without a new value there would be nothing to save, and flush would return true without trying
  // the path.
  store.setInt("iTotalMoney", 2);
  engine::setLogQuiet(true);
  EXPECT_FALSE(store.flush());
  engine::setLogQuiet(false);
  // The save that worked in between ended the first run of failures, so this one starts a new run
  // with its own notice.
  EXPECT_TRUE(store.takeSaveNotice().has_value()) << "a new failure is told again";
}
