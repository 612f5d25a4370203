#pragma once
// A headless engine with input and the GUI for the vendor stand-ins: a clean
// world, settings and data folder per test, 60 Hz frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/settings/settings.h"
#include "tests/harness/scratch_dir.h"

class VendorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::get().resetForTests();
    eng::Settings::reset();
    eng::Screen::reset();
    dataDir_ = test_harness::makeScratchDir("vendor_test");
    eng::Application::setPersistentDataPath(dataDir_.string());
    gui_.makeCurrent();
    eng::Engine::get().setGuiDriver(&gui_);
    eng::Engine::get().addSubsystem(&input_);
  }
  void TearDown() override {
    for (auto* s : hooks_) eng::Engine::get().removeSubsystem(s);
    eng::Engine::get().removeSubsystem(&input_);
    eng::Engine::get().resetForTests();
    eng::Engine::get().setGuiDriver(nullptr);
    eng::Time::setTimeScale(1);
    eng::Settings::reset();
    eng::Application::reset();
    std::filesystem::remove_all(dataDir_);
  }
  void hook(eng::FrameSubsystem& s) {
    eng::Engine::get().addSubsystem(&s);
    hooks_.push_back(&s);
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0 / 60.0);
  }
  void seconds(double s) { eng::Engine::get().runFor(s); }
  // A click at (x, y), top-left pixels: down in one frame, up in the next.
  void tap(float x, float y) {
    input_.pointerDown(x, y);
    frames(1);
    input_.pointerUp(x, y);
    frames(1);
  }
  const eng::DrawList& drawn() const { return gui_.lastFrame(); }

  std::filesystem::path dataDir_;
  eng::GuiSystem gui_;
  eng::InputSystem input_;
  std::vector<eng::FrameSubsystem*> hooks_;
};
