// One game per data folder: the lock is exclusive, says who holds it, and goes with its holder.
#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "store/TempFolder.h"

using engine::DataFolderLock;
using Outcome = engine::DataFolderLock::Outcome;

TEST(DataFolderLock, OneHolderAtATimeAndTheSecondIsToldWho) {
  TempFolder folder;
  const auto data = folder / "data";  // made when missing
  Outcome outcome;
  std::string detail;
  auto first = DataFolderLock::acquire(data, outcome, detail);
  ASSERT_NE(first, nullptr) << detail;
  EXPECT_EQ(outcome, Outcome::Locked);

  // The same process asks again and is refused, so the lock excludes a second holder inside one
  // process as well; the reported holder is then this process's own id.
  auto second = DataFolderLock::acquire(data, outcome, detail);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(outcome, Outcome::InUse);
  EXPECT_EQ(detail, "process " + std::to_string(::getpid()));

  // Destroying the holder releases the lock, and the next acquire succeeds at once.
  first.reset();
  auto third = DataFolderLock::acquire(data, outcome, detail);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(outcome, Outcome::Locked);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAFailureNotAHolder) {
  TempFolder folder;
  // A plain file in the place of a parent folder makes "file/data" impossible to create, whatever
  // the user's permissions.
  std::ofstream(folder / "file") << "x";
  Outcome outcome;
  std::string detail;
  auto lock = DataFolderLock::acquire(folder / "file" / "data", outcome, detail);
  EXPECT_EQ(lock, nullptr);
  EXPECT_EQ(outcome, Outcome::Failed);
  EXPECT_FALSE(detail.empty());
}

TEST(DataFolderLock, ALockFileThatIsNotAPlainFileIsRefused) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& lockFile, const std::filesystem::path& elsewhere);
  };
  const Case cases[] = {
      {"a folder", [](const auto& f, const auto&) { std::filesystem::create_directory(f); }},
      {"a link to a file",
       [](const auto& f, const auto& e) {
         std::ofstream(e / "lock") << "";
         // The link leads to a real, plain file, so the refusal is about the link itself and not
         // about what it points to.
         std::filesystem::create_symlink(e / "lock", f);
       }},
      {"a link to nothing",
       [](const auto& f, const auto& e) { std::filesystem::create_symlink(e / "none", f); }},
      {"a pipe", [](const auto& f, const auto&) { ::mkfifo(f.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh folders for each case; the link targets lie outside the folder being locked.
    TempFolder folder, elsewhere;
    c.make(folder / DataFolderLock::kFileName, elsewhere.path());
    Outcome outcome;
    std::string detail;
    // Opening a pipe with no other end can block, so for that case the call also has to return at
    // all.
    auto first = DataFolderLock::acquire(folder.path(), outcome, detail);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_FALSE(detail.empty());
  }
}
