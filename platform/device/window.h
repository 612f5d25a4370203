#pragma once
// The desktop window: an SDL window with an OpenGL 3.3 core context (functions
// through libepoxy), vsync on. It forwards SDL events to the input system and
// reports quit, resize and focus changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

class InputSystem;

struct WindowOptions {
  int width = 960;
  int height = 640;
  bool fullscreen = false;  // borderless at the desktop's size
  std::string title = "Cricket";
};

class Window {
 public:
  // Initialises SDL video, opens the window and makes its context current;
  // null (and logged) when there is no display or no GL 3.3. Sets Screen's size
  // and fullscreen flag.
  static std::unique_ptr<Window> open(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains SDL's queue: input events go to `input`; SDL_QUIT calls
  // Application::quit(); resizes update Screen; focus loss sets paused() and
  // cancels held touches, focus regained clears it.
  void pollEvents(InputSystem& input);
  bool paused() const { return paused_; }

  void swap();
  // The back buffer as RGBA8, rows from the top; call after drawing, before swap().
  std::vector<uint8_t> readPixels() const;
  int width() const;   // drawable size in pixels
  int height() const;

  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool paused_ = false;
};

}  // namespace eng
