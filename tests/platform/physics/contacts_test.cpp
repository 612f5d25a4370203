// Contacts and triggers: what the actors rely on.
#include <algorithm>
#include <functional>

#include "physics_test_util.h"

namespace eng::test {
namespace {

// Translates its object by a fixed amount every fixed step until something is hit.
struct Flyer : Recorder {
  Vec3 perStep;
  bool stopped = false;
  void fixedUpdate() override {
    if (!stopped) transform().setPosition(transform().position() + perStep);
  }
  void onCollisionEnter(const Collision& c) override {
    Recorder::onCollisionEnter(c);
    stopped = true;
  }
};

TEST_F(PhysicsTest, BodyLandingReportsOneEnterPerPairAndExitWhenItLeaves) {
  GameObject* ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ground->setTag("Ground");
  auto* groundRec = ground->addComponent<Recorder>();
  // A box lands flat: Bullet reports four contact points for the pair.
  GameObject* crate = GameObject::create("Crate");
  crate->transform().setPosition({0, 1.5f, 0});
  crate->addComponent<BoxCollider>();
  auto* rb = crate->addComponent<Rigidbody>();
  auto* rec = crate->addComponent<Recorder>();

  step(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  ASSERT_EQ(rec->log, std::vector<std::string>{"CE:Ground"});
  EXPECT_EQ(groundRec->log, std::vector<std::string>{"CE:Crate"});
  const Collision& c = rec->enters[0];
  EXPECT_EQ(c.tag, "Ground");
  EXPECT_EQ(c.gameObject, ground);
  EXPECT_EQ(c.collider, ground->getComponent<Collider>());
  EXPECT_GE(c.contacts.size(), 2u);
  EXPECT_GT(c.normal().y, 0.9f);                       // towards the receiver
  EXPECT_LT(groundRec->enters[0].normal().y, -0.9f);  // and the other way for the ground
  EXPECT_LT(c.relativeVelocity.y, -1.0f);              // it was falling onto it

  rb->addForce({0, 8, 0}, ForceMode::VelocityChange);
  step(30);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"CE:Ground", "CX:Ground"}));
  EXPECT_EQ(groundRec->log, (std::vector<std::string>{"CE:Crate", "CX:Crate"}));
}

// A ball flown by setting its transform 2.4 units per step must not pass
// through a pitch half a unit thick.
TEST_F(PhysicsTest, BallMovedByTransformHitsThinPitch) {
  box("Pitch", {0, 0, 0}, {20, 0.5f, 40});
  GameObject* b = ball("Ball", {0, 3.7f, 0}, 0.1f, false);
  auto* flyer = b->addComponent<Flyer>();
  flyer->perStep = {0, -2.4f, 0.5f};

  step(2);  // 3.7 -> 1.3 (clear), then 1.3 -> -1.1 straight through the slab
  ASSERT_EQ(flyer->log, std::vector<std::string>{"CE:Pitch"});
  EXPECT_NEAR(b->transform().position().y, 0.35f, 0.05f);  // resting on top, not below
  EXPECT_GT(flyer->enters[0].normal().y, 0.9f);
  step(5);
  EXPECT_EQ(flyer->count("CE:Pitch"), 1);
}

TEST_F(PhysicsTest, TriggerOnAnimatedChildFiresAgainstRestingBall) {
  GameObject* b = ball("Ball", {0, 1, 0}, 0.2f, false);
  auto* ballRec = b->addComponent<Recorder>();
  GameObject* figure = GameObject::create("Batsman");
  GameObject* bat = box("Bat", {}, {0.2f, 1, 0.2f}, true);
  bat->transform().setParent(&figure->transform());
  auto* batRec = bat->addComponent<Recorder>();

  // Sweep the bat past the ball by its local position, as a clip would.
  for (int i = 0; i <= 30; ++i) {
    bat->transform().setLocalPosition({-3.0f + 0.2f * i, 1, 0});
    step();
  }
  EXPECT_EQ(ballRec->log, (std::vector<std::string>{"TE:Bat", "TX:Bat"}));
  EXPECT_EQ(batRec->log, (std::vector<std::string>{"TE:Ball", "TX:Ball"}));
  EXPECT_NEAR(b->transform().position().x, 0, 1e-4f);  // a trigger does not push
}

