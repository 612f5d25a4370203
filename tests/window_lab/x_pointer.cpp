/*
 * Turns canvas points into XTest pointer events: each public call queues a motion, then any button
 * change, and ends with XSync.
 */
#include "tests/window_lab/x_pointer.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>

namespace window_lab {

void XPointer::allowThreads() { XInitThreads(); }

std::unique_ptr<XPointer> XPointer::open(SDL_Window* window) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return nullptr;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
    // No XPointer owns the connection yet, so it is closed by hand.
    XCloseDisplay(d);
    return nullptr;
  }
  std::unique_ptr<XPointer> p(new XPointer());
  p->display_ = d;
  // Read just once, so the window must stay put while this object is used.
  SDL_GetWindowPosition(window, &p->originX_, &p->originY_);
  return p;
}

XPointer::~XPointer() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void XPointer::moveTo(float x, float y) {
  // Screen -1 means the pointer's current one; with originX_ 100, x 20.5 rounds to 21 and gives
  // 121.
  XTestFakeMotionEvent(static_cast<Display*>(display_), -1, originX_ + static_cast<int>(std::lround(x)),
                       originY_ + static_cast<int>(std::lround(y)), CurrentTime);
}

void XPointer::press(float x, float y) {
  moveTo(x, y);
  XTestFakeButtonEvent(static_cast<Display*>(display_), 1, True, CurrentTime);
  // Waits until the server has processed both requests; False keeps queued events.
  XSync(static_cast<Display*>(display_), False);
}

void XPointer::move(float x, float y) {
  moveTo(x, y);
  XSync(static_cast<Display*>(display_), False);
}

void XPointer::release(float x, float y) {
  moveTo(x, y);
  // Lifting after the motion ends a drag at (x, y).
  XTestFakeButtonEvent(static_cast<Display*>(display_), 1, False, CurrentTime);
  XSync(static_cast<Display*>(display_), False);
}

}  // namespace window_lab
