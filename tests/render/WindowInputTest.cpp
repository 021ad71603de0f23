// The window's bridge from SDL's devices into the game's input, fed with synthetic events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "GlFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlKeyMap.h"

namespace {

using namespace engine;
using WindowInput = testgl::GlTest;

// Feeds hand-built SDL events to the window and checks what the game's Input makes of them. Most
// tests hand events straight to handleEvent; the gamepad and quit tests go through pumpEvents,
// which reads SDL's own queue. Events given between two beginFrame calls form one batch, so input
// state is checked only after beginFrame has taken the batch in. The window and world come from
// the fixture, except in the last test, which opens its windows itself with the display variables
// cleared.
SDL_Event keyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The touch
// device is the same for every event built here, so two fingers differ by their finger id alone.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST_F(WindowInput, KeysArriveAsTheGamesKeysAndRepeatsAreIgnored) {
  Input& in = world->input();
  window->handleEvent(keyEvent(SDL_SCANCODE_RIGHT, true), in);
  window->handleEvent(keyEvent(SDL_SCANCODE_RIGHT, true, true), in);
  window->handleEvent(keyEvent(SDL_SCANCODE_KP_0, true), in);
  in.beginFrame();
  EXPECT_TRUE(in.key(Key::Right));
  EXPECT_TRUE(in.keyDown(Key::Keypad0));
  // Right alone gives the full 1.0; the keypad key held in the same batch adds nothing to the
  // axis.
  EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
  window->handleEvent(keyEvent(SDL_SCANCODE_RIGHT, false), in);
  in.beginFrame();
  EXPECT_FALSE(in.key(Key::Right));
  EXPECT_TRUE(in.keyUp(Key::Right));
}

TEST_F(WindowInput, EveryMappedKeyTranslatesBothWays) {
  // Runs over the enum's values from 1 up to Count, so a key added before Count is covered without
  // touching this test.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    const int code = scancodeFromKey(key);
    // Scancode 0 is SDL's "unknown". The assertion stops here so that the way back is not tried
    // with a code that stands for no key.
    ASSERT_NE(code, 0) << keyName(key);
    // The way back also catches two keys sharing one scancode, since the lookup can return only
    // one of them.
    EXPECT_EQ(keyFromScancode(code), key) << keyName(key);
  }
  // A real SDL key that the game has no name for must come out as Unknown, not as some
  // neighbouring key.
  EXPECT_EQ(keyFromScancode(SDL_SCANCODE_F13), Key::Unknown);
}

TEST_F(WindowInput, EachFingerKeepsItsOwnIdUntilItLifts) {
  Input& in = world->input();
  window->handleEvent(fingerEvent(SDL_FINGERDOWN, 100, 0.1f, 0.9f), in);
  window->handleEvent(fingerEvent(SDL_FINGERDOWN, 200, 0.9f, 0.9f), in);
  in.beginFrame();
  ASSERT_EQ(in.pointerEvents().size(), 2u);
  const int left = in.pointerEvents()[0].id, right = in.pointerEvents()[1].id;
  // The ids are compared with each other and with 0, never with fixed numbers: the window may hand
  // out whatever ids it likes.
  EXPECT_NE(left, right);
  EXPECT_NE(left, 0);  // 0 is the mouse
  // Fractions become drawable pixels: 0.1 across a drawable 1000 wide would be 100, give or take
  // half a pixel.
  EXPECT_NEAR(in.pointerEvents()[0].position.x, 0.1f * window->drawableSize().x, 0.5f);
  EXPECT_NEAR(in.pointerEvents()[1].position.y, 0.9f * window->drawableSize().y, 0.5f);
  window->handleEvent(fingerEvent(SDL_FINGERMOTION, 200, 0.8f, 0.8f), in);
  window->handleEvent(fingerEvent(SDL_FINGERUP, 100, 0.1f, 0.9f), in);
  in.beginFrame();
  ASSERT_EQ(in.pointerEvents().size(), 2u);
  // Pointer events keep their order of arrival. The right finger moved before the left one lifted,
  // so the move comes first.
  EXPECT_EQ(in.pointerEvents()[0].id, right);
  EXPECT_EQ(in.pointerEvents()[0].phase, PointerPhase::Move);
  EXPECT_EQ(in.pointerEvents()[1].id, left);
  EXPECT_EQ(in.pointerEvents()[1].phase, PointerPhase::Up);
  // The same SDL finger id pressed again is a new touch with a new id.
  window->handleEvent(fingerEvent(SDL_FINGERDOWN, 100, 0.5f, 0.5f), in);
  in.beginFrame();
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_NE(in.pointerEvents()[0].id, left);
  // Finger 200 is still down, so the new id must differ from a live touch as well as from the one
  // that has ended.
  EXPECT_NE(in.pointerEvents()[0].id, right);
}

TEST_F(WindowInput, MouseIsPointerZeroButTouchEmulatedMouseIsNot) {
  Input& in = world->input();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  window->handleEvent(e, in);
  // SDL marks the mouse events it makes up from touches with this id. Finger events already report
  // the touch, so taking these too would count one press twice; the single event expected below
  // shows that the copy is dropped.
  e.button.which = SDL_TOUCH_MOUSEID;
  window->handleEvent(e, in);
  in.beginFrame();
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].id, 0);
  EXPECT_EQ(in.pointerEvents()[0].phase, PointerPhase::Down);
}

