// 22 figures (both sides' eleven) running a clip in view: drawn as skinned
// bodies, and drawn the way the figures were before, as jointed figures (one
// shared rigid part on each of the eleven joints, instanced across figures).
// Both ride the same rig and clip in the same run; only the drawing differs.
// Prepared: the clip player and the window renderer's CPU work up to its GL
// calls (palettes, bounds, culling, grouping, each draw's uniforms, the
// shadow vertices), with no window. In a window (run under xvfb-run): the
// CPU part of a whole frame, the GL driver's work inside the draw calls
// included. Each run counts the heap allocations of a frame and ends with
// what the skinned figures add to a frame over the jointed ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "tests/platform/render/counting_new.h"

namespace {

using namespace eng;
using figure_rig::kJointCount;

constexpr int kFigures = 22;

// The benchmarks' argument: what stands in the view.
enum Figures { kNoFigures, kJointed, kSkinned };
const char* const kFigureNames[] = {"no figures", "jointed", "skinned"};

void buildTeams(int figures) {
  auto* cam = GameObject::create("Camera");
  cam->transform().setPosition({0, 14, -60});
  cam->transform().setEulerAngles({10, 0, 0});
  cam->addComponent<Camera>()->setFieldOfView(50);
  auto kit = Material::create("Kit", {0.2f, 0.3f, 0.8f, 1});
  // The jointed stand-in: a rounded part per joint, about the triangles of the old boxes and blobs.
  static const std::shared_ptr<Mesh> part = primitives::capsule(0.35f, 1.6f, 6, 2);
  for (int i = 0; i < (figures == kNoFigures ? 0 : kFigures); ++i) {
    const auto kind = i == 0 ? content::FigureKind::Batsman : i == 1 ? content::FigureKind::Keeper : content::FigureKind::Fielder;
    content::Figure f = content::buildFigure("Figure", kind, {kit, kit, kit});
    f.root->transform().setPosition({float(i % 11) * 6 - 30, 0, float(i / 11) * 12});
    content::addClips(*f.animation, {"Fielder_Run"});
    f.animation->play("Fielder_Run");
    f.animation->state("Fielder_Run")->setTime(0.05f * float(i));
    if (figures == kSkinned) continue;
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

// Frames made before the timed loop, so storage has grown to what the scene needs.
constexpr int kWarmFrames = 60;

struct AllocationCount {
  long start = test::heapAllocations();
  double perFrame(const benchmark::State& state) const {
    return double(test::heapAllocations() - start) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }
};

void report(benchmark::State& state, const RenderSystem& render, const AllocationCount& allocations) {
  state.counters["allocs/frame"] = allocations.perFrame(state);
  state.counters["draws"] = render.stats().drawCalls;
  state.counters["triangles"] = double(render.stats().triangles);
  state.SetLabel(kFigureNames[state.range(0)]);
}

void BM_TeamsPrepared(benchmark::State& state) {
  Setup setup;
  auto render = RenderSystem::createPrepareOnly();
  Engine::get().addSubsystem(render.get());
  buildTeams(int(state.range(0)));
  for (int i = 0; i < kWarmFrames; ++i) Engine::get().frame(1.0 / 60);
  const AllocationCount allocations;
  for (auto _ : state) Engine::get().frame(1.0 / 60);
  report(state, *render, allocations);
  Engine::get().removeSubsystem(render.get());
}
BENCHMARK(BM_TeamsPrepared)->ArgName("figures")->DenseRange(kNoFigures, kSkinned)->Unit(benchmark::kMicrosecond);

Window* sharedWindow() {
  static std::unique_ptr<Window> window = Window::open({});
  return window.get();
}

// The CPU part of a window frame (up to the swap), and the swap apart. Mesa's
// own allocations are mostly malloc, which the count does not see.
void BM_TeamsInWindow(benchmark::State& state) {
  Window* window = sharedWindow();
  auto render = window ? RenderSystem::createGl() : nullptr;
  if (!render) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  Setup setup;
  Engine::get().addSubsystem(render.get());
  buildTeams(int(state.range(0)));
  for (int i = 0; i < kWarmFrames; ++i) {
    Engine::get().frame(1.0 / 60);
    window->swap();
  }
  const AllocationCount allocations;
  for (auto _ : state) {
    Engine::get().frame(1.0 / 60);
    state.PauseTiming();
    window->swap();
    state.ResumeTiming();
  }
  report(state, *render, allocations);
  Engine::get().removeSubsystem(render.get());
}
BENCHMARK(BM_TeamsInWindow)->ArgName("figures")->DenseRange(kNoFigures, kSkinned)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console table, then for each benchmark what the skinned figures add to
// a frame, over the jointed ones and over none: medians when there are
// repetitions. The window frame is wall time (the software rasteriser works
// on threads of its own).
class DifferenceReporter : public benchmark::ConsoleReporter {
 public:
  DifferenceReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")) continue;
      const bool window = r.run_name.function_name == "BM_TeamsInWindow";
      const double ms = (window ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) * 1e3 /
                        benchmark::GetTimeUnitMultiplier(r.time_unit);
      Time& t = times_[r.run_name.function_name][r.run_name.args];
      const bool median = r.run_type == Run::RT_Aggregate;
      if (median || !t.median) t = {ms, median};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto& out = GetOutputStream();
    out << std::fixed << std::setprecision(3);
    for (const auto& [name, byFigures] : times_) {
      auto find = [&](int figures) {
        auto it = byFigures.find("figures:" + std::to_string(figures));
        return it == byFigures.end() ? nullptr : &it->second;
      };
      const Time* skinned = find(kSkinned);
      if (!skinned) continue;
      for (int other : {kJointed, kNoFigures}) {
        const Time* t = find(other);
        if (!t) continue;
        out << name << ": skinned - " << kFigureNames[other] << " = " << skinned->ms - t->ms << " ms a frame ("
            << skinned->ms << " against " << t->ms << (skinned->median ? ", medians" : "") << ")\n";
      }
    }
  }

 private:
  struct Time {
    double ms = 0;
    bool median = false;
  };
  std::map<std::string, std::map<std::string, Time>> times_;  // by benchmark, then argument
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  DifferenceReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
