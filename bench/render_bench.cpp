// Drawing N figures of five parts each (legs, torso, head, two arms), all in
// view, with the renderer's culling, instancing and static batches on and off
// in the same run. The window benchmarks need a display (run under xvfb-run;
// software GL there); the headless one measures the renderer's own CPU work.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"

namespace {

using namespace eng;

// A crowd: every figure shares the five meshes and three materials. The head
// is the test scene's sphere (768 triangles) or a crowd's coarse one (96).
void buildCrowd(int figures, bool coarseHead) {
  auto* cam = GameObject::create("Camera");
  cam->transform().setPosition({0, 12, -40});
  cam->transform().setEulerAngles({15, 0, 0});
  cam->addComponent<Camera>()->setFieldOfView(60);
  auto legs = primitives::box({0.6f, 1.0f, 0.35f});
  auto torso = primitives::box({0.8f, 0.9f, 0.4f});
  auto head = coarseHead ? primitives::sphere(0.25f, 8, 6) : primitives::sphere(0.25f);
  auto arm = primitives::box({0.22f, 0.8f, 0.22f});
  auto shirt = Material::create("Shirt", {0.15f, 0.3f, 0.9f, 1});
  auto skin = Material::create("Skin", {0.85f, 0.65f, 0.5f, 1});
  auto trousers = Material::create("Trousers", {0.95f, 0.95f, 0.95f, 1});
  auto part = [](GameObject* parent, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat, Vec3 at) {
    auto* go = GameObject::create("Part");
    go->transform().setParent(&parent->transform(), false);
    go->transform().setLocalPosition(at);
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(mesh);
    r->setSharedMaterial(mat);
  };
  const int perRow = figures <= 100 ? 10 : 40;
  for (int i = 0; i < figures; ++i) {
    auto* f = GameObject::create("Figure");
    f->transform().setPosition({float(i % perRow) * 1.2f - float(perRow) * 0.6f, 0, float(i / perRow) * 1.5f});
    part(f, legs, trousers, {0, 0.5f, 0});
    part(f, torso, shirt, {0, 1.45f, 0});
    part(f, head, skin, {0, 2.15f, 0});
    part(f, arm, shirt, {-0.55f, 1.45f, 0});
    part(f, arm, shirt, {0.55f, 1.45f, 0});
  }
}

void report(benchmark::State& state, const RenderSystem& render) {
  state.counters["draws"] = render.stats().drawCalls;
  state.counters["triangles"] = double(render.stats().triangles);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// One window for every window benchmark of the run (opening one per case
// sometimes fails under Xvfb).
Window* sharedWindow() {
  static std::unique_ptr<Window> window = Window::open({});
  return window.get();
}

// Frames in a window: the scene drawn and the frame presented.
void BM_FiguresInWindow(benchmark::State& state) {
  Window* window = sharedWindow();
  auto render = window ? RenderSystem::createGl() : nullptr;
  if (!render) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  auto& engine = Engine::get();
  engine.resetForTests();
  engine.addSubsystem(render.get());
  render->setDrawOptimizations(state.range(1) != 0);
  buildCrowd(int(state.range(0)), state.range(2) != 0);
  engine.frame(1.0 / 60);
  window->swap();
  for (auto _ : state) {
    engine.frame(1.0 / 60);
    window->swap();
  }
  report(state, *render);
  engine.removeSubsystem(render.get());
  engine.resetForTests();
}
BENCHMARK(BM_FiguresInWindow)
    ->ArgNames({"figures", "optimized", "coarse"})
    ->ArgsProduct({{0, 25, 100, 400, 1600}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The renderer's CPU work for the same scene, headless (no records kept).
void BM_FiguresHeadless(benchmark::State& state) {
  auto& engine = Engine::get();
  engine.resetForTests();
  auto render = RenderSystem::createNull();
  render->setRecordDraws(false);
  render->setDrawOptimizations(state.range(1) != 0);
  engine.addSubsystem(render.get());
  buildCrowd(int(state.range(0)), false);
  engine.frame(1.0 / 60);
  for (auto _ : state) engine.frame(1.0 / 60);
  report(state, *render);
  engine.removeSubsystem(render.get());
  engine.resetForTests();
}
BENCHMARK(BM_FiguresHeadless)
    ->ArgNames({"figures", "optimized"})
    ->ArgsProduct({{1600}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