TEST_F(WindowInput, VirtualGamepadDrivesJoystickButtonsAndTheStick) {
  const int device = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Input& in = world->input();
  ScreenSize& screen = world->screen();
  window->pumpEvents(in, screen);  // sees the controller arrive and opens it
  // SDL_JoystickFromInstanceID finds only joysticks that are already open, so a null here means
  // that the pumpEvents call above did not open the controller.
  SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_TRUE(joy);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_X, 1);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
  // Values set on a virtual joystick take effect only at the next SDL_JoystickUpdate, so this has
  // to come before pumpEvents each time.
  SDL_JoystickUpdate();
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_TRUE(in.joystickButton(2));  // west face button
  // SDL's vertical axis is negative when pushed up, while the game's is positive, so the sign is
  // turned round on the way.
  EXPECT_EQ(in.axisRaw("Vertical"), 1.0f);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_X, 0);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickUpdate();
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_FALSE(in.joystickButton(2));
  EXPECT_EQ(in.axisRaw("Vertical"), 0.0f);
  // The d-pad leans like the stick.
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickUpdate();
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_EQ(in.axisRaw("Horizontal"), -1.0f);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
  SDL_JoystickUpdate();
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f);
  // A trigger pulled past half way is held, and pressed in the frame it gets there; unplugging
  // lets it go.
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  SDL_JoystickUpdate();
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_TRUE(in.padDown(engine::PadInput::RightTrigger));
  EXPECT_TRUE(in.pad(engine::PadInput::RightTrigger));
  EXPECT_FALSE(in.pad(engine::PadInput::LeftTrigger));
  // The trigger is still pulled here and nothing sets it back, so the release expected below has
  // to come from the controller's removal.
  SDL_JoystickDetachVirtual(device);
  window->pumpEvents(in, screen);
  in.beginFrame();
  EXPECT_TRUE(in.gamepadLost());
  EXPECT_FALSE(in.pad(engine::PadInput::RightTrigger));
  EXPECT_TRUE(in.padUp(engine::PadInput::RightTrigger));
}

TEST_F(WindowInput, QuitAndCloseEndTheLoopAndScreenTracksTheDrawable) {
  Input& in = world->input();
  // Starts at 1 by 1 so that a match with the drawable size shows that pumpEvents filled it in.
  ScreenSize screen{1, 1};
  EXPECT_TRUE(window->pumpEvents(in, screen));
  EXPECT_EQ(screen.width, window->drawableSize().x);
  EXPECT_EQ(screen.height, window->drawableSize().y);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The false return is what tells the caller's loop to stop.
  EXPECT_FALSE(window->pumpEvents(in, screen));
}

TEST_F(WindowInput, F11AndAltEnterToggleFullscreen) {
  Input& in = world->input();
  // The starting mode is read rather than assumed. F11 leaves it, the repeat changes nothing, and
  // Alt+Enter comes back to it.
  const bool start = window->fullscreen();
  window->handleEvent(keyEvent(SDL_SCANCODE_F11, true), in);
  EXPECT_NE(window->fullscreen(), start);
  window->handleEvent(keyEvent(SDL_SCANCODE_F11, true, true), in);  // a held key repeats: no flip
  EXPECT_NE(window->fullscreen(), start);
  SDL_Event altEnter = keyEvent(SDL_SCANCODE_RETURN, true);
  altEnter.key.keysym.mod = KMOD_LALT;
  window->handleEvent(altEnter, in);
  EXPECT_EQ(window->fullscreen(), start);
}

TEST_F(WindowInput, LosingFocusReleasesHeldKeys) {
  Input& in = world->input();
  window->handleEvent(keyEvent(SDL_SCANCODE_UP, true), in);
  in.beginFrame();
  // Without this the last check would also pass for a key that was never held.
  ASSERT_TRUE(in.key(Key::Up));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window->handleEvent(e, in);
  in.beginFrame();
  EXPECT_FALSE(in.key(Key::Up));
}

TEST_F(WindowInput, LosingFocusInTheFrameOfAPressLeavesNothingHeld) {
  // The press and the focus loss arrive in the same batch of events: the release that SDL will
  // never send must still come.
  Input& in = world->input();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window->handleEvent(keyEvent(SDL_SCANCODE_RIGHT, true), in);
  window->handleEvent(fingerEvent(SDL_FINGERDOWN, 5, 0.9f, 0.9f), in);
  window->handleEvent(lost, in);
  in.beginFrame();
  // The press may still show in the first frame, which takes the whole batch; by the second
  // nothing may be held.
  in.beginFrame();
  EXPECT_FALSE(in.key(Key::Right));
  EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f);
  EXPECT_TRUE(in.pointersDown().empty());
}

// Clears an environment variable for the life of the object.
class WithoutEnv {
 public:
  // The value is copied before unsetenv, which may invalidate the pointer that getenv returned.
  explicit WithoutEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  // A variable that was not set before stays unset; one that was set to an empty string comes back
  // empty.
  ~WithoutEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowOpen, WithNoDisplayTheReasonIsOneLineSuggestingHeadlessOrXvfb) {
  // The driver variable goes too, since it would make SDL pick a driver whatever displays exist.
  // All stay cleared to the end of the test, so the offscreen window below opens without their
  // help.
  WithoutEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  std::string error;
  auto window = Window::open(WindowOptions{}, error);
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // Asking for an offscreen window by name still gets one (pictures, tests).
  WindowOptions offscreen;
  offscreen.offscreen = true;
  offscreen.hidden = true;
  window = Window::open(offscreen, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->videoDriver(), "offscreen");
}
}  // namespace
