// The match view from the bowler's-end broadcast camera, headless: a whole
// match scene with its thirteen figures on a ground with a full crowd. Reports
// what one frame asks of the GPU (draw calls and triangles, counted by the
// renderer) next to the frame's time; the phone budget is 150 draws and 100k
// triangles. Also times building a ground scene.
#include <benchmark/benchmark.h>

#include <string>

#include "content/game_scenes.h"
#include "content/ground_looks.h"
#include "content/match_scene.h"
#include "field/camera_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"

namespace {

struct Headless {
  eng::PhysicsWorld physics;
  eng::AnimationSystem animation;
  std::unique_ptr<eng::RenderSystem> render = eng::RenderSystem::createNull();
  Headless() {
    eng::log::setQuiet(true);
    auto& e = eng::Engine::get();
    e.resetForTests();
    eng::Resources::resetForTests();
    eng::Resources::setAssetRoot(ENG_ASSET_DIR);
    eng::registerAnimationClipLoader();
    eng::Screen::setSize(960, 640);
    e.addSubsystem(&physics);
    e.addSubsystem(&animation);
    e.addSubsystem(render.get());
    content::registerGameScenes();
  }
  ~Headless() {
    auto& e = eng::Engine::get();
    e.removeSubsystem(&physics);
    e.removeSubsystem(&animation);
    e.removeSubsystem(render.get());
    e.resetForTests();
    eng::Resources::resetForTests();
  }
};

// Only the main camera, held at the broadcast view behind the bowler's arm.
void broadcastView() {
  for (eng::Camera* c : eng::findObjectsOfType<eng::Camera>()) c->setEnabled(c->gameObject().compareTag("MainCamera"));
  if (auto* cm = eng::findObjectOfType<CameraManager>()) cm->setEnabled(false);
  if (eng::Camera* main = eng::Camera::main()) {
    main->transform().setPosition({0, 26, -135});
    main->transform().setEulerAngles({7.6f, 0, 0});
  }
}

}  // namespace

static void BM_MatchViewFromBowlersEnd(benchmark::State& state) {
  Headless h;
  auto& e = eng::Engine::get();
  eng::SceneManager::loadScene(content::kInGameScene);
  e.frame(1.0 / 60);
  e.frame(1.0 / 60);
  if (!eng::GameObject::findWithTag("Stadium")) {
    eng::SceneManager::loadSceneAsync(std::string(ground_looks::kLooks[state.range(0)].name), true);
    for (int i = 0; i < 3; ++i) e.frame(1.0 / 60);
  }
  broadcastView();
  e.frame(1.0 / 60);
  for (auto _ : state) {
    broadcastView();
    e.frame(1.0 / 60);
  }
  const eng::RenderStats& s = h.render->stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["triangles"] = static_cast<double>(s.triangles);
  state.counters["meshes_drawn"] = s.meshesDrawn;
  state.counters["instanced_draws"] = s.instancedDraws;
  state.SetLabel(std::string(ground_looks::kLooks[state.range(0)].name));
}
BENCHMARK(BM_MatchViewFromBowlersEnd)->DenseRange(0, static_cast<int>(ground_looks::kLookCount) - 1)->Unit(benchmark::kMillisecond);

static void BM_GroundSceneBuild(benchmark::State& state) {
  Headless h;
  auto& e = eng::Engine::get();
  for (auto _ : state) {
    eng::SceneManager::loadScene(std::string(ground_looks::kLooks[state.range(0)].name));
    e.frame(1.0 / 60);
    e.frame(1.0 / 60);
  }
  state.SetLabel(std::string(ground_looks::kLooks[state.range(0)].name));
}
BENCHMARK(BM_GroundSceneBuild)->DenseRange(0, static_cast<int>(ground_looks::kLookCount) - 1)->Unit(benchmark::kMillisecond);
