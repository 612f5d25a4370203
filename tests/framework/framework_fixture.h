#pragma once
// A headless frame with input and the GUI, for tests of screens and widgets.
// SetUp resets the engine, the screen-framework statics and the stores; a
// test builds objects, injects taps and the back key, steps frames and reads
// what the last frame drew.
//
//   class MyTest : public FrameworkTest {};
//   TEST_F(MyTest, ...) { auto* probe = addGui([&] { gui::Button(...); }); tap(100, 100); ... }
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "framework/my_sound.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/device/application.h"
#include "platform/device/phone_bridge.h"
#include "platform/device/screen.h"
#include "platform/gui/draw_list.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/prefs/prefs_store.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "shell/framework_hooks.h"
#include "tests/harness/scratch_dir.h"

// Runs a function in every GUI pass of its object (a stand-in screen).
class GuiProbe : public eng::Behaviour {
 public:
  std::function<void()> draw;
  int passes = 0;
  void onGUI() override {
    ++passes;
    if (draw) draw();
  }
};

class FrameworkTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    eng::log::setQuiet(true);
    eng::Engine::get().resetForTests();
    eng::Resources::resetForTests();
    eng::Screen::reset();
    eng::AudioListener::resetForTests();
    eng::Application::reset();
    // What the game saves goes to a folder of the test's own, never the user's.
    dataDir_ = test_harness::makeScratchDir("framework_test");
    eng::Application::setPersistentDataPath(dataDir_.string());
    eng::Application::setOpenUrlRecordOnly(true);
    eng::PhoneBridge::reset();
    eng::PhoneBridge::setClock([] { return eng::Time::realtimeSinceStartup(); });
    eng::prefs().deleteAll();
    eng::Time::setTimeScale(1);
    input_.reset();
    eng::Input::setSystem(&input_);
    gui_.makeCurrent();
    eng::Engine::get().addSubsystem(&input_);
    eng::Engine::get().setGuiDriver(&gui_);
    GameStates::resetForTests();
    gui::resetForTests();
    Images::imageCache().clear();
    MySound::CommentryTransformList().clear();
    // As the shell object does when it wakes: the match, the ads and the shell answer
    // the framework whenever they exist.
    framework_hooks::install();
  }

  void TearDown() override {
    eng::Engine::get().resetForTests();
    eng::Engine::get().removeSubsystem(&input_);
    eng::Engine::get().setGuiDriver(nullptr);
    Images::imageCache().clear();
    eng::Resources::resetForTests();
    eng::log::setQuiet(false);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  // --- Frames and input (positions in screen pixels from the top-left; the
  //     screen is 960 x 640, so they are canvas units too) ---
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) eng::Engine::get().frame(kFrame);
  }
  void seconds(double s) { eng::Engine::get().runFor(s, kFrame); }
  // Press and release in two frames: the release frame holds the tap.
  void tap(float x, float y) {
    input_.pointerDown(x, y);
    step();
    input_.pointerUp(x, y);
    step();
  }
  // The key goes down in one frame and up in the next.
  void pressBack() {
    input_.keyDown(eng::Key::Escape);
    step();
    input_.keyUp(eng::Key::Escape);
    step();
  }

  // --- Objects ---
  GuiProbe* addGui(std::function<void()> draw, const std::string& name = "Probe") {
    auto* probe = eng::GameObject::create(name)->addComponent<GuiProbe>();
    probe->draw = std::move(draw);
    return probe;
  }

  // --- Resources made in code ---
  static void addTexture(const std::string& name, int w = 4, int h = 4) {
    eng::Resources::registerBuiltin<eng::Texture>("TEXTURES/" + name, [name, w, h] {
      return eng::Texture::create(name, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
    });
  }
  static void addClip(const std::string& name, float lengthSeconds = 1.0f) {
    eng::Resources::registerBuiltin<eng::AudioClip>("SOUNDS/" + name, [lengthSeconds] {
      const int rate = 8000;
      return eng::AudioClip::create("clip", rate, 1,
                                    std::vector<int16_t>(static_cast<size_t>(rate * lengthSeconds), 0));
    });
  }

  const eng::DrawList& draws() const { return gui_.lastFrame(); }
  bool drewTexture(const std::string& name) const { return draws().findTexture(name) != nullptr; }
  bool drewText(const std::string& text) const { return draws().findText(text) != nullptr; }

  eng::InputSystem input_;
  eng::GuiSystem gui_;
  std::filesystem::path dataDir_;
};
