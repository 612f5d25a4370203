// GUI cost. A menu screen of 100 image buttons and 50 labels on the recording
// back-end; and a match screen of 12 buttons, 20 labels and a 50-row scroll
// view, idle and with a drag, through the window's vertex building (every
// glyph a quad in one vertex buffer, as handed to OpenGL; no GL calls), next
// to Dear ImGui drawing the same screen in the same binary (when
// libimgui-dev is installed).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/gui_vertices.h"
#include "platform/resources/texture.h"

#ifdef ENG_BENCH_IMGUI
#include <imgui.h>
#endif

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

// Runs every pass of one frame over `draw`.
template <class Draw>
void guiFrame(GuiSystem& gui, Component& owner, const std::vector<InputEvent>& events,
              const std::vector<Touch>& touches, const Draw& draw) {
  int depth = 0;
  const int passes = gui.beginFrame(events, touches);
  for (int p = 0; p < passes; ++p) {
    gui.beginPass(p);
    gui.beginCallback(owner, depth);
    draw();
    gui.endCallback();
    gui.endPass();
  }
  gui.endFrame();
}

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
  const std::vector<InputEvent> noEvents;
  const std::vector<Touch> noTouches;
  for (auto _ : state) guiFrame(gui, *owner, noEvents, noTouches, [&] { screen.onGUI(); });
}
BENCHMARK(BM_GuiIdleFrame)->Unit(benchmark::kMicrosecond);

// ---- The match screen, ours and Dear ImGui's ----

constexpr int kButtons = 12, kLabels = 20, kRows = 50;
constexpr float kRowHeight = 30;
const Rect kScrollView{560, 120, 360, 400};

struct MatchScreen {
  std::vector<std::string> buttons, labels, rows;
  Vec2 scroll;
  MatchScreen() {
    for (int i = 0; i < kButtons; ++i) buttons.push_back("Button " + std::to_string(i + 1));
    for (int i = 0; i < kLabels; ++i) labels.push_back("Batsman " + std::to_string(i + 1) + ": " + std::to_string(i * 7) + " runs");
    for (int i = 0; i < kRows; ++i) rows.push_back("Over " + std::to_string(i + 1) + "   1 . 4 . 6 W");
  }
  void onGUI() {
    for (int i = 0; i < kButtons; ++i)
      Gui::button({20.0f + float(i % 4) * 130, 20.0f + float(i / 4) * 50, 120, 40}, buttons[size_t(i)]);
    for (int i = 0; i < kLabels; ++i) Gui::label({20.0f + float(i % 2) * 260, 200.0f + float(i / 2) * 30, 250, 28}, labels[size_t(i)]);
    scroll = Gui::beginScrollView(kScrollView, scroll, {0, 0, 340, kRows * kRowHeight});
    for (int i = 0; i < kRows; ++i) Gui::label({0, float(i) * kRowHeight, 340, kRowHeight}, rows[size_t(i)]);
    Gui::endScrollView();
  }
};

// Touches as the input layer reports a finger dragging on the scroll view
// (y from the bottom of a 640 pixel screen).
std::vector<Touch> dragTouch(float x, float y) {
  Touch t;
  t.phase = TouchPhase::Moved;
  t.position = {x, 640 - y};
  t.deltaPosition = {0, 2};
  return {t};
}

