// One physics step of a busy field: 30 dynamic bodies on the ground and 60
// trigger zones, some of them moved by their transform every step.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

static void BM_PhysicsStep30Bodies60Triggers(benchmark::State& state) {
  auto& engine = eng::Engine::get();
  engine.resetForTests();
  eng::PhysicsWorld world;
  engine.addSubsystem(&world);
  auto* ground = eng::GameObject::create("Ground");
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<eng::BoxCollider>()->setSize({200, 1, 200});
  for (int i = 0; i < 30; ++i) {
    auto* b = eng::GameObject::create("Body");
    b->transform().setPosition({float(i % 6) * 3, 0.5f + float(i / 6), float(i / 6) * 3});
    b->addComponent<eng::SphereCollider>();
    b->addComponent<eng::Rigidbody>();
  }
  std::vector<eng::GameObject*> zones;
  for (int i = 0; i < 60; ++i) {
    auto* z = eng::GameObject::create("Zone");
    z->transform().setPosition({float(i % 10) * 2 - 5, 1, float(i / 10) * 2});
    auto* c = z->addComponent<eng::BoxCollider>();
    c->setSize({1, 2, 1});
    c->setIsTrigger(true);
    zones.push_back(z);
  }
  long n = 0;
  for (auto _ : state) {
    for (int i = 0; i < 60; i += 4)  // a quarter of the zones follow an animated figure
      zones[i]->transform().setPosition({float(i % 10) * 2 - 5 + 0.5f * float(n % 8), 1, float(i / 10) * 2});
    engine.frame(eng::Time::kFixedDeltaTime);
    ++n;
  }
  engine.resetForTests();
}
BENCHMARK(BM_PhysicsStep30Bodies60Triggers);
