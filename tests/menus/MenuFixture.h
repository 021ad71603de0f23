#pragma once
// The whole game scene, headless, as a player meets it: built in a temporary data folder, its
// behaviours started, the main menu's items in place. Tests step frames, call the menu flow's
// operations or press its on-screen controls, and look at the screens, the doors and the
// saved store. A recording stand-in takes the advertising requests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdPort.h"
#include "ads/AdRequests.h"
#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "menus/LevelLoader.h"
#include "menus/TouchZone.h"
#include "progress/PlayerPrefsData.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace menus_test {

struct RecordedAds : game::AdPort {
  std::vector<float> interstitials;
  int bannersShown = 0;
  int bannersHidden = 0;
  void showBanner() override { ++bannersShown; }
  void hideBanner() override { ++bannersHidden; }
  void showInterstitial(float delaySeconds) override { interstitials.push_back(delaySeconds); }
  void showRewardedVideo(std::function<void(bool)>) override {}
  void showMessageBubble(std::string) override {}
  void openRatingPage() override {}
  void openOtherGames() override {}
};

// Runs a callback inside a frame's update phase (for requests that must come from the frame
// itself, as a tap on a control does).
class InFrame : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(InFrame)
  std::function<void()> action;

 protected:
  void update() override {
    if (action) std::exchange(action, {})();
  }
};

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // From a request to open doors: 37 frames.
  static constexpr int kWipeFrames = 37;

  void SetUp() override {
    game::ClassWideState::resetToStartValues();
    game::AdRequests::ResetForTests();
    game::AdRequests::SetPort(&ads);
    engine::setDataDirectoryOverride(data.path());
    prepareStore();
    world = std::make_unique<engine::World>();
    world->screen() = {1280, 720};
    content::registerGame(*world);
    prepareWorld(*world);
    driver = std::make_unique<engine::HeadlessDriver>(*world, kFrame);
    driver->setControlLocator([this](const engine::SceneObject& o) {
      return world->system<engine::UiSystem>().screenCenterOf(o);
    });
    world->loadScene(1);
    driver->step(60);  // started; the main menu's items have slid in
    tz = &component<game::TouchZone>(game::Tags::gameController);
    loader = &component<game::LevelLoader>(game::Tags::gameController);
    prefs = &component<game::PlayerPrefsData>(game::Tags::cake);
    inFrame = &world->createObject("InFrame").addComponent<InFrame>();
    driver->step();
  }
  void TearDown() override {
    driver.reset();
    world.reset();
    game::AdRequests::SetPort(nullptr);
    game::AdRequests::ResetForTests();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }

  // Saved values present before the game starts (none by default).
  virtual void prepareStore() {}
  // What the program sets up before the scene loads (the command line's display wishes...).
  virtual void prepareWorld(engine::World&) {}
  // Writes saved values as an earlier run of the game would have.
  void writeStore(const std::function<void(engine::KeyValueStore&)>& fill) {
    engine::KeyValueStore store;
    store.open(data.path() / engine::KeyValueStore::kFileName);
    fill(store);
    store.flush();
  }

  template <class T>
  T& component(std::string_view tag) {
    engine::SceneObject* o = world->findWithTag(tag);
    EXPECT_NE(o, nullptr) << tag;
    T* c = o->getComponent<T>();
    EXPECT_NE(c, nullptr) << tag;
    return *c;
  }
  engine::SceneObject& object(std::string_view path) {
    engine::SceneObject* o = world->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool shown(std::string_view path) {
    engine::SceneObject* o = world->find(path);
    return o && o->activeInHierarchy();
  }
  // The text of the label at `path` ("" and a failure when there is none).
  std::string label(std::string_view path) {
    engine::SceneObject* o = world->find(path);
    EXPECT_NE(o, nullptr) << path;
    auto* l = o ? o->getComponent<engine::Label>() : nullptr;
    return l ? l->text : "";
  }
  // Steps frames, with a little real time between them for work on other threads (a network
  // client, a child process), until the condition holds or `frames` have passed.
  bool waitFor(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      driver->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return condition();
  }
  float doorX() { return tz->doorWipe.transDoorL->transform().localPosition().x; }
  bool doorsOut() {
    return tz->doorWipe.transDoorL->activeSelf() && tz->doorWipe.transDoorR->activeSelf();
  }
  // Runs the action in the update phase of the next frame, and that frame.
  void inNextFrame(std::function<void()> action) {
    inFrame->action = std::move(action);
    driver->step();
  }
  void waitForDoors() {
    ASSERT_TRUE(driver->stepUntil([&] { return tz->doorOpened && !doorsOut(); }, 200));
  }
  game::MenuState state() const { return tz->menuState; }
  float timeScale() { return world->time().timeScale(); }

  TempFolder data;
  RecordedAds ads;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessDriver> driver;
  game::TouchZone* tz = nullptr;
  game::LevelLoader* loader = nullptr;
  game::PlayerPrefsData* prefs = nullptr;
  InFrame* inFrame = nullptr;
};

}  // namespace menus_test
