// A writer killed at random moments in the middle of flushing must always leave a file that
// loads cleanly and holds exactly one generation of values, never a blend of two.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "store/TempFolder.h"

using engine::KeyValueStore;

namespace {

constexpr int kExtraKeys = 8;
const std::string kOddKey = "odd \"key\"\n= \xe2\x98\x85";

std::string extraKey(int j) {
  return "extra " + std::to_string(j);
}

// Generation g: every value derives from g and the number of extra keys varies, so the file
// changes size from one flush to the next.
void writeGeneration(KeyValueStore& store, int32_t g) {
  store.setInt("generation", g);
  store.setInt(kOddKey, g * 3);
  store.setFloat("speed", static_cast<float>(g) * 0.5f);
  for (int j = 0; j < kExtraKeys; ++j) {
    if (j < g % kExtraKeys) {
      store.setInt(extraKey(j), g + j);
    } else {
      store.deleteKey(extraKey(j));
    }
  }
}

// Checks that the store holds one whole generation and returns it.
int32_t checkGeneration(const KeyValueStore& store) {
  int32_t g = store.getInt("generation", -1);
  EXPECT_GE(g, 0);
  EXPECT_EQ(store.getInt(kOddKey, -1), g * 3);
  EXPECT_EQ(store.getFloat("speed", -1.0f), static_cast<float>(g) * 0.5f);
  for (int j = 0; j < kExtraKeys; ++j) {
    if (j < g % kExtraKeys) {
      EXPECT_EQ(store.getInt(extraKey(j), -1), g + j) << "generation " << g;
    } else {
      EXPECT_FALSE(store.hasKey(extraKey(j))) << "generation " << g;
    }
  }
  return g;
}

[[noreturn]] void flushForever(const std::filesystem::path& file, int notifyFd) {
  alarm(20);  // never outlive a broken parent
  KeyValueStore store;
  store.open(file);
  int32_t g = store.getInt("generation");
  for (;;) {
    writeGeneration(store, ++g);
    if (!store.flush()) _exit(2);
    char byte = 'f';
    (void)!write(notifyFd, &byte, 1);  // a full pipe just drops the notice
  }
}

}  // namespace

TEST(StoreCrashSafety, KilledWhileFlushingLeavesOldOrNewContentNeverAMix) {
  engine::setLogQuiet(false);
  TempFolder folder;
  const std::filesystem::path file = folder / "progress.store";
  {
    KeyValueStore store;
    store.open(file);
    writeGeneration(store, 0);
    ASSERT_TRUE(store.flush());
  }

  constexpr int kKills = 200;
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 2500);
  int32_t last = 0;
  int killedMidFlush = 0;  // kills that left a half-done temporary behind
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      fcntl(fds[1], F_SETFL, O_NONBLOCK);
      flushForever(file, fds[1]);
    }
    close(fds[1]);
    // Wait for one finished flush, then strike somewhere in the following ones.
    char byte = 0;
    ssize_t got = read(fds[0], &byte, 1);
    usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_EQ(got, 1) << "the writer failed before its first flush";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;

    // A flush writes the previous save, then the new one: a kill in either is inside it.
    if (!folder.namesStartingWith("progress.store.tmp").empty() ||
        !folder.namesStartingWith("progress.store.previous.tmp").empty())
      ++killedMidFlush;

    KeyValueStore reader;
    testing::internal::CaptureStderr();
    bool readable = reader.open(file);
    std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(readable) << "after kill " << kill << ": " << warnings;
    EXPECT_EQ(warnings, "");
    int32_t g = checkGeneration(reader);
    // The writer had finished at least one flush past what it read.
    EXPECT_GT(g, last) << "after kill " << kill;
    last = g;
    if (HasFailure()) break;
  }
  RecordProperty("killed_mid_flush", killedMidFlush);
  // Without kills inside a flush the test would prove nothing.
  EXPECT_GT(killedMidFlush, kKills / 10);
  EXPECT_TRUE(folder.namesStartingWith("progress.store.corrupt").empty());
  // Every killed writer's temporary was swept by the next load.
  EXPECT_TRUE(folder.namesStartingWith("progress.store.tmp").empty());
  EXPECT_TRUE(folder.namesStartingWith("progress.store.previous.tmp").empty());
  // And the previous save is always a whole one too.
  KeyValueStore previous;
  ASSERT_TRUE(previous.open(folder / "progress.store.previous"));
  EXPECT_LE(checkGeneration(previous), last);
}
