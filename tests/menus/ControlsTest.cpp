// The player's own keys and gamepad inputs, bound through the real settings screen: the bike
// rides on the new key or pad button and no longer on the old, one bound elsewhere swaps and
// says so, Escape cancels, "defaults" puts everything back, and they come back after a restart.
#include <gtest/gtest.h>

#include <functional>

#include "bike/MotorcycleController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/LevelData.h"
#include "menus/ControlBindings.h"
#include "menus/MenuFixture.h"
#include "menus/PadFeedback.h"
#include "progress/SaveKeys.h"
#include "props/BarrelBlast.h"

namespace menus_test {
namespace {

using engine::Key;
using game::ControlBindings;
using game::RideAction;

// Drives the settings screen with simulated clicks, keys and pad inputs, then rides to see which
// inputs still move the bike. A test usually goes through openControls, binds something, and calls
// rideLevelOne, which leaves the settings by itself and so needs them open. Clicks and presses
// take effect as frames are stepped, which is why steps stand between an action and its check.
// Bindings are checked in three places: the ControlBindings component, the button labels and the
// saved store, which also has to carry them across a restart.
class Controls : public MenuFixture {
 protected:
  // Tears the fixture down and sets it up again within one test. Pointers and references taken
  // from the game before this call must not be used after it.
  void restart() {
    TearDown();
    SetUp();
  }
  // Looked up afresh at each call, so it is right after a restart too.
  ControlBindings& bindings() { return component<ControlBindings>(game::Tags::gameController); }
  // The settings are opened in the input of a coming frame and appear once the doors have moved;
  // the tab can be clicked only then. The last check stops here if the key buttons are not
  // showing.
  void openControls() {
    inNextFrame([this] { tz->ClickSettings(); });
    waitForDoors();
    ASSERT_TRUE(driver->click("Canvas/Settings/Panel/TabControls"));
    driver->step();
    ASSERT_TRUE(shown("Canvas/Settings/Panel/KeyThrottle0"));
  }
  std::string label(std::string_view path) {
    auto* l = object(path).getComponentInChildren<engine::Label>();
    // A control without a label gives a text that no check expects, so the comparison fails
    // readably instead of reading through null.
    return l ? l->text : "<none>";
  }
  // Clicks the slot's key button, then presses and lets go of the key.
  void bind(std::string_view slotButton, Key key) {
    ASSERT_TRUE(driver->click(slotButton));
    driver->step();
    // The key must come after the button has begun to wait, or it would act as an ordinary key;
    // the dots prove that the wait is on.
    EXPECT_EQ(label(slotButton), "…") << "waiting for a key";
    driver->tapKey(key);
    driver->step(2);
  }
  float bikeX() {
    engine::SceneObject* body = world->find("TheBike(Clone)/Body");
    // -999 stands for a scene without a bike.
    return body ? body->transform().position().x : -999.0f;
  }
  void rideLevelOne() {
    game::TouchZone::bInstructionsDisplayed = true;
    inNextFrame([this] { tz->ExitSettings(); });
    waitForDoors();
    inNextFrame([this] {
      // LoadLevel goes by the current level, counted from 0, so the index is set first.
      game::CakeFactory::iCurrentLevel = 0;
      component<game::LevelData>(game::Tags::cake).LoadLevel();
      tz->ClickLevel();
    });
    waitForDoors();
    ASSERT_EQ(state(), game::MenuState::InGame);
    // Half a second for the bike to come to rest on the ground, so that its drop does not count as
    // riding.
    driver->step(30);
  }
  // Clicks the action's pad button, then does what the pad does (press and let go, say).
  void bindPad(std::string_view padButton, const std::function<void()>& onThePad) {
    ASSERT_TRUE(driver->click(padButton));
    driver->step();
    EXPECT_EQ(label(padButton), "…") << "waiting for the pad";
    // The pad action runs while the wait is on, and may step frames itself to check what the
    // button shows meanwhile.
    onThePad();
    driver->step(2);
  }
  void tapPadButton(int n) {
    driver->joystickButton(n, true);
    // The frame between press and release lets the game see the button down. The release is seen
    // in the caller's next step.
    driver->step();
    driver->joystickButton(n, false);
  }
  // How far the bike goes with the pad button held for two seconds.
  float distanceWithPadButton(int n) {
    const float from = bikeX();
    driver->joystickButton(n, true);
    driver->step(120);
    driver->joystickButton(n, false);
    // The bike rolls on for 40 more frames before it is measured, so the distance includes the
    // roll-out and the next measurement starts from a calmer bike.
    driver->step(40);
    return bikeX() - from;
  }
  // How far the bike goes with the key held for two seconds.
  float distanceWith(Key key) {
    const float from = bikeX();
    driver->keyDown(key);
    driver->step(120);
    driver->keyUp(key);
    driver->step(40);
    return bikeX() - from;
  }
};

TEST_F(Controls, ARebindingRidesOnTheNewKeyAndNoLongerOnTheOld) {
  openControls();
  EXPECT_EQ(label("Canvas/Settings/Panel/KeyThrottle0"), "↑");
  bind("Canvas/Settings/Panel/KeyThrottle0", Key::T);
  EXPECT_EQ(label("Canvas/Settings/Panel/KeyThrottle0"), "T");
  // Read from the store while the settings are still open, so the save does not wait for the
  // screen to close.
  EXPECT_EQ(world->system<engine::KeyValueStore>().getInt(
                ControlBindings::saveKey(RideAction::Throttle, 0), 0),
            static_cast<int32_t>(Key::T))
      << "saved at once";
  // W, throttle's second key, goes too: only T is left to ride on.
  bind("Canvas/Settings/Panel/KeyThrottle1", Key::Y);
  EXPECT_EQ(state(), game::MenuState::Settings) << "the keys did nothing else on the screen";

  rideLevelOne();
  // The old keys are tried first, while the bike stands still; after a ride on T, leftover speed
  // could look like a key that works. The absolute value also catches rolling backwards.
  EXPECT_LT(std::abs(distanceWith(Key::Up)), 0.05f) << "the old key no longer rides";
  EXPECT_LT(std::abs(distanceWith(Key::W)), 0.05f);
  EXPECT_GT(distanceWith(Key::T), 2.0f) << "the new key does";
}

TEST_F(Controls, AKeyBoundElsewhereSwapsEscapeCancelsAndDefaultsRestore) {
  openControls();
  // S is the brake's: it moves to the throttle, and the brake takes throttle's old key (W).
  bind("Canvas/Settings/Panel/KeyThrottle1", Key::S);
  // Throttle had Up and W, brake had Down and S. S goes to throttle's second slot and the W it
  // displaces goes to the slot S came from, so no key is lost or held twice.
  EXPECT_EQ(bindings().keys(RideAction::Throttle), (ControlBindings::Keys{Key::Up, Key::S}));
  EXPECT_EQ(bindings().keys(RideAction::Brake), (ControlBindings::Keys{Key::Down, Key::W}));
  EXPECT_EQ(label("Canvas/Settings/Panel/KeyBrake1"), "W");
  const std::string notice =
      object("Canvas/Settings/Panel/KeysNotice").getComponent<engine::Label>()->text;
  EXPECT_NE(notice.find("BRAKE"), std::string::npos) << notice;
  EXPECT_NE(notice.find("swapped"), std::string::npos) << notice;

  // Escape cancels the wait and does not leave the screen.
  bind("Canvas/Settings/Panel/KeyBrake0", Key::Escape);
  // A few more frames, so that leaving the screen late would be noticed too.
  driver->step(5);
  EXPECT_EQ(bindings().keys(RideAction::Brake)[0], Key::Down);
  EXPECT_EQ(label("Canvas/Settings/Panel/KeyBrake0"), "↓");
  EXPECT_EQ(state(), game::MenuState::Settings);
  // The restart key being bound does not restart anything either.
  bind("Canvas/Settings/Panel/KeyRestart1", Key::R);
  // The swap works inside one action as well: R moves to the second slot and the first takes over
  // that slot's emptiness.
  EXPECT_EQ(bindings().keys(RideAction::Restart), (ControlBindings::Keys{Key::Unknown, Key::R}))
      << "R moved to the slot it was pressed for";

  restart();
  EXPECT_EQ(bindings().keys(RideAction::Throttle), (ControlBindings::Keys{Key::Up, Key::S}))
      << "the keys survive a restart";
  EXPECT_EQ(bindings().keys(RideAction::Restart), (ControlBindings::Keys{Key::Unknown, Key::R}));
  openControls();
  ASSERT_TRUE(driver->click("Canvas/Settings/Panel/KeysDefaults"));
  driver->step();
  // The defaults are listed in the order of the actions: 0 is throttle, 1 is brake and 5, used
  // below, is restart.
  EXPECT_EQ(bindings().keys(RideAction::Throttle), ControlBindings::defaults()[0]);
  EXPECT_EQ(bindings().keys(RideAction::Brake), ControlBindings::defaults()[1]);
  EXPECT_EQ(label("Canvas/Settings/Panel/KeyThrottle1"), "W");
  // A second restart shows that the defaults were saved as well, replacing the keys bound before.
  restart();
  EXPECT_EQ(bindings().keys(RideAction::Restart), ControlBindings::defaults()[5]);
}

TEST_F(Controls, PauseAndRestartFollowTheirKeys) {
  ControlBindings& b = bindings();
  // Bound straight on the component, without the screen. The settings are opened afterwards only
  // because rideLevelOne starts from them.
  b.bind(RideAction::Pause, 0, Key::Q);  // Escape leaves the pause action
  b.bind(RideAction::Restart, 0, Key::G);
  openControls();
  rideLevelOne();
  driver->tapKey(Key::Escape);
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::InGame) << "Escape no longer pauses";
  driver->tapKey(Key::Q);
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::Pause);
  driver->tapKey(Key::Q);
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::InGame) << "the pause key rides on";
  // The count is taken after the ride has resumed, so only the two restart keys can change it: R
  // must leave it alone and G must raise it.
  const int starts = component<game::LevelData>(game::Tags::cake).iLevelStarts;
  driver->tapKey(Key::R);
  driver->step(2);
  EXPECT_EQ(component<game::LevelData>(game::Tags::cake).iLevelStarts, starts);
  driver->tapKey(Key::G);
  driver->step(2);
  EXPECT_GT(component<game::LevelData>(game::Tags::cake).iLevelStarts, starts);
}

