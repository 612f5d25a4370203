// How a step's callbacks are sent: exits before enters, a throwing callback,
// and what may not be done from inside a callback.
#include <stdexcept>

#include "physics_test_util.h"
#include "platform/core/check.h"
#include "platform/core/log.h"

namespace eng::test {
namespace {

// A body moved in one step from one zone (or solid) into the next leaves the
// first before it enters the second, for triggers and for contacts alike.
TEST_F(PhysicsTest, ABodyMovedFromOneZoneIntoTheNextExitsBeforeItEnters) {
  struct Case {
    const char* what;
    bool trigger;
    Vec3 secondAt, from, to;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"trigger zones side by side", true, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {"TE:A", "TX:A", "TE:B"}},
      // Resting on A's top, lifted to just under B's bottom (0.2 above A).
      {"solid boxes one above the other", false, {0, 3.2f, 0}, {0, 1.49f, 0}, {0, 1.69f, 0},
       {"CE:A", "CX:A", "CE:B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::get().resetForTests();
    box("A", {0, 0, 0}, {2, 2, 2}, c.trigger);
    box("B", c.secondAt, {2, 2, 2}, c.trigger);
    GameObject* b = ball("Mover", c.from, 0.5f, false);
    b->getComponent<Rigidbody>()->setIsKinematic(c.trigger);
    auto* rec = b->addComponent<Recorder>();
    step();
    b->transform().setPosition(c.to);
    step();
    EXPECT_EQ(rec->log, c.want);
  }
}

struct Thrower : Behaviour {
  static inline int calls = 0;
  void onTriggerEnter(Collider&) override {
    ++calls;
    throw std::runtime_error("callback fault");
  }
};

// A throw from a callback is logged with its step and never leaves the world
// stuck in dispatch: later steps still send their callbacks.
TEST_F(PhysicsTest, ACallbackThatThrowsIsLoggedAndLaterStepsStillDispatch) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  b->getComponent<Rigidbody>()->setIsKinematic(true);
  b->addComponent<Thrower>();
  auto* rec = zone->addComponent<Recorder>();
  Thrower::calls = 0;
  LogCapture cap;
  if (kChecksOn) {
    EXPECT_THROW(world.onFixedStep(Time::kFixedDeltaTime), std::runtime_error);
  } else {
    world.onFixedStep(Time::kFixedDeltaTime);
  }
  EXPECT_TRUE(cap.contains("failed in a callback: callback fault"));
  EXPECT_EQ(Thrower::calls, 1);
  b->transform().setPosition({10, 0, 0});
  world.onFixedStep(Time::kFixedDeltaTime);
  // The zone, made first, was told before the ball's callback threw.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Ball", "TX:Ball"})) << "the pair entered in the failed step exits";
  EXPECT_EQ(Thrower::calls, 1);
}

struct ColliderMaker : Behaviour {
  void onTriggerEnter(Collider&) override { GameObject::create("Late")->addComponent<SphereCollider>(); }
};

TEST_F(PhysicsTest, AColliderAddedDuringDispatchAsserts) {
  if (!kChecksOn) GTEST_SKIP() << "built without ENG_CHECKS";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  b->addComponent<ColliderMaker>();
  EXPECT_DEATH(step(), "a collider added during physics dispatch");
}

TEST_F(PhysicsTest, ALayerOutsideTheMaskAsserts) {
  if (!kChecksOn) GTEST_SKIP() << "built without ENG_CHECKS";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GameObject* o = GameObject::create("Layered");
  o->setLayer(31);
  EXPECT_EQ(o->layer(), 31);
  EXPECT_DEATH(o->setLayer(32), "a layer outside 0-31");
  EXPECT_DEATH(o->setLayer(-1), "a layer outside 0-31");
  EXPECT_DEATH(Physics::ignoreLayerCollision(3, 32), "a layer outside 0-31");
}

}  // namespace
}  // namespace eng::test
