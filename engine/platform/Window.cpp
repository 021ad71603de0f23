#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlKeyMap.h"

namespace engine {

namespace {

constexpr float kStickDeadZone = 0.25f;

bool hasDisplayHint() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// The drivers that show nothing on any screen.
bool isInvisibleDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy";
}

// SDL_VIDEODRIVER names one of them: the user asked for an invisible window.
bool invisibleDriverAsked() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && isInvisibleDriver(driver);
}

constexpr const char* kNoDisplay =
    "no display could be opened: run with --headless, or under xvfb-run";

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (kBrowser) {
    // The page's canvas is the one display there is.
  } else if (options.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // an earlier offscreen window must not stick
  } else {
    // Only the kinds of display the environment names: no invisible fallback, and no attempt
    // at a display that is not there (which prints noise of its own).
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const bool hasX = x && *x, hasWayland = wl && *wl;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland && hasX ? "wayland,x11"
                                      : hasWayland       ? "wayland"
                                                         : "x11");
  }
  // Fingers arrive as touch events of their own; no pretend mouse on top of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Controllers keep working while the window is in the background (tests, second monitor).
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

  if (!kBrowser && !options.offscreen && !hasDisplayHint()) {
    // Nothing to show a window on (no X or Wayland display, no driver asked for).
    error = kNoDisplay;
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  w->videoInitialised_ = true;
  // When the display named by DISPLAY or WAYLAND_DISPLAY cannot be reached, SDL falls back to its
  // offscreen driver by itself: a game running at full speed in a window nobody can see. Only a
  // picture run or an explicit SDL_VIDEODRIVER asks for that.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.offscreen && isInvisibleDriver(driver) && !invisibleDriverAsked()) {
    error = kNoDisplay;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    logWarning(std::string("gamepads unavailable: ") + SDL_GetError());

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3D view draws into buffers of its own; the window only gets the composed picture and
  // the flat overlays, so a depth buffer there would be a full-size buffer never read.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, options.width), std::max(1, options.height), flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->fullscreen_ = options.fullscreen;
  w->glContext_ = SDL_GL_CreateContext(w->window_);
  if (!w->glContext_) {
    error = std::string("cannot create an OpenGL ") + (options.gles ? "ES 3.0" : "3.3") +
            " context: " + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->glContext_);
  const int needed = options.gles ? 30 : 33;
  if (epoxy_gl_version() < needed || epoxy_is_desktop_gl() == options.gles) {
    error = std::string("the OpenGL driver offers ") + (epoxy_is_desktop_gl() ? "" : "ES ") +
            std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) +
            (options.gles ? "; the game needs OpenGL ES 3.0" : "; the game needs OpenGL 3.3");
    return nullptr;
  }
  // Adaptive vsync where the driver has it, plain vsync otherwise.
  if (options.vsync) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) w->openController(i);
  return w;
}

Window::~Window() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
  controllers_.clear();
  if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

std::string Window::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

glm::vec2 Window::toDrawable(float x, float y) const {
  const glm::ivec2 ws = windowSize(), ds = drawableSize();
  const float sx = ws.x > 0 ? static_cast<float>(ds.x) / ws.x : 1.0f;
  const float sy = ws.y > 0 ? static_cast<float>(ds.y) / ws.y : 1.0f;
  return {x * sx, y * sy};
}

glm::vec2 Window::fingerToDrawable(float nx, float ny) const {
  const glm::ivec2 ds = drawableSize();
  return {std::clamp(nx, 0.0f, 1.0f) * ds.x, std::clamp(ny, 0.0f, 1.0f) * ds.y};
}

int Window::fingerPointerId(int64_t touchId, int64_t fingerId, bool release) {
  const auto key = std::make_pair(touchId, fingerId);
  auto it = fingerIds_.find(key);
  int id;
  if (it == fingerIds_.end()) {
    id = nextFingerId_++;
    if (nextFingerId_ > 1000000) nextFingerId_ = 1;
    if (!release) fingerIds_[key] = id;
  } else {
    id = it->second;
    if (release) fingerIds_.erase(it);
  }
  return id;
}

