// The ghost in the running game: the recorder samples the live bike against the level clock, and
// on a later ride of the level a mesh-only copy follows that track in step with the clock,
// from the first throttle to the end of the track, without touching the live bike.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "bike/MotorcycleController.h"
#include "content/GameSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "ghost/GhostGame.h"
#include "menus/TouchZone.h"
#include "replay/GhostFile.h"
#include "replay/GhostRider.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "store/TempFolder.h"

using ghosttest::Game;
using ghosttest::kLevel;
using ghosttest::LiveFrame;
using ghosttest::rideAndKeepBest;

namespace {

class GhostGame : public ::testing::Test {
 protected:
  void SetUp() override { engine::setDataDirectoryOverride(data.path()); }
  void TearDown() override { engine::setDataDirectoryOverride({}); }
  TempFolder data;
};

}  // namespace

TEST_F(GhostGame, TheRideIsSampledAgainstTheLevelClock) {
  std::vector<LiveFrame> live;
  const replay::GhostTrack track = rideAndKeepBest(400, &live);
  ASSERT_FALSE(track.empty());
  ASSERT_EQ(track.parts.front(), "Body");
  EXPECT_EQ(track.parts.size(), 18u) << "the frame, two wheels and fifteen limbs";
  // About thirty samples a second of clock, the first at the start of the clock.
  EXPECT_EQ(track.clocks.front(), 0.0f);
  const float clock = live.back().clock;
  EXPECT_NEAR(static_cast<double>(track.sampleCount()), clock * 30.0, clock * 30.0 * 0.1 + 2);
  // Each sample is where the live bike was when the clock read the sample's time.
  std::map<float, glm::vec3> at;
  for (const LiveFrame& f : live) at.emplace(f.clock, f.body);
  int compared = 0;
  for (size_t s = 1; s < track.sampleCount(); ++s) {
    auto it = at.find(track.clocks[s]);
    if (it == at.end()) continue;
    ++compared;
    EXPECT_EQ(track.sample(s)[0].position, it->second) << "sample " << s;
  }
  EXPECT_GT(compared, static_cast<int>(track.sampleCount()) / 2);
  EXPECT_GT(track.sample(track.sampleCount() - 1)[0].position.x,
            track.sample(0)[0].position.x + 2.0f);

  // The kept file reads back as the best run's ghost.
  std::string error;
  auto kept = replay::GhostFile::forBest(replay::RunArchive::inDataFolder(), kLevel, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->clocks, track.clocks);
}

TEST_F(GhostGame, TheGhostFollowsTheClockFromTheFirstThrottleToTheEndOfItsTrack) {
  const replay::GhostTrack track = rideAndKeepBest(300);
  ASSERT_FALSE(track.empty());
  Game g;
  g.startLevel(kLevel);
  ASSERT_TRUE(g.ghost->track().has_value());
  // Waiting at the start: the clock stands still and the ghost is not there.
  g.idle(40);
  EXPECT_EQ(g.clock(), 0.0f);
  EXPECT_FALSE(g.ghost->shown());
  // From the first throttle it rides the track at the level clock, through a crash of the
  // live bike (the clock waits for the respawn, and so does the ghost) to the end of its track.
  std::vector<replay::GhostPose> expected;
  int shownFrames = 0;
  int crashes = 0;
  for (int i = 0; g.clock() <= track.endClock() && i < 1500; ++i) {
    g.touchZone->bAccelerate = i % 40 < 22;  // another ride than the ghost's
    g.frame();
    if (g.clock() == 0.0f) {
      // The clock starts in the frame after the throttle is first seen.
      ASSERT_LT(i, 2);
      EXPECT_FALSE(g.ghost->shown());
      continue;
    }
    if (game::CakeFactory::bLevelFail && crashes == 0) {
      ++crashes;
      const float stoppedAt = g.clock();
      const glm::vec3 ghostAt = g.ghostPosition();
      g.idle(40);
      EXPECT_EQ(g.clock(), stoppedAt);
      EXPECT_TRUE(g.ghost->shown()) << "the ghost waits with the clock";
      EXPECT_EQ(g.ghostPosition(), ghostAt);
      // Back at the checkpoint, as the fail screen's respawn does.
      g.world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->RespawnLevel();
      g.idle(5);
      EXPECT_EQ(g.clock(), stoppedAt);
      EXPECT_TRUE(g.ghost->shown());
      continue;
    }
    if (g.clock() > track.endClock()) break;
    ASSERT_TRUE(g.ghost->shown()) << "frame " << i;
    ++shownFrames;
    ASSERT_TRUE(track.poseAt(g.clock(), expected));
    const glm::vec3 p = g.ghostPosition();
    EXPECT_NEAR(p.x, expected[0].position.x, 1e-4f);
    EXPECT_NEAR(p.y, expected[0].position.y, 1e-4f);
    if (shownFrames == 100) {
      EXPECT_NE(g.bikePosition(), p) << "the live bike goes its own way";
    }
    // The live bike hits something hard.
    if (shownFrames == 120 && crashes == 0) game::MotorcycleController::crash = true;
  }
  EXPECT_GT(shownFrames, 200);
  EXPECT_EQ(crashes, 1);
  // Past the end of its track the ghost is gone.
  EXPECT_GT(g.clock(), track.endClock());
  EXPECT_FALSE(g.ghost->shown());
}