void ourMatchScreen(benchmark::State& state, bool drag) {
  GuiSystem gui;
  gui.makeCurrent();
  GuiVertexBuilder vertices;  // the window renderer's CPU part
  gui.setRenderer(&vertices);
  MatchScreen screen;
  Component* owner = GameObject::create("bench")->addComponent<Behaviour>();
  const std::vector<InputEvent> noEvents;
  const std::vector<Touch> noTouches;
  // Held on the scroll bar, so every drag moves the view.
  const Vec2 bar{kScrollView.xMax() - 4, kScrollView.y + 20};
  guiFrame(gui, *owner, {{InputEventType::PointerDown, bar}}, dragTouch(bar.x, bar.y), [&] { screen.onGUI(); });
  float y = bar.y;
  for (auto _ : state) {
    if (drag) {
      y = y > 400 ? bar.y : y + 2;
      const std::vector<InputEvent> events{{InputEventType::PointerDrag, {bar.x, y}}};
      guiFrame(gui, *owner, events, dragTouch(bar.x, y), [&] { screen.onGUI(); });
    } else {
      guiFrame(gui, *owner, noEvents, noTouches, [&] { screen.onGUI(); });
    }
  }
  state.counters["draws"] = static_cast<double>(gui.lastFrame().size());
  state.counters["passes"] = gui.passCount();
  state.counters["quads"] = static_cast<double>(vertices.quadCount());
  state.counters["batches"] = static_cast<double>(vertices.batches().size());
  gui.setRenderer(nullptr);
}

void BM_MatchScreen_Idle_Ours(benchmark::State& s) { ourMatchScreen(s, false); }
void BM_MatchScreen_Drag_Ours(benchmark::State& s) { ourMatchScreen(s, true); }
BENCHMARK(BM_MatchScreen_Idle_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchScreen_Drag_Ours)->Unit(benchmark::kMicrosecond);

#ifdef ENG_BENCH_IMGUI
// The same screen in Dear ImGui: one frame from NewFrame to Render (its draw
// lists built, nothing sent to a GPU), with the same font at 16 pixels.
void imguiMatchScreen(benchmark::State& state, bool drag) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {960, 640};
  io.IniFilename = nullptr;
  io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  MatchScreen screen;
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
  float y = kScrollView.y + 20;
  auto frame = [&] {
    io.DeltaTime = 1.0f / 60;
    if (drag) {
      y = y > 400 ? kScrollView.y + 20 : y + 2;
      io.MousePos = {kScrollView.xMax() - 4, y};
      io.MouseDown[0] = true;
    }
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({960, 640});
    ImGui::Begin("Match", nullptr, flags);
    for (int i = 0; i < kButtons; ++i) {
      ImGui::SetCursorPos({20.0f + float(i % 4) * 130, 20.0f + float(i / 4) * 50});
      ImGui::Button(screen.buttons[size_t(i)].c_str(), {120, 40});
    }
    for (int i = 0; i < kLabels; ++i) {
      ImGui::SetCursorPos({20.0f + float(i % 2) * 260, 200.0f + float(i / 2) * 30});
      ImGui::TextUnformatted(screen.labels[size_t(i)].c_str());
    }
    ImGui::SetCursorPos({kScrollView.x, kScrollView.y});
    ImGui::BeginChild("Overs", {kScrollView.width, kScrollView.height}, true);
    for (int i = 0; i < kRows; ++i) {
      ImGui::SetCursorPosY(float(i) * kRowHeight);
      ImGui::TextUnformatted(screen.rows[size_t(i)].c_str());
    }
    ImGui::EndChild();
    ImGui::End();
    ImGui::Render();
  };
  frame();
  for (auto _ : state) frame();
  // The same counters as ours (the CSV report wants every counter in every run).
  const ImDrawData* data = ImGui::GetDrawData();
  int cmds = 0;
  for (int i = 0; i < data->CmdListsCount; ++i) cmds += data->CmdLists[i]->CmdBuffer.Size;
  state.counters["quads"] = data->TotalVtxCount / 4.0;  // roughly
  state.counters["batches"] = cmds;
  state.counters["draws"] = cmds;
  state.counters["passes"] = 1;
  ImGui::DestroyContext();
}

void BM_MatchScreen_Idle_DearImGui(benchmark::State& s) { imguiMatchScreen(s, false); }
void BM_MatchScreen_Drag_DearImGui(benchmark::State& s) { imguiMatchScreen(s, true); }
BENCHMARK(BM_MatchScreen_Idle_DearImGui)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchScreen_Drag_DearImGui)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
