// The ghost track on disk: it reads back as it was written, a damaged or foreign file is refused
// with a reason (never a crash), and it is kept only beside the best run it belongs to.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "replay/GhostFile.h"
#include "replay/GhostFormat.h"
#include "replay/GhostTrack.h"
#include "replay/RunArchive.h"
#include "replay/RunRecord.h"
#include "store/TempFolder.h"

namespace {

replay::RunRecord finishedRun(int level, float time, uint64_t seed) {
  replay::RunRecord run;
  run.level = level;
  run.seed = seed;
  run.rider = 2;
  run.outcome = replay::RunOutcome::Finished;
  run.finishTime = time;
  run.stars = 2;
  run.frames.assign(120, replay::RunFrame{1.0f / 60.0f, 1.0f, {}});
  return run;
}

// Two parts riding along x, the second turning, sampled at 30 Hz over `seconds`.
replay::GhostTrack trackOf(const replay::RunRecord& run, float seconds) {
  replay::GhostTrack t;
  t.parts = {"Body", "Body/GrimRider/Hips"};
  for (int s = 0; s <= static_cast<int>(seconds * 30.0f); ++s) {
    const float clock = static_cast<float>(s) / 30.0f;
    t.clocks.push_back(clock);
    t.poses.push_back({{clock * 6.0f, 1.0f + 0.1f * std::sin(clock), 0.0f},
                       glm::angleAxis(0.2f * clock, glm::vec3(0, 0, 1))});
    t.poses.push_back({{clock * 6.0f + 0.2f, 1.6f, 0.1f},
                       glm::angleAxis(1.0f + clock, glm::normalize(glm::vec3(0.3f, 0.1f, 1)))});
  }
  t.takeIdentityOf(run);
  return t;
}

void expectSameTrack(const replay::GhostTrack& a, const replay::GhostTrack& b) {
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.rider, b.rider);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.runFrames, b.runFrames);
  EXPECT_EQ(a.finishTime, b.finishTime);
  EXPECT_EQ(a.parts, b.parts);
  ASSERT_EQ(a.clocks, b.clocks);
  ASSERT_EQ(a.poses.size(), b.poses.size());
  for (size_t i = 0; i < a.poses.size(); ++i) {
    EXPECT_EQ(a.poses[i].position, b.poses[i].position) << i;
    // Rotations are stored to a 32767th.
    EXPECT_GT(std::abs(glm::dot(a.poses[i].rotation, b.poses[i].rotation)), 0.99999f) << i;
  }
}

}  // namespace

TEST(GhostFile, ATrackReadsBackAsItWasWritten) {
  const replay::GhostTrack written = trackOf(finishedRun(4, 12.5f, 77), 12.5f);
  replay::GhostTrack read;
  std::string error;
  ASSERT_TRUE(replay::GhostFormat::read(replay::GhostFormat::write(written), read, error)) << error;
  expectSameTrack(written, read);
}

TEST(GhostFile, ADamagedOrForeignFileIsRefusedWithAReason) {
  const std::string good = replay::GhostFormat::write(trackOf(finishedRun(2, 3.0f, 5), 3.0f));
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x20;
  std::string otherVersion = good;
  otherVersion[8] = 9;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "level 3\nframes 10\n"},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"a flipped bit", flipped},
      {"another version", otherVersion},
      {"a byte too many", good + "x"},
  };
  for (const auto& c : cases) {
    replay::GhostTrack track;
    track.level = 11;
    std::string error;
    EXPECT_FALSE(replay::GhostFormat::read(c.bytes, track, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
    EXPECT_EQ(track.level, 11) << c.what << ": the track is left alone";
  }
  // Every cut and every single-byte change is refused or read as a sound track; none crashes.
  for (size_t cut = 0; cut < good.size(); cut += 7) {
    replay::GhostTrack track;
    std::string error;
    EXPECT_FALSE(replay::GhostFormat::read(good.substr(0, cut), track, error));
  }
  for (size_t at = 0; at < good.size(); at += 3) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] + 1);
    replay::GhostTrack track;
    std::string error;
    EXPECT_FALSE(replay::GhostFormat::read(bytes, track, error)) << "byte " << at;
  }
}

