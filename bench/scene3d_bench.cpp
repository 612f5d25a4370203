// A headless frame of the 3D test scene: physics, animation, the null renderer.
#include <benchmark/benchmark.h>

#include "content/test_scene_3d.h"
#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"

static void BM_Scene3DHeadlessFrame(benchmark::State& state) {
  auto& e = eng::Engine::get();
  e.resetForTests();
  eng::PhysicsWorld physics;
  eng::AnimationSystem animation;
  auto render = eng::RenderSystem::createNull();
  e.addSubsystem(&physics);
  e.addSubsystem(&animation);
  e.addSubsystem(render.get());
  registerTestScene3D();
  eng::SceneManager::loadScene(kTestScene3D);
  e.runFor(1.0);  // let the ball settle into its bounces
  for (auto _ : state) e.frame(1.0 / 60);
  e.removeSubsystem(&physics);
  e.removeSubsystem(&animation);
  e.removeSubsystem(render.get());
  e.resetForTests();
}
BENCHMARK(BM_Scene3DHeadlessFrame);
