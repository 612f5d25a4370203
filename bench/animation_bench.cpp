// Sampling 25 figures of 15 joints, each playing a looping clip that keys
// position and rotation of every joint.
#include <benchmark/benchmark.h>

#include "platform/animation/animation.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

// One iteration advances all 25 figures by one frame; each has 15 joints with 4 curves, so 25 * 15
// * 4 = 1500 curves are in play.
static void BM_Sample25Figures15Joints(benchmark::State& state) {
  auto& engine = eng::Engine::get();
  engine.resetForTests();
  auto clip = eng::AnimationClip::create("Run", 1, eng::WrapMode::Loop);
  for (int j = 0; j < 15; ++j) {
    const std::string path = "J" + std::to_string(j);
    // First and last keys are equal, so the loop has no jump where it wraps.
    clip->addCurve(path, eng::CurveProperty::PositionY, {{0, 0}, {0.5f, 1}, {1, 0}});
    for (auto p : {eng::CurveProperty::EulerX, eng::CurveProperty::EulerY, eng::CurveProperty::EulerZ})
      clip->addCurve(path, p, {{0, 0}, {0.5f, 40}, {1, 0}});
  }
  std::vector<eng::Animation*> figures;
  for (int f = 0; f < 25; ++f) {
    auto* root = eng::GameObject::create("Figure");
    // Child names must equal the curve paths "J0" to "J14", since the clip names its joints by
    // path.
    for (int j = 0; j < 15; ++j)
      eng::GameObject::create("J" + std::to_string(j))->transform().setParent(&root->transform());
    auto* a = root->addComponent<eng::Animation>();
    a->addClip(clip, "Run");
    a->play("Run");
    figures.push_back(a);
  }
  // Steps of 1/60 over keys ending at 1 wrap the clip about every 60 iterations, so the timing
  // covers the whole clip.
  for (auto _ : state)
    for (auto* a : figures) a->advance(1.0f / 60);
  engine.resetForTests();
}
BENCHMARK(BM_Sample25Figures15Joints);