TEST_F(Controls, HowToRideShowsTheKeysBoundNow) {
  openControls();
  bind("Canvas/Settings/Panel/KeyThrottle0", Key::T);
  inNextFrame([this] { tz->ExitSettings(); });
  waitForDoors();
  inNextFrame([this] { tz->ClickInstructions(); });
  waitForDoors();
  ASSERT_TRUE(shown("Canvas/Instructions/Panel/Page1/Throttle/Keys"));
  auto text = [this](std::string_view path) {
    return object(path).getComponent<engine::Label>()->text;
  };
  // The first slot shows the new T and the second the untouched W; the pad part keeps its default.
  EXPECT_EQ(text("Canvas/Instructions/Panel/Page1/Throttle/Keys"), "Keys: T / W   Pad: X");
  EXPECT_EQ(text("Canvas/Instructions/Panel/Page1/LeanBack/Keys"), "Keys: ← / A   Pad: STICK ←");
}

TEST_F(Controls, TheGamepadRumblesOnACrashAndABlastAndItsLossPauses) {
  openControls();
  EXPECT_EQ(label("Canvas/Settings/Panel/RumbleToggle"), "RUMBLE ON");
  rideLevelOne();
  auto& input = world->input();
  auto& feedback = component<game::PadFeedback>(game::Tags::gameController);
  // A pad plugged in mid-ride drives at once: throttle on its west face button.
  input.queueGamepadFound();
  const float from = bikeX();
  driver->joystickButton(2, true);
  driver->step(120);
  driver->joystickButton(2, false);
  driver->step(10);
  EXPECT_GT(bikeX() - from, 2.0f);

  // Taking a rumble also clears it, so this empties whatever the ride has left and the next one
  // read is the blast's.
  input.takeRumble();
  // No barrel is needed: the feedback reacts to the counter having grown since the last frame.
  ++game::BarrelBlast::blasts;
  driver->step();
  const engine::Input::Rumble blast = input.takeRumble();
  EXPECT_EQ(blast.milliseconds, game::PadFeedback::kBlastMilliseconds);
  EXPECT_EQ(blast.strength, game::PadFeedback::kBlastStrength);
  game::MotorcycleController::crashed = true;
  driver->step();
  EXPECT_EQ(input.takeRumble().milliseconds, game::PadFeedback::kCrashMilliseconds);
  // Cleared again so that the ride goes on. The count below stays at two, one for the blast and
  // one for the crash, so the flag's falling gives no rumble.
  game::MotorcycleController::crashed = false;
  driver->step();
  EXPECT_EQ(feedback.rumbles(), 2);

  // Unplugged mid-ride: the ride pauses.
  ASSERT_EQ(state(), game::MenuState::InGame);
  // Queued like the pad's arrival, and handled in the frames that follow.
  input.queueGamepadLost();
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::Pause);

  // Switched off, and saved: no more rumbles.
  inNextFrame([this] { tz->ClickSettingsFromPause(); });
  waitForDoors();
  ASSERT_TRUE(driver->click("Canvas/Settings/Panel/TabControls"));
  ASSERT_TRUE(driver->click("Canvas/Settings/Panel/RumbleToggle"));
  driver->step();
  EXPECT_EQ(label("Canvas/Settings/Panel/RumbleToggle"), "RUMBLE OFF");
  // The fallback of -1 tells a saved "off", which is 0, from nothing saved at all.
  EXPECT_EQ(world->system<engine::KeyValueStore>().getInt(game::SaveKeys::iRumble, -1), 0);
  ++game::BarrelBlast::blasts;
  driver->step();
  // The blast is still counted, but no rumble is asked for and the feedback's own count stays at
  // two.
  EXPECT_EQ(input.takeRumble().milliseconds, 0);
  EXPECT_EQ(feedback.rumbles(), 2);
}

