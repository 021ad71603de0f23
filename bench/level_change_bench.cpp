// What changing level costs: the level is taken down and the next one placed from the pools,
// with a fresh bike each time. Prints the time per change and the heap allocations per change,
// counted by a replacement of the global allocator, beside what replacing the bike alone costs
// and what a change costs with no bike wired: a level change should allocate nothing but its
// new bike.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "camera/SmoothFollow.h"
#include "content/bike/BikeTemplate.h"
#include "content/level/LevelRig.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"

namespace {
long long gAllocations = 0;
}

// The replacement pairs malloc with free by design; GCC sees the global operator new inlined
// into a caller and takes the free below for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
  ++gAllocations;
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return operator new(n, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

int main() {
  constexpr int kChanges = 100;
  constexpr float kFrame = 1.0f / 60.0f;
  game::ClassWideState::resetToStartValues();
  engine::World world;
  world.beginBuild();
  engine::SceneObject& controller = world.createObject("GameController");
  controller.setTag(game::Tags::gameController);
  controller.addComponent<game::TouchZone>();
  engine::SceneObject& camera = world.createObject("Main Camera");
  camera.setTag(game::Tags::mainCamera);
  camera.addComponent<game::SmoothFollow>();
  engine::SceneObject& state = world.createObject("GameState");
  state.setTag(game::Tags::cake);
  state.addComponent<game::CakeFactory>();
  engine::SceneObject& bike = content::buildBikeTemplate(world);
  const content::LevelRig rig =
      content::buildLevelRig(world, state, content::buildObstacleTemplates(world), &bike);
  world.endBuild();
  world.runFrame(kFrame);  // LevelData starts: pools and table
  game::LevelData& level = *rig.levelData;

  // Every level once, so that first-use growth (containers reaching their size) is not counted.
  for (int i = 0; i < game::LevelContent::kLevels; ++i) {
    game::CakeFactory::iCurrentLevel = i;
    level.LoadLevel();
    world.runFrame(kFrame);
  }

  // The bike alone, replaced as a level change replaces it: the old copy switched off and
  // destroyed, a new one made. Averaged like the level changes.
  engine::SceneObject* lone = &world.instantiate(bike);
  world.runFrame(kFrame);
  long long bikeAllocations = 0;
  long long before = 0;
  for (int i = 0; i < kChanges; ++i) {
    before = gAllocations;
    lone->setActive(false);
    world.destroy(*lone);
    lone = &world.instantiate(bike);
    bikeAllocations += gAllocations - before;
    world.runFrame(kFrame);
  }
  world.destroy(*lone);
  world.runFrame(kFrame);
  const double bikeCopy = static_cast<double>(bikeAllocations) / kChanges;

  long long changeAllocations = 0;
  double seconds = 0;
  for (int i = 0; i < kChanges; ++i) {
    game::CakeFactory::iCurrentLevel = (i * 7) % game::LevelContent::kLevels;
    before = gAllocations;
    const auto t0 = std::chrono::steady_clock::now();
    level.LoadLevel();
    const auto t1 = std::chrono::steady_clock::now();
    changeAllocations += gAllocations - before;
    seconds += std::chrono::duration<double>(t1 - t0).count();
    world.runFrame(kFrame);  // the old bike is freed at the end of the frame
  }
  std::printf("level changes: %d\n", kChanges);
  std::printf("time per change: %.3f ms\n", seconds * 1000.0 / kChanges);
  std::printf("heap allocations per change: %.1f\n",
              static_cast<double>(changeAllocations) / kChanges);
  std::printf("heap allocations of replacing the bike alone: %.1f\n", bikeCopy);

  // The same changes with no bike template wired: what the level change itself allocates.
  level.Player = nullptr;
  level.LoadLevel();
  world.runFrame(kFrame);
  long long bare = 0;
  for (int i = 0; i < kChanges; ++i) {
    game::CakeFactory::iCurrentLevel = (i * 7) % game::LevelContent::kLevels;
    before = gAllocations;
    level.LoadLevel();
    bare += gAllocations - before;
    world.runFrame(kFrame);
  }
  std::printf("heap allocations per change without a bike: %.1f (the start camera routine)\n",
              static_cast<double>(bare) / kChanges);
  game::ClassWideState::resetToStartValues();
  return 0;
}
