#pragma once
// A real window for tests that save pictures of screens: opened only when
// the environment variable given names a folder (run under Xvfb), with the
// GL GUI renderer; shoot() runs two frames and writes the back buffer as PNG.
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
  // False (and nothing opened) when the variable is unset or no window opens.
  bool open(const char* folderVariable) {
    const char* dir = std::getenv(folderVariable);
    if (!dir || !*dir) return false;
    folder_ = dir;
    eng::WindowOptions wo;
    wo.width = 960;
    wo.height = 640;
    window_ = eng::Window::open(wo);
    if (!window_) return false;
    renderer_ = std::make_unique<eng::GlGuiRenderer>();
    return true;
  }
  bool isOpen() const { return window_ != nullptr; }
  // Draws through the window from now on.
  void attach(eng::GuiSystem& gui) { gui.setRenderer(renderer_.get()); }
  // The GL objects go before the window's context.
  void close(eng::GuiSystem& gui) {
    gui.setRenderer(nullptr);
    renderer_.reset();
    window_.reset();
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
  std::string folder_;
  std::unique_ptr<eng::Window> window_;
  std::unique_ptr<eng::GlGuiRenderer> renderer_;
};
