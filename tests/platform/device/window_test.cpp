#include "platform/device/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/phone_bridge.h"
#include "platform/device/screen.h"
#include "platform/input/input_system.h"

// The GL driver keeps a few allocations for the life of the process and is
// unloaded before the leak checker runs, so they cannot be suppressed by name;
// leak checking is paused while the window lives (no-ops without the sanitizer;
// memory errors are still caught).
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace eng {
namespace {

// The device.window test runs this under a virtual display; without one it is skipped.
TEST(Window, OpensDrawsAndReadsPixelsTopRowFirst) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  Screen::reset();
  if (__lsan_disable) __lsan_disable();
  auto win = Window::open({320, 200, false, "Cricket"});
  if (!win && __lsan_enable) __lsan_enable();
  ASSERT_TRUE(win);
  EXPECT_EQ(Screen::width(), win->width());
  EXPECT_EQ(Screen::height(), win->height());
  int w = win->width(), h = win->height();

  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, h / 2, w, h - h / 2);  // GL counts from the bottom: this is the top half
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  auto px = win->readPixels();
  ASSERT_EQ(px.size(), static_cast<size_t>(w) * h * 4);
  auto at = [&](int x, int y) { return px.data() + (static_cast<size_t>(y) * w + x) * 4; };
  EXPECT_EQ(at(0, 0)[1], 255);      // top row green
  EXPECT_EQ(at(0, 0)[0], 0);
  EXPECT_EQ(at(0, h - 1)[0], 255);  // bottom row red
  win->swap();

  // With video up the clipboard goes through SDL.
  PhoneBridge::setClipboard("copied");
  EXPECT_EQ(PhoneBridge::clipboard(), "copied");

  InputSystem input;
  win->pollEvents(input);  // must not block or crash with whatever the server sent
  win.reset();
  SDL_Quit();
  if (__lsan_enable) __lsan_enable();
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A driver that draws into nothing is refused, so the runner can say to use
// --headless instead of running a window nobody sees.
TEST(WindowWithoutDisplay, DrawingIntoNothingIsRefused) {
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = old ? old : "";
    ::setenv("SDL_VIDEODRIVER", driver, 1);
    auto win = Window::open({320, 200, false, "Cricket"});
    old ? ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1) : ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(win);
    const std::string error = SDL_GetError();
    // A build of SDL without this driver refuses it too, in its own words.
    if (error.find("not available") == std::string::npos) {
      EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace eng
