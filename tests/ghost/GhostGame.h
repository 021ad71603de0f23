#pragma once
// A game to ride in the ghost tests: the real game scene on a World of the test's (a headless one
// of its own, or one with a renderer), started at a level and ridden by setting the riding
// screen's buttons; and a ride kept as the level's best run with its ghost.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "replay/GhostFile.h"
#include "replay/GhostRider.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"

namespace ghosttest {

constexpr int kLevel = 1;

struct Game {
  std::unique_ptr<engine::World> owned;
  engine::World* world = nullptr;
  game::TouchZone* touchZone = nullptr;
  game::CakeFactory* cake = nullptr;
  replay::RunRecorder* recorder = nullptr;
  replay::GhostRider* ghost = nullptr;

  Game() : Game(nullptr) {}
  explicit Game(engine::World* on) {
    if (!on) owned = std::make_unique<engine::World>();
    world = on ? on : owned.get();
    game::ClassWideState::resetToStartValues();
    world->screen() = {1280, 720};
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(*world, settings);
    world->system<engine::KeyValueStore>().setSavingEnabled(false);
    world->loadScene(0);
    for (int i = 0; i < 30 && world->activeSceneName() != "Game"; ++i) frame();
    touchZone = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    engine::SceneObject* state = world->findWithTag(game::Tags::cake);
    cake = state->getComponent<game::CakeFactory>();
    recorder = state->getComponent<replay::RunRecorder>();
    ghost = state->getComponent<replay::GhostRider>();
    for (int i = 0; i < 200 && !touchZone->doorOpened; ++i) frame();
  }
  void frame(float dt = 1.0f / 60.0f) { world->runFrame(dt); }
  void startLevel(int level) {
    const int starts = recorder->runStarts();
    world->atNextFrame(engine::World::FramePoint::Input, [this, level] {
      game::CakeFactory::iCurrentLevel = level;
      world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->LoadLevel();
      touchZone->ClickLevel();
    });
    for (int i = 0; i < 300 && recorder->runStarts() == starts; ++i) frame();
    ASSERT_NE(recorder->runStarts(), starts) << "the level never started";
  }
  float clock() const { return cake->fMin * 60.0f + cake->fSec + cake->fMilliSec; }
  glm::vec3 bikePosition() const {
    engine::SceneObject* body = world->find("TheBike(Clone)/Body");
    return body ? body->transform().position() : glm::vec3(-999.0f);
  }
  glm::vec3 ghostPosition() const {
    engine::SceneObject* body = world->find("GhostBike/Body");
    return body ? body->transform().position() : glm::vec3(-999.0f);
  }
  // One frame of a rider who throttles most of the time and leans now and then.
  void rideFrame(int i) {
    touchZone->bAccelerate = i % 90 < 70;
    touchZone->bBrake = i % 90 >= 80;
    touchZone->bFlipBack = i % 150 > 135;
    touchZone->bFlipFront = i % 200 > 192;
    frame();
  }
  void idle(int frames) {
    touchZone->bAccelerate = touchZone->bBrake = false;
    touchZone->bFlipBack = touchZone->bFlipFront = false;
    for (int i = 0; i < frames; ++i) frame();
  }
};

struct LiveFrame {
  float clock;
  glm::vec3 body;
};

// Rides level kLevel for `frames` and keeps the run and its ghost as the level's best, as a
// finish would: returns the track and what the live bike did at each clock.
inline replay::GhostTrack rideAndKeepBest(int frames, std::vector<LiveFrame>* live = nullptr) {
  Game g;
  g.startLevel(kLevel);
  g.idle(20);
  for (int i = 0; i < frames; ++i) {
    g.rideFrame(i);
    if (live) live->push_back({g.clock(), g.bikePosition()});
  }
  const auto& current = g.recorder->current() ? g.recorder->current() : g.recorder->lastRun();
  EXPECT_TRUE(current.has_value());
  if (!current) return {};
  replay::RunRecord run = *current;
  run.outcome = replay::RunOutcome::Finished;
  run.finishTime = g.clock();
  replay::GhostTrack track = g.recorder->ghostTrack();
  track.takeIdentityOf(run);
  const replay::RunArchive archive = replay::RunArchive::inDataFolder();
  std::string error;
  EXPECT_TRUE(archive.keep(run, error)) << error;
  EXPECT_TRUE(replay::GhostFile::keepIfBest(archive, run, track, error)) << error;
  return track;
}

}  // namespace ghosttest
