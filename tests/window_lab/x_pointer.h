#pragma once
// A finger on the game's window, through the X server: presses, moves and
// lifts made with the XTest extension on a connection of the test's own, so
// they reach the window as a person's mouse does (the X server, SDL's event
// queue, the frame's poll). Positions are on the window's canvas (pixels from
// its top-left, as input scripts give them).
#include <memory>

struct SDL_Window;

namespace window_lab {

class XPointer {
 public:
  // Lets the finger's thread use Xlib beside the window's (SDL's) own use of
  // it; called before the window opens.
  static void allowThreads();
  // Null when there is no X display or it lacks the XTest extension.
  static std::unique_ptr<XPointer> open(SDL_Window* window);
  ~XPointer();
  XPointer(const XPointer&) = delete;
  XPointer& operator=(const XPointer&) = delete;

  // Each is on its way to the window when it returns (the server has made it).
  void press(float x, float y);
  void move(float x, float y);
  void release(float x, float y);

 private:
  XPointer() = default;
  void moveTo(float x, float y);
  void* display_ = nullptr;  // Display*
  int originX_ = 0, originY_ = 0;  // the window's top-left on the screen
};

}  // namespace window_lab
