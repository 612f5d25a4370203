// An idle headless frame: the frame loop, input, the GUI passes (recorded) and a
// few behaviours, as a headless game run pays each frame.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input_system.h"

namespace {
struct Idle : eng::Behaviour {
  int n = 0;
  void update() override { ++n; }
};
struct Screen : eng::Behaviour {
  void onGUI() override {
    for (int i = 0; i < 10; ++i) eng::Gui::label({10.0f, 10.0f + 20 * i, 200, 20}, "label");
    eng::Gui::button({300, 300, 120, 40}, "OK");
  }
};
}  // namespace

static void BM_IdleHeadlessFrame(benchmark::State& state) {
  auto& engine = eng::Engine::get();
  engine.resetForTests();
  eng::InputSystem input;
  eng::GuiSystem gui;
  engine.addSubsystem(&input);
  engine.setGuiDriver(&gui);
  for (int i = 0; i < 50; ++i) eng::GameObject::create("idle")->addComponent<Idle>();
  eng::GameObject::create("screen")->addComponent<Screen>();
  engine.frame(1.0 / 60);
  for (auto _ : state) engine.frame(1.0 / 60);
  engine.removeSubsystem(&input);
  engine.setGuiDriver(nullptr);
  engine.resetForTests();
}
BENCHMARK(BM_IdleHeadlessFrame);
