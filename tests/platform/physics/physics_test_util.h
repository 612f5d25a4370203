/*
 * Builds small physics scenes and runs them through the engine's own frame loop. Each test gets
 * its own PhysicsWorld, registered with the shared Engine after a reset. Tests create objects with
 * box and ball, advance them with step, and compare poses or the ordered log of a Recorder added
 * to an object.
 */
#pragma once
// Shared fixture for the physics tests: a fresh world per test, stepped one
// fixed step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace eng::test {

// Writes every physics callback as "CE:<other>", "CX:", "TE:", "TX:".
struct Recorder : Behaviour {
  std::vector<std::string> log;
  std::vector<Collision> enters;
  void onCollisionEnter(const Collision& c) override {
    log.push_back("CE:" + c.name);
    enters.push_back(c);
  }
  void onCollisionExit(const Collision& c) override { log.push_back("CX:" + c.name); }
  void onTriggerEnter(Collider& o) override { log.push_back("TE:" + o.gameObject().name()); }
  void onTriggerExit(Collider& o) override { log.push_back("TX:" + o.gameObject().name()); }
  // Whole entries must match, prefix included, so "TE:Zone" does not count "TX:Zone".
  int count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::get().resetForTests();
    Physics::resetForTests();
    Engine::get().addSubsystem(&world);
  }
  // Runs while world still exists, since gtest destroys the fixture only after TearDown.
  void TearDown() override { Engine::get().resetForTests(); }

  // One frame of exactly one fixed step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::get().frame(Time::kFixedDeltaTime);
  }

  // pos is the centre: y -0.5 with height 1 puts the top at 0. No Rigidbody is added, so a test
  // whose box must slide or fall adds one itself.
  GameObject* box(const std::string& name, Vec3 pos, Vec3 size, bool trigger = false) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(pos);
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return o;
  }
  GameObject* ball(const std::string& name, Vec3 pos, float radius = 0.5f, bool gravity = true) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(pos);
    o->addComponent<SphereCollider>()->setRadius(radius);
    o->addComponent<Rigidbody>()->setUseGravity(gravity);
    return o;
  }

  PhysicsWorld world;
};

}  // namespace eng::test
