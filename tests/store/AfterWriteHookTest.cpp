// The hook run after every file the durable writer puts in place (the browser build copies its
// file system to the page's storage there): once per file in place, never for a failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store/DurableFile.h"
#include "store/TempFolder.h"

namespace {

int gWrites = 0;
void countWrite() {
  ++gWrites;
}

class AfterWriteHook : public ::testing::Test {
 protected:
  void SetUp() override {
    gWrites = 0;
    engine::DurableFile::setAfterDurableWrite(countWrite);
  }
  void TearDown() override { engine::DurableFile::setAfterDurableWrite(nullptr); }
  TempFolder folder;
};

}  // namespace

TEST_F(AfterWriteHook, RunsOncePerReplacedOrKeptAsideFileAndNeverForAFailure) {
  std::string error;
  ASSERT_TRUE(engine::DurableFile::replace(folder / "progress.store", "one", error)) << error;
  EXPECT_EQ(gWrites, 1);
  ASSERT_TRUE(engine::DurableFile::replace(folder / "progress.store", "two", error)) << error;
  EXPECT_EQ(gWrites, 2);

  std::filesystem::path kept;
  ASSERT_TRUE(engine::DurableFile::keepAside(folder / "progress.store", "corrupt", kept, error));
  EXPECT_EQ(gWrites, 3);

  // A folder in the way of the file: nothing is put in place, nothing is synced.
  std::filesystem::create_directories(folder / "blocked" / "progress.store" / "inside");
  EXPECT_FALSE(engine::DurableFile::replace(folder / "blocked" / "progress.store", "x", error));
  EXPECT_EQ(gWrites, 3);
}

TEST_F(AfterWriteHook, ClearedHookIsNotCalled) {
  engine::DurableFile::setAfterDurableWrite(nullptr);
  std::string error;
  ASSERT_TRUE(engine::DurableFile::replace(folder / "a", "bytes", error)) << error;
  EXPECT_EQ(gWrites, 0);
}
