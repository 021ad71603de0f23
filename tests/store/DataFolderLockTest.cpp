// One game per data folder: the lock is exclusive, says who holds it, and goes with its holder.
#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>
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

  auto second = DataFolderLock::acquire(data, outcome, detail);
  // The refusal holds even within one process, which is why the detail names this test's own
  // process id.
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(outcome, Outcome::InUse);
  EXPECT_EQ(detail, "process " + std::to_string(::getpid()));

  // There is no release call: destroying the returned object frees the folder for the next taker.
  first.reset();
  auto third = DataFolderLock::acquire(data, outcome, detail);
  EXPECT_NE(third, nullptr);
  EXPECT_EQ(outcome, Outcome::Locked);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAFailureNotAHolder) {
  TempFolder folder;
  // A plain file stands where a parent folder is needed, so creating the folder fails even for
  // root.
  std::ofstream(folder / "file") << "x";
  Outcome outcome;
  std::string detail;
  auto lock = DataFolderLock::acquire(folder / "file" / "data", outcome, detail);
  EXPECT_EQ(lock, nullptr);
  EXPECT_EQ(outcome, Outcome::Failed);
  // The detail now carries the reason of the failure, as no other process is to blame.
  EXPECT_FALSE(detail.empty());
}
