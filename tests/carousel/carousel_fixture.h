#pragma once
// A headless engine with input and the GUI registered, known help pictures
// and, on request, a stand-in shell whose flags the tests set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui.h"
#include "framework/image_type.h"
#include "framework/images.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/device/screen.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "shell/game_manager.h"

class CarouselTest : public ::testing::Test {
 protected:
  static constexpr int kPageWidth = 412;
  static constexpr int kPageHeight = 184;
  static constexpr int kDotSize = 9;  // odd, so the dot row's y rounds

  void SetUp() override {
    eng::Engine::get().resetForTests();
    eng::Screen::reset();
    eng::Resources::resetForTests();
    Images::imageCache().clear();
    gui::resetForTests();
    GameManager::current.reset();
    GameManager::_instance.reset();
    input.reset();
    eng::Input::setSystem(&input);
    gui_.makeCurrent();
    eng::Engine::get().addSubsystem(&input);
    eng::Engine::get().setGuiDriver(&gui_);
  }

  void TearDown() override {
    eng::Engine::get().resetForTests();
    eng::Engine::get().removeSubsystem(&input);
    eng::Engine::get().setGuiDriver(nullptr);
    eng::Resources::resetForTests();
    Images::imageCache().clear();
  }

  // A plain picture available at "TEXTURES/<name>".
  static void addTexture(const std::string& name, int w, int h) {
    eng::Resources::registerBuiltin<eng::Texture>("TEXTURES/" + name, [name, w, h] {
      return eng::Texture::create(name, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
    });
  }
  // Every help page and both dots.
  static void addHelpTextures() {
    for (int i = 0; i < 8; ++i) addTexture("TEX_HELP_BATTING_" + std::to_string(i), kPageWidth, kPageHeight);
    for (int i = 0; i < 7; ++i) addTexture("TEX_HELP_BOWLING_" + std::to_string(i), kPageWidth, kPageHeight);
    addTexture("TEX_HELP_DOTS", kDotSize, kDotSize);
    addTexture("TEX_HELP_DOTS_SPRITE", kDotSize, kDotSize);
  }

  // The shell's fields without its behaviour: a GameManager on an inactive
  // object, made the one SharedInstance returns.
  GameManager* standInShell() {
    auto* go = eng::GameObject::create("ShellStandIn");
    go->setActive(false);
    GameManager* gm = go->addComponent<GameManager>();
    GameManager::_instance = gm;
    return gm;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) eng::Engine::get().frame(1.0 / 60);
  }

  eng::InputSystem input;
  eng::GuiSystem gui_;
};
