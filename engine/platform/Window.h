#pragma once
// The game's desktop window: an SDL2 window with an OpenGL 3.3 core context, and the bridge from
// SDL's devices (keyboard, mouse, touch fingers, game controllers) into engine::Input.
// The Window owns the SDL window, the GL context and the open game controllers; the app owns the
// Window and keeps it alive for as long as a Renderer draws into its context.
//
// Coordinates: pointer positions and ScreenSize are in drawable pixels with the origin at the top
// left, so that on a high-DPI display a finger and the UI drawn under it agree.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;
struct ScreenSize;

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Not shown on screen (tests and picture runs under a virtual display).
  bool hidden = false;
  // Opens no window on screen: SDL's offscreen video driver with GL through EGL. Used by tests and
  // picture runs when there is no display at all.
  bool offscreen = false;
  // An OpenGL ES 3.0 context instead of desktop OpenGL 3.3 core (the mobile path; the renderer's
  // shaders are written for both).
  bool gles = false;
};

class Window {
 public:
  // nullptr and a one-line reason (no display: suggests --headless or xvfb-run) when it can't open.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds keys, mouse, touch and gamepad into input and the drawable size into screen; false when
  // the player closed the window. F11 and Alt+Enter toggle fullscreen here.
  bool pumpEvents(Input& input, ScreenSize& screen);
  void present();
  bool minimized() const { return minimized_; }
  bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen();

  // Drawable size in pixels (larger than the window size on high-DPI displays).
  glm::ivec2 drawableSize() const;
  // Window size in screen points.
  glm::ivec2 windowSize() const;
  // The video driver in use ("x11", "offscreen", ...).
  std::string videoDriver() const;
  SDL_Window* sdlWindow() const { return window_; }

  // One SDL event into input; exposed so tests can feed synthetic events without a device.
  // Returns false for a quit request.
  bool handleEvent(const SDL_Event& event, Input& input);

 private:
  Window() = default;
  glm::vec2 toDrawable(float x, float y) const;
  glm::vec2 fingerToDrawable(float nx, float ny) const;
  int fingerPointerId(int64_t touchId, int64_t fingerId, bool release);
  void openController(int deviceIndex);
  void closeController(int32_t instanceId);
  void updateStick(Input& input);

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  bool fullscreen_ = false;
  bool minimized_ = false;
  bool videoInitialised_ = false;
  // SDL finger ids are 64-bit and reused per touch device: give each finger down a small id of its
  // own (1, 2, ...; 0 is the mouse) until it lifts.
  std::map<std::pair<int64_t, int64_t>, int> fingerIds_;
  int nextFingerId_ = 1;
  // Open game controllers by joystick instance id; the first one opened is "joystick 1".
  std::map<int32_t, void*> controllers_;
  int32_t primaryController_ = -1;
  glm::vec2 stick_{0.0f};
  glm::vec2 triggers_{0.0f};  // left, right
  // D-pad held directions (-1, 0, 1 per axis): they steer like the stick when it is centred.
  glm::ivec4 dpad_{0};  // left, right, up, down
};

}  // namespace engine
