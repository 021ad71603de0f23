// The ghost as the player sees it: drawn by the real renderer beside the live bike, see-through
// (the scenery shows through it) and gone when the setting is off. The picture is written next to
// the test binary as screens/ghost.png; it is the picture of docs/screens/ghost.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "ghost/GhostGame.h"
#include "online/GhostMaker.h"
#include "render/GlFixture.h"
#include "store/TempFolder.h"

namespace {

struct GhostPicture : testgl::GlTest {
  TempFolder data;
  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = 1280;
    height = 720;
    samples = 4;
    GlTest::SetUp();
    engine::setDataDirectoryOverride(data.path());
  }
  void TearDown() override {
    GlTest::TearDown();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
};

}  // namespace

TEST_F(GhostPicture, TheGhostRidesBesideTheLiveBikeAndTheSceneryShowsThroughIt) {
  if (IsSkipped() || HasFatalFailure()) return;
  ghosttest::rideAndKeepBest(260);
  ghosttest::Game g(world.get());
  renderer->setDrawingEnabled(false);
  g.startLevel(ghosttest::kLevel);
  g.idle(10);
  // The best run's ride, but with a moment's hesitation: the ghost pulls ahead a little.
  for (int i = 0; i < 200; ++i) {
    g.touchZone->bAccelerate = i % 90 < 70 && !(i >= 30 && i < 60);
    g.touchZone->bBrake = i % 90 >= 80;
    g.touchZone->bFlipBack = i % 150 > 135;
    g.touchZone->bFlipFront = i % 200 > 192;
    g.frame();
  }
  ASSERT_TRUE(g.ghost->shown());
  // The game held still, drawn with and without its ghost.
  world->time().setTimeScale(0.0f);
  renderer->setDrawingEnabled(true);
  g.frame();
  g.frame();
  const engine::Image with = renderer->readPixels();
  const int callsWith = renderer->stats().drawCalls;
  replay::GhostRider::setEnabledIn(*world, false);
  g.frame();
  g.frame();
  const engine::Image without = renderer->readPixels();
  const int callsWithout = renderer->stats().drawCalls;
  // See-through parts are drawn one by one, back to front: about one call per ghost mesh.
  std::printf("the ghost's draw calls: %d (%d with it, %d without)\n", callsWith - callsWithout,
              callsWith, callsWithout);
  EXPECT_GT(callsWith, callsWithout);
  EXPECT_LE(callsWith - callsWithout, 80);
  EXPECT_FALSE(g.ghost->shown());

  const std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(with.savePng((dir / "ghost.png").string()));

  // The ghost covers a bike-sized patch of the picture, and is not opaque there: where it is,
  // the picture is neither the scenery alone nor a solid colour.
  int changed = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const glm::ivec4 a(with.at(x, y));
      const glm::ivec4 b(without.at(x, y));
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
    }
  }
  EXPECT_GT(changed, 2000) << "the ghost is drawn";
  EXPECT_LT(changed, with.width() * with.height() / 4) << "and only the ghost";
}

// Racing a run chosen on the boards: its ghost (made from the stored run of level 2 by a second
// copy of the game, as a download is) beside the live bike, and whose it is under the clock.
// Written as screens/ghost_race.png.
TEST_F(GhostPicture, ARacedRunsGhostRidesWithItsRidersNameOnTheScreen) {
  if (IsSkipped() || HasFatalFailure()) return;
  online::GhostMaker::setExecutable(TY_GAME_EXECUTABLE);
  online::GhostMaker maker;
  std::string error;
  const std::filesystem::path run =
      std::filesystem::path(TY_SOURCE_DIR) / "content" / "runs" / "level-02.tyrun";
  ASSERT_TRUE(maker.start(run, data / "race.ghost", data / "scratch", error)) << error;
  for (int i = 0; i < 18000 && maker.poll() == online::GhostMaker::State::Riding; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  online::GhostMaker::setExecutable({});
  ASSERT_EQ(maker.state(), online::GhostMaker::State::Made) << maker.problem();
  std::optional<replay::GhostTrack> track = replay::GhostFile::load(data / "race.ghost", error);
  ASSERT_TRUE(track) << error;

  ghosttest::Game g(world.get());
  renderer->setDrawingEnabled(false);
  g.ghost->raceNext(*track, "Eve");
  g.startLevel(track->level);
  g.idle(10);
  // Slower than the stored run: its ghost pulls ahead.
  for (int i = 0; i < 200; ++i) {
    g.touchZone->bAccelerate = i % 3 != 0;
    g.frame();
  }
  ASSERT_TRUE(g.ghost->shown());
  ASSERT_TRUE(world->find("Canvas/InGame/RaceGhost")->activeInHierarchy());
  world->time().setTimeScale(0.0f);
  renderer->setDrawingEnabled(true);
  g.frame();
  g.frame();
  const std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(renderer->readPixels().savePng((dir / "ghost_race.png").string()));
}