TEST_F(Controls, APadRebindingRidesOnTheNewButtonAndNoLongerOnTheOld) {
  using engine::PadInput;
  openControls();
  EXPECT_EQ(label("Canvas/Settings/Panel/PadThrottle"), "X");
  EXPECT_EQ(label("Canvas/Settings/Panel/PadLeanBack"), "STICK ←");
  bindPad("Canvas/Settings/Panel/PadThrottle", [this] {
    driver->tapKey(Key::T);  // a key does not end the wait for the pad
    driver->step(2);
    EXPECT_EQ(label("Canvas/Settings/Panel/PadThrottle"), "…");
    tapPadButton(0);
  });
  EXPECT_EQ(label("Canvas/Settings/Panel/PadThrottle"), "A");
  EXPECT_EQ(bindings().keys(RideAction::Throttle), ControlBindings::defaults()[0])
      << "the keys stay as they were";
  EXPECT_EQ(world->system<engine::KeyValueStore>().getInt(
                ControlBindings::padSaveKey(RideAction::Throttle), 0),
            static_cast<int32_t>(engine::padButton(0)))
      << "saved at once";
  // The stick pushed down takes the brake.
  bindPad("Canvas/Settings/Panel/PadBrake", [this] {
    // Pushed most of the way down for one frame, then centred, so that the stick is not still held
    // when the next input is waited for.
    driver->stick({0.0f, -0.9f});
    driver->step();
    driver->stick({0.0f, 0.0f});
  });
  EXPECT_EQ(bindings().pad(RideAction::Brake), PadInput::StickDown);
  EXPECT_EQ(label("Canvas/Settings/Panel/PadBrake"), "STICK ↓");
  // Start is the pause's: restart takes it, and the pause takes restart's old button (Y).
  bindPad("Canvas/Settings/Panel/PadRestart", [this] { tapPadButton(6); });
  // Restart had button 3 and pause button 6. Taking 6 for restart hands 3 to pause, the same
  // exchange as with the keys.
  EXPECT_EQ(bindings().pad(RideAction::Restart), engine::padButton(6));
  EXPECT_EQ(bindings().pad(RideAction::Pause), engine::padButton(3));
  EXPECT_EQ(label("Canvas/Settings/Panel/PadPause"), "Y");
  const std::string notice =
      object("Canvas/Settings/Panel/KeysNotice").getComponent<engine::Label>()->text;
  EXPECT_NE(notice.find("PAUSE"), std::string::npos) << notice;
  EXPECT_NE(notice.find("swapped"), std::string::npos) << notice;
  // Escape cancels the wait for the pad too, and does not leave the screen.
  bindPad("Canvas/Settings/Panel/PadLeanForward", [this] { driver->tapKey(Key::Escape); });
  driver->step(5);
  EXPECT_EQ(bindings().pad(RideAction::LeanForward), PadInput::StickRight);
  EXPECT_EQ(label("Canvas/Settings/Panel/PadLeanForward"), "STICK →");
  EXPECT_EQ(state(), game::MenuState::Settings);

  rideLevelOne();
  EXPECT_LT(std::abs(distanceWithPadButton(2)), 0.05f) << "the old button no longer rides";
  EXPECT_GT(distanceWithPadButton(0), 2.0f) << "the new one does";
  // A press that still paused would leave InGame, so staying there shows that the pause has let go
  // of this button.
  tapPadButton(6);
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::InGame) << "start restarts now, and pauses no more";
  tapPadButton(3);
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::Pause) << "Y pauses";

  restart();
  EXPECT_EQ(bindings().pad(RideAction::Throttle), engine::padButton(0)) << "kept over a restart";
  EXPECT_EQ(bindings().pad(RideAction::Brake), PadInput::StickDown);
  openControls();
  // One button restores keys and pad together; the pad side is checked here.
  ASSERT_TRUE(driver->click("Canvas/Settings/Panel/KeysDefaults"));
  driver->step();
  EXPECT_EQ(bindings().pad(RideAction::Throttle), ControlBindings::padDefaults()[0]);
  EXPECT_EQ(label("Canvas/Settings/Panel/PadThrottle"), "X");
  EXPECT_EQ(label("Canvas/Settings/Panel/PadRestart"), "Y");
}

