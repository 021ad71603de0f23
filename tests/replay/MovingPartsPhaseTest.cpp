// The moving parts of the obstacles in the real game scene: the lifts and crates follow the
// game's clock and the turning bars keep their angle through a restart and a respawn; a run
// keeps the phase they had when it started, so its replay moves them (and the bike) exactly as
// they moved when it was ridden, whatever the clock of the game that watches it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/store/DataPaths.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "replay/LiveGame.h"
#include "replay/RunArchive.h"
#include "replay/RunPlayer.h"
#include "shared/SceneNames.h"
#include "store/TempFolder.h"

namespace {

using replay_test::LiveGame;

constexpr int kLevel15 = 14;  // two hanging crates, a turning bar, a checkpoint
constexpr int kLevel16 = 15;  // a turning bar, then a sliding deck

engine::SceneObject& holder(LiveGame& game) {
  engine::SceneObject* h = game.world->find(game::SceneNames::obstacleHolder);
  EXPECT_NE(h, nullptr);
  return *h;
}

// Where the crate stands against its rest position, along its axis.
float offsetOf(const game::PingPongAxis& p) {
  return p.transform().localPosition()[p.iAxis] - p.defaultPos[p.iAxis];
}

float clockOffset(const LiveGame& game, const game::PingPongAxis& p) {
  const float t = static_cast<float>(game.world->time().time()) * p.speed;
  return static_cast<float>(p.direction) * game::PingPongAxis::PingPong(t, p.pingPongLength);
}

TEST(MovingPartsPhase, CratesFollowTheClockAndBarsKeepTurningThroughARestartAndARespawn) {
  TempFolder data;
  engine::setDataDirectoryOverride(data.path());
  {
    LiveGame game;
    game.startLevel(kLevel15);
    const auto crates = holder(game).getComponentsInChildren<game::PingPongAxis>();
    const auto bars = holder(game).getComponentsInChildren<game::RotateSpeed>();
    ASSERT_EQ(crates.size(), 2u);
    ASSERT_EQ(bars.size(), 1u);
    float lastAngle = bars[0]->angle;
    // Every frame: each crate where the clock has it, the bar on by one frame's turn.
    auto frames = [&](int count, const char* when) {
      for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i) {
        game.frame();
        for (const game::PingPongAxis* crate : crates)
          ASSERT_NEAR(offsetOf(*crate), clockOffset(game, *crate), 1e-4f)
              << when << ", frame " << i << ", clock " << game.world->time().time();
        const float turned = std::fmod(bars[0]->angle - lastAngle + 360.0f, 360.0f);
        ASSERT_NEAR(turned, bars[0]->speed * game.world->time().deltaTime(), 1e-3f)
            << when << ", frame " << i;
        lastAngle = bars[0]->angle;
      }
    };
    frames(250, "riding");
    for (int i = 0; i < 300 && !game.touchZone->doorOpened; ++i) frames(1, "riding");
    // Restarted from the pause screen's button: the doors close, the level is placed again.
    game.touchZone->ResetLevel();
    const int starts = game.recorder->runStarts();
    frames(120, "restarting");
    ASSERT_NE(game.recorder->runStarts(), starts) << "the level was placed again";
    frames(60, "after the restart");
    game.touchZone->Respawn();  // as R does on the level-failed screen
    frames(120, "after the respawn");
  }
  engine::setDataDirectoryOverride({});
}

}  // namespace
