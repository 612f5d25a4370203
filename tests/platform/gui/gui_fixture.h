#pragma once
// A clean engine with real input and a GUI system for each test. Layers are
// scene objects whose onGUI runs a test lambda, so passes, depth order and
// per-callback resets come from the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"
#include "platform/resources/texture.h"

namespace eng::testing {

struct GuiLayer : Behaviour {
  std::function<void()> draw;
  void onGUI() override {
    if (draw) draw();
  }
};

inline std::shared_ptr<Texture> solidTexture(const std::string& name, int w = 4, int h = 4) {
  return Texture::create(name, w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255));
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Screen::reset();
    gui.makeCurrent();
    Engine::get().addSubsystem(&input);
    Engine::get().setGuiDriver(&gui);
  }
  void TearDown() override {
    Engine::get().resetForTests();
    Engine::get().setGuiDriver(nullptr);
    Engine::get().removeSubsystem(&input);
  }

  GuiLayer* layer(std::function<void()> draw, int depth = 0) {
    auto* l = GameObject::create("layer")->addComponent<GuiLayer>();
    l->draw = std::move(draw);
    l->setGuiDepth(depth);
    return l;
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::get().frame(1.0 / 60.0);
  }
  // Press and release at screen pixels (top-left), one frame each.
  void tap(float x, float y) {
    input.pointerDown(x, y);
    frame();
    input.pointerUp(x, y);
    frame();
  }
  void press(float x, float y) {
    input.pointerDown(x, y);
    frame();
  }
  void release(float x, float y) {
    input.pointerUp(x, y);
    frame();
  }
  const DrawList& drawn() const { return gui.lastFrame(); }

  InputSystem input;
  GuiSystem gui;
};

}  // namespace eng::testing