TEST(GhostFile, TheGhostIsKeptOnlyWithTheBestRunItBelongsTo) {
  TempFolder folder;
  const replay::RunArchive archive(folder.path());
  std::string error;
  const replay::RunRecord first = finishedRun(6, 20.0f, 1);
  ASSERT_TRUE(archive.keep(first, error)) << error;
  ASSERT_TRUE(replay::GhostFile::keepIfBest(archive, first, trackOf(first, 20.0f), error));
  std::optional<replay::GhostTrack> kept = replay::GhostFile::forBest(archive, 6, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_TRUE(kept->belongsTo(first));

  // A slower run is not the best: the ghost stays the first run's.
  const replay::RunRecord slower = finishedRun(6, 25.0f, 2);
  ASSERT_TRUE(archive.keep(slower, error));
  ASSERT_TRUE(replay::GhostFile::keepIfBest(archive, slower, trackOf(slower, 25.0f), error));
  kept = replay::GhostFile::forBest(archive, 6, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_TRUE(kept->belongsTo(first));

  // A faster one replaces both.
  const replay::RunRecord faster = finishedRun(6, 15.0f, 3);
  ASSERT_TRUE(archive.keep(faster, error));
  ASSERT_TRUE(replay::GhostFile::keepIfBest(archive, faster, trackOf(faster, 15.0f), error));
  kept = replay::GhostFile::forBest(archive, 6, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_TRUE(kept->belongsTo(faster));
  EXPECT_FLOAT_EQ(kept->endClock(), 15.0f);

  // A ghost whose best run was replaced without it (a failed write) is not shown with the new.
  const replay::RunRecord fastest = finishedRun(6, 10.0f, 4);
  ASSERT_TRUE(archive.keep(fastest, error));
  EXPECT_FALSE(replay::GhostFile::forBest(archive, 6, error));
  EXPECT_FALSE(error.empty());

  // No ghost at all: nothing, and nothing to report.
  EXPECT_FALSE(replay::GhostFile::forBest(archive, 9, error));
  EXPECT_TRUE(error.empty());
}

TEST(GhostTrack, PosesBlendBetweenSamplesAndJumpAtARespawn) {
  replay::GhostTrack t;
  t.parts = {"Body"};
  t.clocks = {0.0f, 0.1f, 0.2f};
  const glm::quat turned = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
  t.poses = {{{0, 1, 0}, glm::quat(1, 0, 0, 0)}, {{1, 1, 0}, turned}, {{30, 5, 0}, turned}};
  std::vector<replay::GhostPose> out;
  ASSERT_TRUE(t.poseAt(0.05f, out));
  EXPECT_NEAR(out[0].position.x, 0.5f, 1e-5f);
  EXPECT_NEAR(glm::angle(out[0].rotation), 0.25f, 1e-3f);
  // From 1 to 30 m in a tenth of a second: a respawn, shown as a jump, not a slide.
  ASSERT_TRUE(t.poseAt(0.14f, out));
  EXPECT_EQ(out[0].position.x, 1.0f);
  ASSERT_TRUE(t.poseAt(0.16f, out));
  EXPECT_EQ(out[0].position.x, 30.0f);
  ASSERT_TRUE(t.poseAt(0.2f, out));
  EXPECT_EQ(out[0].position.x, 30.0f);
  // Outside the track there is no pose.
  EXPECT_FALSE(t.poseAt(0.21f, out));
  EXPECT_FALSE(t.poseAt(-0.01f, out));
  EXPECT_FALSE(t.poseAt(std::nanf(""), out));
  EXPECT_FALSE(replay::GhostTrack{}.poseAt(0.0f, out));
}