TEST_F(Controls, TheTriggersAndTheStickCanBeBoundToo) {
  openControls();
  bindPad("Canvas/Settings/Panel/PadThrottle", [this] {
    // The pair is left trigger, then right, so only the right one is pulled. It is let go once the
    // frame has seen it.
    driver->triggers({0.0f, 1.0f});
    driver->step();
    driver->triggers({0.0f, 0.0f});
  });
  EXPECT_EQ(label("Canvas/Settings/Panel/PadThrottle"), "RT");
  // The lean back on a face button: the horizontal axis follows it, and no longer the stick.
  bindPad("Canvas/Settings/Panel/PadLeanBack", [this] { tapPadButton(0); });
  EXPECT_EQ(label("Canvas/Settings/Panel/PadLeanBack"), "A");
  rideLevelOne();
  auto& input = world->input();
  driver->joystickButton(0, true);
  driver->step();
  // A button has no halfway, so the axis goes straight to its full left value of -1.
  EXPECT_EQ(input.axisRaw("Horizontal"), -1.0f);
  driver->joystickButton(0, false);
  driver->stick({-1.0f, 0.0f});
  driver->step();
  // The stick is pushed fully left and the axis still reads 0, because the lean back has moved to
  // the button.
  EXPECT_EQ(input.axisRaw("Horizontal"), 0.0f) << "the stick's left leans no more";
  driver->stick({0.0f, 0.0f});
  const float from = bikeX();
  // A trigger pulled to 0.8 is enough to ride; it need not reach its end.
  driver->triggers({0.0f, 0.8f});
  driver->step(120);
  driver->triggers({0.0f, 0.0f});
  driver->step(40);
  EXPECT_GT(bikeX() - from, 2.0f) << "the right trigger rides";
}