TEST_F(GhostGame, TheGhostIsMeshesOnlyAndNeverChangesTheLiveRide) {
  // The same ride with and without a ghost: the live bike takes exactly the same path.
  auto ride = [](bool ghostKept, size_t* bodies, size_t* colliders) {
    Game g;
    g.startLevel(kLevel);
    EXPECT_EQ(g.ghost->track().has_value(), ghostKept);
    std::vector<glm::vec3> path;
    g.idle(5);
    for (int i = 0; i < 300; ++i) {
      g.rideFrame(i);
      path.push_back(g.bikePosition());
    }
    EXPECT_EQ(g.ghost->shown(), ghostKept);
    *bodies = g.world->findComponents<engine::RigidBody>().size();
    *colliders = g.world->findComponents<engine::Collider>().size();
    if (engine::SceneObject* copy = g.ghost->ghostBike()) {
      EXPECT_TRUE(copy->getComponentsInChildren<engine::RigidBody>(true).empty());
      EXPECT_TRUE(copy->getComponentsInChildren<engine::Collider>(true).empty());
      EXPECT_TRUE(copy->getComponentsInChildren<engine::Behaviour>(true).empty());
      EXPECT_TRUE(copy->getComponentsInChildren<engine::AudioSource>(true).empty());
      const auto meshes = copy->getComponentsInChildren<engine::MeshRenderer>(true);
      EXPECT_GT(meshes.size(), 40u);
      for (const engine::MeshRenderer* m : meshes) {
        EXPECT_TRUE(m->material->transparent);
        EXPECT_LT(m->material->color.a, 0.6f);
        EXPECT_FALSE(m->castShadows);
      }
    }
    return path;
  };
  size_t bodiesWithout = 0, collidersWithout = 0, bodiesWith = 0, collidersWith = 0;
  const std::vector<glm::vec3> without = ride(false, &bodiesWithout, &collidersWithout);
  rideAndKeepBest(360);
  const std::vector<glm::vec3> with = ride(true, &bodiesWith, &collidersWith);
  EXPECT_EQ(bodiesWith, bodiesWithout);
  EXPECT_EQ(collidersWith, collidersWithout);
  ASSERT_EQ(with.size(), without.size());
  for (size_t i = 0; i < with.size(); ++i) {
    ASSERT_EQ(std::memcmp(&with[i], &without[i], sizeof(glm::vec3)), 0) << "frame " << i;
  }
}

TEST_F(GhostGame, TheSettingSwitchesTheGhostOff) {
  rideAndKeepBest(300);
  Game g;
  EXPECT_TRUE(replay::GhostRider::enabledIn(*g.world)) << "on by default";
  // The settings screen's toggle flips the saved setting and says which way it stands.
  engine::SceneObject* toggle = g.world->find("Canvas/Settings/Panel/GhostToggle");
  ASSERT_NE(toggle, nullptr);
  engine::Label* caption = toggle->getComponentInChildren<engine::Label>(true);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "GHOST ON");
  toggle->getComponent<engine::Button>()->onClick();
  EXPECT_EQ(caption->text, "GHOST OFF");
  EXPECT_EQ(g.world->system<engine::KeyValueStore>().getInt("iGhost", -1), 0);
  g.startLevel(kLevel);
  for (int i = 0; i < 60; ++i) g.rideFrame(i);
  EXPECT_FALSE(g.ghost->shown());
  EXPECT_FALSE(g.ghost->track().has_value());
  // Switched on, it shows from the next start of the level; switched off mid-ride, it goes.
  replay::GhostRider::setEnabledIn(*g.world, true);
  g.startLevel(kLevel);
  for (int i = 0; i < 60; ++i) g.rideFrame(i);
  EXPECT_TRUE(g.ghost->shown());
  replay::GhostRider::setEnabledIn(*g.world, false);
  g.frame();
  EXPECT_FALSE(g.ghost->shown());
}

TEST_F(GhostGame, ADamagedGhostFileIsIgnored) {
  rideAndKeepBest(200);
  const std::filesystem::path file =
      replay::GhostFile::bestGhostPath(replay::RunArchive::inDataFolder(), kLevel);
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
  Game g;
  g.startLevel(kLevel);
  for (int i = 0; i < 60; ++i) g.rideFrame(i);
  EXPECT_FALSE(g.ghost->track().has_value());
  EXPECT_FALSE(g.ghost->shown());
  EXPECT_GT(g.clock(), 0.0f) << "the ride goes on";
}