void Window::openController(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (controllers_.count(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  controllers_[id] = c;
  if (primaryController_ < 0) primaryController_ = id;
}

void Window::closeController(int32_t instanceId) {
  auto it = controllers_.find(instanceId);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
  controllers_.erase(it);
  if (primaryController_ == instanceId)
    primaryController_ = controllers_.empty() ? -1 : controllers_.begin()->first;
}

void Window::updateStick(Input& input) {
  glm::vec2 s = stick_;
  if (std::fabs(s.x) < kStickDeadZone) s.x = 0;
  if (std::fabs(s.y) < kStickDeadZone) s.y = 0;
  if (s.x == 0) s.x = static_cast<float>(dpad_[1] - dpad_[0]);
  if (s.y == 0) s.y = static_cast<float>(dpad_[2] - dpad_[3]);
  input.setStick(s);
}

bool Window::handleEvent(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          input.queueWindowLeft();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A key held while the window lost focus would never see its release.
          input.releaseAll();
          input.queueWindowLeft();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      if (down && !e.key.repeat &&
          (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
           (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
        toggleFullscreen();
      if (e.key.repeat) break;
      input.queueKey(keyFromScancode(e.key.keysym.scancode), down);
      break;
    }
    case SDL_TEXTINPUT:
      input.queueText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input.queuePointer(
          {0, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
           toDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.queuePointer(
          {0, PointerPhase::Move,
           toDrawable(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const bool up = e.type == SDL_FINGERUP;
      const int id = fingerPointerId(e.tfinger.touchId, e.tfinger.fingerId, up);
      const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : up                     ? PointerPhase::Up
                                                          : PointerPhase::Move;
      input.queuePointer({id, phase, fingerToDrawable(e.tfinger.x, e.tfinger.y)});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      openController(e.cdevice.which);
      input.queueGamepadFound();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (e.cdevice.which == primaryController_) {
        input.queueGamepadLost();
        stick_ = glm::vec2(0.0f);
        dpad_ = glm::ivec4(0);
        updateStick(input);
        triggers_ = glm::vec2(0.0f);
        input.setTriggers(triggers_);
        for (int b = 0; b < Input::kJoystickButtons; ++b) input.queueJoystickButton(b, false);
      }
      closeController(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.which != primaryController_) break;
      // SDL's order (A, B, X, Y, back, guide, start, sticks, shoulders, d-pad) is the game's
      // joystick button numbering: south face 0, east 1, west 2, north 3.
      if (e.cbutton.button < Input::kJoystickButtons)
        input.queueJoystickButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP &&
          e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        const int down = e.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0;
        switch (e.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            dpad_[0] = down;
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            dpad_[1] = down;
            break;
          case SDL_CONTROLLER_BUTTON_DPAD_UP:
            dpad_[2] = down;
            break;
          default:
            dpad_[3] = down;
            break;
        }
        updateStick(input);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.which != primaryController_) break;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stick_.x = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's y grows downwards; the game's "Vertical" is up positive.
        stick_.y = std::clamp(-e.caxis.value / 32767.0f, -1.0f, 1.0f);
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                 e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const float pulled = std::clamp(e.caxis.value / 32767.0f, 0.0f, 1.0f);
        (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? triggers_.x : triggers_.y) = pulled;
        input.setTriggers(triggers_);
        break;
      } else {
        break;
      }
      updateStick(input);
      break;
    default:
      break;
  }
  return true;
}

bool Window::pumpEvents(Input& input, ScreenSize& screen) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!handleEvent(e, input)) open = false;
  // A rumble the game asked for, on the gamepad that drives.
  const Input::Rumble rumble = input.takeRumble();
  if (rumble.milliseconds > 0 && primaryController_ >= 0) {
    auto it = controllers_.find(primaryController_);
    if (it != controllers_.end()) {
      const auto level = static_cast<Uint16>(std::clamp(rumble.strength, 0.0f, 1.0f) * 65535.0f);
      SDL_GameControllerRumble(static_cast<SDL_GameController*>(it->second), level, level,
                               static_cast<Uint32>(rumble.milliseconds));
    }
  }
  // The window's own state is the truth; a hidden window (picture runs) still draws.
  minimized_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
  const glm::ivec2 ds = drawableSize();
  if (ds.x > 0 && ds.y > 0) {
    screen.width = ds.x;
    screen.height = ds.y;
  }
  return open;
}

void Window::present() {
  SDL_GL_SwapWindow(window_);
}

void Window::toggleFullscreen() {
  const bool want = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = want;
}

}  // namespace engine