// Fills the store with unusable bindings before the game loads them, to check slot by slot what
// each one turns into. Numbers that are no key or pad input, and a real key that may not be bound,
// fall back to the default, while -1 counts as deliberately empty.
class DamagedKeys : public Controls {
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) {
      s.setInt(ControlBindings::saveKey(RideAction::Throttle, 0), 9999);
      s.setInt(ControlBindings::saveKey(RideAction::Brake, 1), static_cast<int32_t>(Key::F11));
      s.setInt(ControlBindings::saveKey(RideAction::LeanBack, 0), -1);
      s.setInt(ControlBindings::padSaveKey(RideAction::Throttle), 999);
      s.setInt(ControlBindings::padSaveKey(RideAction::Brake), -1);
      s.setInt(ControlBindings::padSaveKey(RideAction::LeanBack), 0);
      // The pause's button given to restart as well: the later action loses it.
      s.setInt(ControlBindings::padSaveKey(RideAction::Restart),
               static_cast<int32_t>(engine::padButton(6)));
    });
  }
};

TEST_F(DamagedKeys, ADamagedKeyLoadsAsItsDefault) {
  EXPECT_EQ(bindings().keys(RideAction::Throttle)[0], Key::Up);
  // F11 is a real key but not one the bindings accept, so the slot returns to S.
  EXPECT_EQ(bindings().keys(RideAction::Brake)[1], Key::S);
  EXPECT_EQ(bindings().keys(RideAction::LeanBack)[0], Key::Unknown) << "an empty slot is kept";
  EXPECT_EQ(bindings().pad(RideAction::Throttle), ControlBindings::padDefaults()[0]);
  EXPECT_EQ(bindings().pad(RideAction::Brake), engine::PadInput::None);
  // Zero is not the same as empty for the pad: it loads as the default, where the brake's -1 loads
  // as None.
  EXPECT_EQ(bindings().pad(RideAction::LeanBack), engine::PadInput::StickLeft);
  EXPECT_EQ(bindings().pad(RideAction::Pause), engine::padButton(6));
  // Pause comes earlier and keeps button 6. Restart ends up with nothing rather than with its
  // default button.
  EXPECT_EQ(bindings().pad(RideAction::Restart), engine::PadInput::None);
}

}  // namespace
}  // namespace menus_test
