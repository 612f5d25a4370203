// Physics steps, the layer next to raw Bullet set up the same way in the same
// binary: 200 spheres resting on a plane (most of them asleep, as Bullet is
// normally used), 200 spheres bouncing without rest, and a busy field of 30
// bodies and 60 trigger zones, some moved by their transform every step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr int kSpheres = 200;
constexpr float kRadius = 0.25f;
constexpr int kWarmUpSteps = 400;  // 8 s: the resting pile is asleep by then

eng::Vec3 spherePlace(int i, bool bouncing) {
  const float x = float(i % 20) * 0.6f - 6, z = float(i / 20) * 0.6f - 3;
  return {x, bouncing ? 1.0f + 0.37f * float(i % 7) : kRadius + 0.001f, z};
}

// Raw Bullet with the world the layer makes: default configuration, dynamic
// AABB tree, sequential impulse solver, one fixed step per call.
struct RawBullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape planeShape{btVector3(0, 1, 0), 0};
  btSphereShape sphereShape{kRadius};
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit RawBullet(bool bouncing) {
    world.setGravity({0, -9.81f, 0});
    const float bounce = bouncing ? 1.0f : 0.0f;
    // Bullet multiplies the two sides' friction, the layer averages them (0.6
    // and 0.6 give 0.6): the same contacts need sqrt(0.6) on each side here.
    const float friction = std::sqrt(0.6f);
    btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &planeShape);
    bodies.push_back(std::make_unique<btRigidBody>(groundInfo));
    bodies.back()->setRestitution(bounce);
    bodies.back()->setFriction(friction);
    world.addRigidBody(bodies.back().get());
    btVector3 inertia;
    sphereShape.calculateLocalInertia(1, inertia);
    for (int i = 0; i < kSpheres; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sphereShape, inertia);
      const eng::Vec3 p = spherePlace(i, bouncing);
      info.m_startWorldTransform.setIdentity();
      info.m_startWorldTransform.setOrigin({p.x, p.y, p.z});
      auto body = std::make_unique<btRigidBody>(info);
      body->setRestitution(bounce);
      body->setFriction(friction);
      body->setCcdMotionThreshold(kRadius * 0.5f);
      body->setCcdSweptSphereRadius(kRadius * 0.9f);
      body->setSleepingThresholds(eng::PhysicsWorld::kSleepLinearSpeed, eng::PhysicsWorld::kSleepAngularSpeed);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  ~RawBullet() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  void step() { world.stepSimulation(eng::Time::kFixedDeltaTime, 0, eng::Time::kFixedDeltaTime); }
};

void rawBullet(benchmark::State& state, bool bouncing) {
  RawBullet raw(bouncing);
  for (int i = 0; i < kWarmUpSteps; ++i) raw.step();
  for (auto _ : state) raw.step();
  int awake = 0;
  for (auto& b : raw.bodies) awake += b->isActive() && !b->isStaticObject();
  state.counters["awake"] = awake;
}

// The same scene through the layer: a plane collider and sphere bodies.
void layer(benchmark::State& state, bool bouncing) {
  auto& engine = eng::Engine::get();
  engine.resetForTests();
  eng::Physics::resetForTests();
  eng::PhysicsWorld world;
  const float bounce = bouncing ? 1.0f : 0.0f;
  auto* ground = eng::GameObject::create("Ground");
  ground->addComponent<eng::PlaneCollider>()->setBounciness(bounce);
  for (int i = 0; i < kSpheres; ++i) {
    auto* b = eng::GameObject::create("Ball");
    b->transform().setPosition(spherePlace(i, bouncing));
    auto* c = b->addComponent<eng::SphereCollider>();
    c->setRadius(kRadius);
    c->setBounciness(bounce);
    b->addComponent<eng::Rigidbody>()->setAngularDrag(0);
  }
  // The layer's own step, without the frame loop around it.
  for (int i = 0; i < kWarmUpSteps; ++i) world.onFixedStep(eng::Time::kFixedDeltaTime);
  for (auto _ : state) world.onFixedStep(eng::Time::kFixedDeltaTime);
  state.counters["awake"] = world.awakeBodyCount();
  engine.resetForTests();
}

void BM_RestingSpheres_RawBullet(benchmark::State& s) { rawBullet(s, false); }
void BM_RestingSpheres_Layer(benchmark::State& s) { layer(s, false); }
void BM_BouncingSpheres_RawBullet(benchmark::State& s) { rawBullet(s, true); }
void BM_BouncingSpheres_Layer(benchmark::State& s) { layer(s, true); }
BENCHMARK(BM_RestingSpheres_RawBullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingSpheres_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BouncingSpheres_RawBullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BouncingSpheres_Layer)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep30Bodies60Triggers(benchmark::State& state) {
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
BENCHMARK(BM_PhysicsStep30Bodies60Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
