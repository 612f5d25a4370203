#pragma once
// The screen the game draws on: its size in pixels (kept up to date by the
// window or the headless runner), the sleep setting and the fullscreen flag.
// Header-only, in core so that input, render and device read it without
// depending on each other.

namespace eng {

enum class SleepTimeout { SystemSetting, NeverSleep };

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // Called by the runner and by the window on resize; sizes below 1 are clamped to 1.
  static void setSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }

  // Recorded only: desktops have no screen dimming for the game to stop.
  static void setSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }
  static SleepTimeout sleepTimeout() { return sleepTimeout_; }

  static bool fullscreen() { return fullscreen_; }
  static void setFullscreen(bool on) { fullscreen_ = on; }

  // Back to the defaults (960x640, system sleep setting, windowed); for tests.
  static void reset() {
    width_ = 960;
    height_ = 640;
    sleepTimeout_ = SleepTimeout::SystemSetting;
    fullscreen_ = false;
  }

 private:
  static inline int width_ = 960;
  static inline int height_ = 640;
  static inline SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  static inline bool fullscreen_ = false;
};

}  // namespace eng
