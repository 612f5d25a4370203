// GUI cost on the recording back-end: a screen of 100 image buttons and 50 labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/resources/texture.h"

namespace {

using namespace eng;

// A menu-like screen: a 10 x 10 grid of image buttons and 50 labels.
struct Screen {
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<GuiStyle> buttonStyles;
  GuiStyle labelStyle;
  std::vector<std::string> labels;

  Screen() {
    for (int i = 0; i < 100; ++i) {
      auto normal = Texture::create("BTN_" + std::to_string(i), 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200));
      auto pressed = Texture::create("BTN_" + std::to_string(i) + "_D", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 100));
      GuiStyle s;
      s.normal.background = normal;
      s.active.background = pressed;
      buttonStyles.push_back(s);
      textures.push_back(normal);
      textures.push_back(pressed);
    }
    labelStyle.fontSize = 24;
    labelStyle.alignment = TextAnchor::MiddleCenter;
    labelStyle.normal.textColor = Color::white();
    for (int i = 0; i < 50; ++i) labels.push_back("Score " + std::to_string(i * 37) + " runs");
  }

  void onGUI() const {
    for (int i = 0; i < 100; ++i) {
      const Rect r{static_cast<float>(i % 10) * 96, static_cast<float>(i / 10) * 64, 90, 60};
      Gui::button(r, GuiContent::none(), buttonStyles[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 50; ++i) {
      const Rect r{static_cast<float>(i % 5) * 192, static_cast<float>(i / 5) * 64, 190, 30};
      Gui::label(r, labels[static_cast<size_t>(i)], labelStyle);
    }
  }
};

// One Repaint pass of the screen (frame bookkeeping included).
void BM_GuiRepaintPass(benchmark::State& state) {
  GuiSystem gui;
  gui.makeCurrent();
  Screen screen;
  Component* owner = GameObject::create("bench")->addComponent<Behaviour>();
  int depth = 0;
  const std::vector<InputEvent> noEvents;
  const std::vector<Touch> noTouches;
  for (auto _ : state) {
    gui.beginFrame(noEvents, noTouches);
    gui.beginPass(1);
    gui.beginCallback(*owner, depth);
    screen.onGUI();
    gui.endCallback();
    gui.endPass();
    gui.endFrame();
  }
  benchmark::DoNotOptimize(gui.lastFrame().size());
  state.counters["draws"] = static_cast<double>(gui.lastFrame().size());
}
BENCHMARK(BM_GuiRepaintPass)->Unit(benchmark::kMicrosecond);

// A whole idle frame: the Layout pass and the Repaint pass.
void BM_GuiIdleFrame(benchmark::State& state) {
  GuiSystem gui;
  gui.makeCurrent();
  Screen screen;
  Component* owner = GameObject::create("bench")->addComponent<Behaviour>();
  int depth = 0;
  const std::vector<InputEvent> noEvents;
  const std::vector<Touch> noTouches;
  for (auto _ : state) {
    const int passes = gui.beginFrame(noEvents, noTouches);
    for (int p = 0; p < passes; ++p) {
      gui.beginPass(p);
      gui.beginCallback(*owner, depth);
      screen.onGUI();
      gui.endCallback();
      gui.endPass();
    }
    gui.endFrame();
  }
}
BENCHMARK(BM_GuiIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