// Movers without physics-driven motion, walked through a trigger zone by
// setting their transform.
TEST_F(PhysicsTest, MoversMovedByTransformFireTriggersTheyEnter) {
  enum Kind { KinematicSolid, KinematicTrigger, Controller };
  for (Kind kind : {KinematicSolid, KinematicTrigger, Controller}) {
    SCOPED_TRACE(kind);
    Engine::get().resetForTests();
    GameObject* zone = box("Crease", {0, 0, 5}, {4, 2, 1}, true);
    auto* zoneRec = zone->addComponent<Recorder>();
    GameObject* mover = GameObject::create("Striker");
    if (kind == Controller) {
      mover->addComponent<CharacterController>();
    } else {
      mover->addComponent<CapsuleCollider>()->setIsTrigger(kind == KinematicTrigger);
      mover->addComponent<Rigidbody>()->setIsKinematic(true);
    }
    auto* rec = mover->addComponent<Recorder>();
    for (int i = 0; i <= 50; ++i) {
      mover->transform().setPosition({0, 0, 0.2f * i});
      step();
    }
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Crease", "TX:Crease"}));
    EXPECT_EQ(zoneRec->log, (std::vector<std::string>{"TE:Striker", "TX:Striker"}));
  }
}

// A mover standing still in a zone is left untested once nothing about the
// pair can change: whatever then changes, of either side, is seen at once.
// Each change leaves the mover's capsule (radius 0.5) just off a corner of
// the zone's box, where their bounds still overlap, so the pair stays one
// and only the test of their shapes can tell them apart.
TEST_F(PhysicsTest, AMoverStandingInAZoneSeesWhateverPartsThem) {
  enum Kind { KinematicSolid, Controller };
  struct Part {
    const char* what;
    std::function<void(GameObject& mover, GameObject& zone)> apply;
    bool turns;  // a controller stays upright whatever its rotation
  };
  // The zone's box spans x -2..2 and z 2..4; the capsule stands at x 1, z 3.
  const Part parts[] = {
      {"the mover steps off a corner", [](GameObject& m, GameObject&) { m.transform().setPosition({2.4f, 0, 3}); },
       false},
      {"the mover turns its capsule off a corner",
       [](GameObject& m, GameObject&) { m.transform().setRotation(Quat::euler(0, 90, 0)); }, true},
      {"the zone is moved", [](GameObject&, GameObject& z) { z.transform().setPosition({-1.4f, 0, 1.6f}); }, false},
      {"the zone's box is shifted",
       [](GameObject&, GameObject& z) { z.getComponent<BoxCollider>()->setCenter({-1.4f, 0, -1.4f}); }, false},
  };
  for (Kind kind : {KinematicSolid, Controller})
    for (const Part& part : parts) {
      if (part.turns && kind == Controller) continue;
      SCOPED_TRACE(std::string(part.what) + (kind == Controller ? ", controller" : ", kinematic"));
      Engine::get().resetForTests();
      GameObject* zone = box("Crease", {0, 0, 3}, {4, 2, 2}, true);
      GameObject* mover = GameObject::create("Striker");
      mover->transform().setPosition({1, 0, 1.6f});
      if (kind == Controller) {
        mover->addComponent<CharacterController>()->setCenter({0, 0, 1.4f});
      } else {
        mover->addComponent<CapsuleCollider>()->setCenter({0, 0, 1.4f});
        mover->addComponent<Rigidbody>()->setIsKinematic(true);
      }
      auto* rec = mover->addComponent<Recorder>();
      step(30);
      ASSERT_EQ(rec->log, (std::vector<std::string>{"TE:Crease"}));
      part.apply(*mover, *zone);
      step();
      EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Crease", "TX:Crease"}));
    }
}

// A controller standing on the ground for a while, then lifted off it.
TEST_F(PhysicsTest, AControllerLiftedOffTheGroundItStoodOnLeavesIt) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* fielder = GameObject::create("Fielder");
  fielder->transform().setPosition({0, 1, 0});
  fielder->addComponent<CharacterController>();  // height 2: the feet on the ground
  auto* rec = fielder->addComponent<Recorder>();
  step(30);
  ASSERT_EQ(rec->log, (std::vector<std::string>{"CE:Ground"}));
  fielder->transform().setPosition({0, 3, 0});
  step();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"CE:Ground", "CX:Ground"}));
  fielder->transform().setPosition({0, 1, 0});
  step(30);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"CE:Ground", "CX:Ground", "CE:Ground"}));
}

