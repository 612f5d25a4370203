// The match view in a window: each ground's match scene from the bowler's-end
// broadcast camera with the match HUD (the pitch view before a delivery),
// drawn by the GL renderer into a real window. Times the CPU part of a frame:
// the frame loop (physics, actors, the match, the GUI passes) and the draw
// submission of the scene and the GUI, up to but not including the buffer
// swap. The budget for that part is 8 ms. The same frame with the null
// renderer (gl = 0) is the part that is ours alone. Skips without a display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/frame_services.h"
#include "content/game_scenes.h"
#include "content/ground_looks.h"
#include "content/match_scene.h"
#include "field/camera_manager.h"
#include "framework/game_states.h"
#include "framework/gui_manager.h"
#include "match/in_gamecontroller.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/device/application.h"
#include "platform/device/window.h"
#include "platform/gui/gl_gui_renderer.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "shell/game_manager.h"

namespace {

constexpr double kBudgetMs = 8.0;
constexpr double kFrame = 1.0 / 60;

// One window for the whole run (opening one per case sometimes fails under Xvfb).
eng::Window* sharedWindow() {
  static std::unique_ptr<eng::Window> window = [] {
    eng::log::setQuiet(true);
    return eng::Window::open({});
  }();
  return window.get();
}

// The frame loop's services of the game's runner, on a store in a fresh
// temporary folder, with null audio (the device's mixing is not on the frame
// loop's thread). Without GL, the null renderer (nothing recorded) and no GUI
// back-end: the same frame's work that is ours alone.
struct WindowRun {
  // Before the services below: they register their resource loaders.
  struct Fresh {
    Fresh() {
      eng::Engine::get().resetForTests();
      eng::Resources::resetForTests();
    }
  } fresh;
  app::FrameServices services;
  std::unique_ptr<eng::GlGuiRenderer> guiRenderer;
  std::string dir;

  explicit WindowRun(bool gl) {
    if (gl) {
      services.render = eng::RenderSystem::createGl();
      guiRenderer = std::make_unique<eng::GlGuiRenderer>();
    } else {
      services.render = eng::RenderSystem::createNull();
      services.render->setRecordDraws(false);
    }
    services.audio = eng::AudioSystem::createNull();
    auto& e = eng::Engine::get();
    eng::Resources::setAssetRoot(ENG_ASSET_DIR);
    eng::registerAnimationClipLoader();
    dir = (std::filesystem::temp_directory_path() / "window_frame_bench_XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    eng::Application::setPersistentDataPath(dir);
    eng::prefs().open(dir + "/prefs.sqlite");
    services.gui.setRenderer(guiRenderer.get());
    services.addTo(e);
    e.setGuiDriver(&services.gui);
    content::registerGameScenes();
  }
  ~WindowRun() {
    auto& e = eng::Engine::get();
    e.resetForTests();
    services.removeFrom(e);
    e.setGuiDriver(nullptr);
    eng::Resources::resetForTests();
    eng::prefs().close();
    std::filesystem::remove_all(dir);
  }
};

// The match scene on ground `look`, in the pitch view from the bowler's end
// with the HUD up, as the player sees it before tapping to play.
bool buildMatchView(size_t look) {
  auto& e = eng::Engine::get();
  eng::SceneManager::loadScene(content::kInGameScene);
  e.frame(kFrame);
  e.frame(kFrame);
  if (!eng::GameObject::findWithTag("Stadium")) {
    eng::SceneManager::loadSceneAsync(std::string(ground_looks::kLooks[look].name), true);
    for (int i = 0; i < 3; ++i) e.frame(kFrame);
  }
  // The shell's data without its boot, and its interface driver (the screen
  // handlers bound afresh: the last case's shell is gone).
  GameStates::resetForTests();
  auto* shell = eng::GameObject::create("ShellStandIn");
  shell->setActive(false);
  GameManager::_instance = shell->addComponent<GameManager>();
  GameManager::_instance->RegisterGameStates();
  eng::GameObject::create("GUIManager")->addComponent<GUIManager>();
  GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
  InGamecontroller* match = InGamecontroller::SharedInstance();
  if (!match || !CameraManager::SharedInstance()) return false;
  match->isPlayerBatting = true;
  match->isDisplayHud = true;
  match->showBattingtutorial = false;  // a player who has batted before
  match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  for (int i = 0; i < 10; ++i) e.frame(kFrame);
  return true;
}

}  // namespace

static void BM_MatchViewInWindow(benchmark::State& state) {
  eng::Window* window = sharedWindow();
  if (!window) {
    state.SkipWithError("no display (run under xvfb-run or Xvfb)");
    return;
  }
  WindowRun run(state.range(1) != 0);
  if (!run.services.render || !buildMatchView(static_cast<size_t>(state.range(0)))) {
    state.SkipWithError("no match scene");
    return;
  }
  auto& e = eng::Engine::get();
  const bool gl = state.range(1) != 0;
  if (gl) window->swap();
  using Clock = std::chrono::steady_clock;
  double frameMs = 0, swapMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    e.frame(kFrame);
    const auto t1 = Clock::now();
    if (gl) window->swap();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    frameMs += s * 1000;
    swapMs += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  const eng::RenderStats& st = run.services.render->stats();
  state.counters["of_budget"] = frameMs / n / kBudgetMs;
  if (gl) state.counters["swap_ms"] = swapMs / n;  // outside the timed part: the rasterising and the present
  state.counters["draw_calls"] = st.drawCalls;
  state.counters["triangles"] = static_cast<double>(st.triangles);
  state.counters["gui_draws"] = static_cast<double>(run.services.gui.lastFrame().size());
  state.SetLabel(std::string(ground_looks::kLooks[state.range(0)].name));
}
BENCHMARK(BM_MatchViewInWindow)
    ->ArgNames({"ground", "gl"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(ground_looks::kLookCount) - 1, 1), {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

