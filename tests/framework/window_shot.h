#pragma once
// A real window for the picture makers (scripts/screens.sh runs them under
// Xvfb): opened when the environment variable given names a folder, with the
// GL GUI renderer; shoot() runs the frames and writes the back buffer as PNG
// into that folder. A maker fails when the window does not open, so a picture
// is never left out in silence.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/files.h"
#include "platform/device/window.h"
#include "platform/gui/gl_gui_renderer.h"
#include "platform/gui/gui_system.h"
#include "platform/resources/image_io.h"

class WindowShot {
 public:
  // False (and nothing opened) when the variable is unset or no window
  // opens; error() says which.
  bool open(const char* folderVariable) {
    const char* dir = std::getenv(folderVariable);
    if (!dir || !*dir) {
      error_ = std::string(folderVariable) + " names no folder for the pictures (scripts/screens.sh sets it)";
      return false;
    }
    folder_ = dir;
    window_ = sharedWindow();
    if (!window_) {
      error_ = "the window did not open (no display? run under xvfb-run)";
      return false;
    }
    renderer_ = std::make_unique<ClearedFrames>();
    return true;
  }
  const std::string& error() const { return error_; }
  bool isOpen() const { return window_ != nullptr; }
  // Draws through the window from now on.
  void attach(eng::GuiSystem& gui) { gui.setRenderer(renderer_.get()); }
  // The GL objects go while the window's context lives.
  void close(eng::GuiSystem& gui) {
    gui.setRenderer(nullptr);
    renderer_.reset();
    window_ = nullptr;
  }
  // Runs the frames, then saves the picture as folder/name.
  void shoot(const std::string& name, const std::function<void()>& frames) {
    frames();
    const auto pixels = window_->readPixels();
    const auto png = eng::encodePng(window_->width(), window_->height(), pixels);
    EXPECT_TRUE(eng::writeFileAtomically((std::filesystem::path(folder_) / name).string(),
                                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                                         "a screenshot"));
    window_->swap();
  }

 private:
  // One window for the whole run, opened by the first picture: SDL's video
  // shut down and started again with a GL context in between now and then
  // finds no X display ("x11 not available").
  static eng::Window* sharedWindow() {
    static const std::unique_ptr<eng::Window> window = [] {
      eng::WindowOptions wo;
      wo.width = 960;
      wo.height = 640;
      return eng::Window::open(wo);
    }();
    return window.get();
  }

  // Each frame starts black, as the game's camera clears it in play: the
  // pictures draw no 3D, and a screen that leaves part of the canvas bare
  // would show the frames before it.
  class ClearedFrames : public eng::GuiRenderer {
   public:
    void render(const eng::DrawList& frame) override {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      gl_.render(frame);
    }

   private:
    eng::GlGuiRenderer gl_;
  };

  std::string folder_, error_;
  eng::Window* window_ = nullptr;
  std::unique_ptr<ClearedFrames> renderer_;
};