TEST_F(PhysicsTest, SettingTransformTeleportsBodyAndKeepsVelocity) {
  box("Wall", {50, 0, 0}, {1, 10, 10});
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  auto* rb = b->getComponent<Rigidbody>();
  rb->setVelocity({1, 0, 0});
  step(5);
  EXPECT_NEAR(b->transform().position().x, 0.1f, 1e-3f);
  b->transform().setPosition({0, 0, 20});  // nothing between
  step();
  EXPECT_NEAR(b->transform().position().z, 20, 1e-3f);
  EXPECT_NEAR(b->transform().position().x, 0.02f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, DisabledColliderTakesNoPart) {
  GameObject* ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ground->getComponent<Collider>()->setEnabled(false);
  GameObject* zone = box("Zone", {0, -3, 0}, {4, 1, 4}, true);
  zone->getComponent<Collider>()->setEnabled(false);
  GameObject* b = ball("Ball", {0, 1, 0});
  auto* rec = b->addComponent<Recorder>();
  step(60);
  EXPECT_TRUE(rec->log.empty());
  EXPECT_LT(b->transform().position().y, -4);  // fell through both
  EXPECT_EQ(world.objectCount(), 1);            // only the ball is in the world
}

// Switching a collider off while touching drops the pair without an exit;
// switching it on again while still touching enters again.
TEST_F(PhysicsTest, ReenabledColliderEntersAgain) {
  GameObject* zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  auto* rec = b->addComponent<Recorder>();
  step(2);
  zone->getComponent<Collider>()->setEnabled(false);
  step(2);
  zone->getComponent<Collider>()->setEnabled(true);
  step(2);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"TE:Zone", "TE:Zone"}));
}

// Destroys its own object on the first trigger it meets.
struct SelfDestroyer : Behaviour {
  static inline int calls = 0;  // outlives the component
  void onTriggerEnter(Collider&) override {
    ++calls;
    destroyImmediate(&gameObject());
  }
};

TEST_F(PhysicsTest, ObjectDestroyedDuringDispatchGetsNoFurtherCalls) {
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);  // created first: its side is called first
  b->addComponent<SelfDestroyer>();
  SelfDestroyer::calls = 0;
  auto* after = b->addComponent<Recorder>();
  Ref<Recorder> afterRef = after;
  GameObject* z1 = box("Z1", {0, 0, 0}, {2, 2, 2}, true);
  GameObject* z2 = box("Z2", {0.5f, 0, 0}, {2, 2, 2}, true);
  auto* r1 = z1->addComponent<Recorder>();
  auto* r2 = z2->addComponent<Recorder>();
  step(3);
  EXPECT_EQ(SelfDestroyer::calls, 1);
  EXPECT_FALSE(afterRef.alive());
  EXPECT_TRUE(r1->log.empty());
  EXPECT_TRUE(r2->log.empty());
  EXPECT_EQ(world.objectCount(), 2);
}

TEST_F(PhysicsTest, IgnoredLayerPairsDoNotInteract) {
  GameObject* zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  zone->setLayer(8);
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  b->setLayer(9);
  auto* rec = b->addComponent<Recorder>();
  Physics::ignoreLayerCollision(8, 9);
  step(2);
  EXPECT_TRUE(rec->log.empty());
  Physics::ignoreLayerCollision(8, 9, false);
  b->setLayer(10);  // layer changes rebuild the body
  step(2);
  EXPECT_EQ(rec->log, std::vector<std::string>{"TE:Zone"});
}

TEST_F(PhysicsTest, NothingStepsAtTimeScaleZero) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* b = ball("Ball", {0, 5, 0});
  step(5);
  const Vec3 before = b->transform().position();
  const long steps = world.stepCount();
  Time::setTimeScale(0);
  step(50);
  EXPECT_EQ(world.stepCount(), steps);
  EXPECT_TRUE(exactEquals(b->transform().position(), before));
  Time::setTimeScale(1);
  step(5);
  EXPECT_LT(b->transform().position().y, before.y);
}

}  // namespace
}  // namespace eng::test
