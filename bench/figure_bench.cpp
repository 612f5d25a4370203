// 22 figures (both sides' eleven) running a clip in view: drawn as skinned
// bodies, and drawn the way the figures were before, as jointed figures (one
// shared rigid part on each of the eleven joints, instanced across figures).
// Both ride the same rig and clip in the same run; only the drawing differs.
// Headless: the clip player and the renderer's CPU work (palettes, bounds,
// culling, grouping). In a window (run under xvfb-run): a whole frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/figure_builder.h"
#include "content/figure_rig.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

namespace {

using namespace eng;
using figure_rig::kJointCount;

constexpr int kFigures = 22;

void buildTeams(bool skinned) {
  auto* cam = GameObject::create("Camera");
  cam->transform().setPosition({0, 14, -60});
  cam->transform().setEulerAngles({10, 0, 0});
  cam->addComponent<Camera>()->setFieldOfView(50);
  auto kit = Material::create("Kit", {0.2f, 0.3f, 0.8f, 1});
  // The jointed stand-in: a rounded part per joint, about the triangles of the old boxes and blobs.
  static const std::shared_ptr<Mesh> part = primitives::capsule(0.35f, 1.6f, 6, 2);
  for (int i = 0; i < kFigures; ++i) {
    const auto kind = i == 0 ? content::FigureKind::Batsman : i == 1 ? content::FigureKind::Keeper : content::FigureKind::Fielder;
    content::Figure f = content::buildFigure("Figure", kind, {kit, kit, kit});
    f.root->transform().setPosition({float(i % 11) * 6 - 30, 0, float(i / 11) * 12});
    content::addClips(*f.animation, {"Fielder_Run"});
    f.animation->play("Fielder_Run");
    f.animation->state("Fielder_Run")->setTime(0.05f * float(i));
    if (skinned) continue;
    f.body->setEnabled(false);
    for (auto* joint : f.joints) {
      auto* r = joint->addComponent<MeshRenderer>();
      r->setMesh(part);
      r->setSharedMaterial(kit);
    }
  }
}

struct Setup {
  AnimationSystem animation;
  Setup() {
    Engine::get().resetForTests();
    Resources::resetForTests();
    Resources::setAssetRoot(ENG_ASSET_DIR);
    registerAnimationClipLoader();
    Engine::get().addSubsystem(&animation);
  }
  ~Setup() {
    Engine::get().removeSubsystem(&animation);
    Engine::get().resetForTests();
    Resources::resetForTests();
  }
};

void report(benchmark::State& state, const RenderSystem& render) {
  state.counters["draws"] = render.stats().drawCalls;
  state.counters["triangles"] = double(render.stats().triangles);
}

void BM_TeamsHeadless(benchmark::State& state) {
  Setup setup;
  auto render = RenderSystem::createNull();
  render->setRecordDraws(false);
  Engine::get().addSubsystem(render.get());
  buildTeams(state.range(0) != 0);
  Engine::get().frame(1.0 / 60);
  for (auto _ : state) Engine::get().frame(1.0 / 60);
  report(state, *render);
  state.SetLabel(state.range(0) ? "skinned" : "jointed");
  Engine::get().removeSubsystem(render.get());
}
BENCHMARK(BM_TeamsHeadless)->ArgName("skinned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

Window* sharedWindow() {
  static std::unique_ptr<Window> window = Window::open({});
  return window.get();
}

// The CPU part of a window frame (up to the swap), and the swap apart.
void BM_TeamsInWindow(benchmark::State& state) {
  Window* window = sharedWindow();
  auto render = window ? RenderSystem::createGl() : nullptr;
  if (!render) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  Setup setup;
  Engine::get().addSubsystem(render.get());
  buildTeams(state.range(0) != 0);
  Engine::get().frame(1.0 / 60);
  window->swap();
  for (auto _ : state) {
    Engine::get().frame(1.0 / 60);
    state.PauseTiming();
    window->swap();
    state.ResumeTiming();
  }
  report(state, *render);
  state.SetLabel(state.range(0) ? "skinned" : "jointed");
  Engine::get().removeSubsystem(render.get());
}
BENCHMARK(BM_TeamsInWindow)->ArgName("skinned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
