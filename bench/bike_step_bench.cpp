// Cost of one physics step of the game with the live bike on the densest level (level 20,
// 101 placements), against the same level with no bike. Runs the real game scene headless, one
// fixed step per frame, so each frame is one physics step plus the game's per-frame work (the
// bike's input, poses and crash checks, the menus, the camera). Prints mean, median and 99th
// percentile per state: riding on throttle, the rider as a tumbling rag-doll, and no bike.
// Goal: the whole step under 0.5 ms on one core.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bike/MotorcycleController.h"
#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/DataPaths.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::MotorcycleController;
constexpr float kStep = 0.02f;

struct Figures {
  std::vector<double> ms;
  void add(double v) { ms.push_back(v); }
  void print(const char* what) {
    if (ms.empty()) {
      std::printf("%-28s no steps\n", what);
      return;
    }
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    double sum = 0;
    for (double v : s) sum += v;
    std::printf("%-28s steps %5zu  mean %.3f ms  median %.3f ms  p99 %.3f ms\n", what, s.size(),
                sum / static_cast<double>(s.size()), s[s.size() / 2],
                s[std::min(s.size() - 1, s.size() * 99 / 100)]);
  }
};

double timedFrame(engine::World& world) {
  const auto t0 = Clock::now();
  world.runFrame(kStep);
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main() {
  const auto data = std::filesystem::temp_directory_path() / "ty-bike-step-bench";
  std::filesystem::create_directories(data);
  engine::setDataDirectoryOverride(data);
  game::ClassWideState::resetToStartValues();
  engine::World world;
  world.setHeadless(true);
  content::registerGame(world);
  engine::HeadlessDriver driver(world, kStep);
  world.loadScene(0);
  driver.stepUntil([&] { return world.activeSceneName() == "Game"; }, 10);
  driver.step(2);
  auto* level = world.findWithTag(game::Tags::cake)->getComponent<game::LevelData>();
  game::CakeFactory::iCurrentLevel = 19;

  Figures riding, ragdoll, empty;
  for (int run = 0; run < 12; ++run) {
    level->LoadLevel();
    world.input().setAxisOverride("Vertical", 0.0f);
    driver.step(3);
    world.input().setAxisOverride("Vertical", 1.0f);
    for (int i = 0; i < 150; ++i) {
      const double ms = timedFrame(world);
      if (MotorcycleController::isControllable && !MotorcycleController::crash) riding.add(ms);
    }
    MotorcycleController::crash = true;
    for (int i = 0; i < 100; ++i) {
      const double ms = timedFrame(world);
      if (MotorcycleController::crashed) ragdoll.add(ms);
    }
  }
  if (engine::SceneObject* bike = world.find("TheBike(Clone)")) world.destroy(*bike);
  driver.step(2);
  for (int i = 0; i < 2000; ++i) empty.add(timedFrame(world));

  const auto& physics = world.system<engine::PhysicsWorld>();
  std::printf("One physics step (and the frame around it), level 20, headless, one core:\n");
  std::printf("(%llu physics steps in all, %zu objects in the scene, time scale %.1f)\n",
              static_cast<unsigned long long>(physics.stepCount()), world.objectCount(),
              static_cast<double>(world.time().timeScale()));
  riding.print("bike riding");
  ragdoll.print("rider as a rag-doll");
  empty.print("no bike");
  world.flushDestroyed();
  engine::setDataDirectoryOverride({});
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return 0;
}
