// Bodies, shapes, ray casts and the character controller.
#include "physics_test_util.h"

namespace eng::test {
namespace {

// With mass 2 and a step of 0.02 s, a push of 50 gives 50 as VelocityChange and 50 / 2 = 25 as
// Impulse, both at once. Acceleration and Force wait for the next step and are scaled by its
// length: 50 * 0.02 = 1, and 25 * 0.02 = 0.5. Only Impulse and Force divide by the mass.
TEST_F(PhysicsTest, ForceModes) {
  struct Case {
    ForceMode mode;
    float atOnce;     // velocity right after the call
    float afterStep;  // after one step
  };
  // Mass 2, push of 50 along x, no gravity.
  const Case cases[] = {
      {ForceMode::VelocityChange, 50, 50},
      {ForceMode::Impulse, 25, 25},
      {ForceMode::Acceleration, 0, 50 * 0.02f},
      {ForceMode::Force, 0, 25 * 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // Removes the previous case's ball, so each mode acts on a fresh body at rest.
    Engine::get().resetForTests();
    GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
    auto* rb = b->getComponent<Rigidbody>();
    rb->setMass(2);
    step();
    rb->addForce({50, 0, 0}, c.mode);
    EXPECT_NEAR(rb->velocity().x, c.atOnce, 1e-4f);
    step();
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f);
    step();  // one step only: nothing more is added
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f);
  }
}

TEST_F(PhysicsTest, KinematicBodyFollowsTransformUntilSwitchedOff) {
  GameObject* b = ball("Ball", {0, 10, 0});
  auto* rb = b->getComponent<Rigidbody>();
  rb->setIsKinematic(true);
  step(20);
  EXPECT_NEAR(b->transform().position().y, 10, 1e-5f);
  b->transform().setPosition({3, 8, 0});
  step(5);
  EXPECT_TRUE(b->transform().position() == Vec3(3, 8, 0));
  rb->setIsKinematic(false);
  // Starts the fall from rest, whatever velocity the body picked up while its transform was being
  // set.
  rb->setVelocity({});
  // 25 steps are half a second: under gravity of about 9.8 the ball falls some 1.27 units, from 8
  // to about 6.7, and reaches a speed near 4.9.
  step(25);
  EXPECT_LT(b->transform().position().y, 7.0f);
  EXPECT_LT(rb->velocity().y, -3.0f);
}

TEST_F(PhysicsTest, GravityAndUseGravity) {
  GameObject* falls = ball("A", {0, 0, 0});
  GameObject* floats = ball("B", {10, 0, 0}, 0.5f, false);
  // Set after both balls were created, so it has to reach objects that already exist. The second
  // ball has gravity off and must stay where it is.
  Physics::setGravity({0, -20, 0});
  step(50);  // one second
  EXPECT_NEAR(falls->getComponent<Rigidbody>()->velocity().y, -20, 0.1f);
  EXPECT_NEAR(floats->transform().position().y, 0, 1e-5f);
}

TEST_F(PhysicsTest, FreezeRotationKeepsOrientation) {
  GameObject* b = ball("Ball", {0, 0, 0}, 0.5f, false);
  auto* rb = b->getComponent<Rigidbody>();
  rb->setFreezeRotation(true);
  rb->setAngularVelocity({0, 5, 0});
  // Ten steps at 5 rad/s would turn the ball by a whole radian if rotation were not frozen.
  step(10);
  EXPECT_TRUE(b->transform().rotation() == Quat::identity());
  rb->setFreezeRotation(false);
  // Set again so that the second half does not depend on whether the frozen body kept its spin.
  rb->setAngularVelocity({0, 5, 0});
  step(10);
  EXPECT_FALSE(b->transform().rotation() == Quat::identity());
}

// A ball dropped on grounds of every shape lands on top and reports once.
TEST_F(PhysicsTest, BallLandsOnEveryShape) {
  struct Case {
    const char* name;
    float top;  // height of the ground's top surface under the ball
  };
  // Every ground below is placed so that its top is at y = 0: the scaled box is 2 high around -1,
  // the sphere has radius 5 around -5, and the lying capsule has radius 1 around -1.
  const Case cases[] = {{"Box", 0}, {"ScaledBox", 0}, {"Sphere", 0}, {"Capsule", 0}, {"Mesh", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::get().resetForTests();
    GameObject* g = GameObject::create("Ground");
    const std::string n = c.name;
    if (n == "Box") {
      g->addComponent<BoxCollider>()->setSize({10, 1, 10});
      g->getComponent<BoxCollider>()->setCenter({0, -0.5f, 0});
    } else if (n == "ScaledBox") {
      g->transform().setLocalScale({10, 2, 10});
      g->transform().setPosition({0, -1, 0});
      g->addComponent<BoxCollider>();
    } else if (n == "Sphere") {
      g->transform().setPosition({0, -5, 0});
      g->addComponent<SphereCollider>()->setRadius(5);
    } else if (n == "Capsule") {
      auto* cap = g->addComponent<CapsuleCollider>();
      // Lays the capsule on its side. Upright, with height 8 around y = -1, it would reach up to 3
      // and swallow the ball's start at 2.
      cap->setDirection(0);
      cap->setRadius(1);
      cap->setHeight(8);
      cap->setCenter({0, -1, 0});
    } else {
      // A flat square made of two triangles that share the diagonal 0-2 and are wound the same
      // way, so both face up.
      g->addComponent<MeshCollider>()->setMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    }
    GameObject* b = ball("Ball", {0, 2, 0}, 0.25f);
    auto* rec = b->addComponent<Recorder>();
    // Two seconds: the ball lands well within the first, and the rest shows that lying still adds
    // no second enter and no exit.
    step(100);
    EXPECT_EQ(rec->log, std::vector<std::string>{"CE:Ground"});
    EXPECT_NEAR(b->transform().position().y, c.top + 0.25f, 0.05f);
  }
}

TEST_F(PhysicsTest, RaycastReturnsNearestHitInMask) {
  GameObject* a = box("Near", {0, 0, 5}, {2, 2, 2});
  GameObject* b = box("Mid", {0, 0, 10}, {2, 2, 2});
  GameObject* c = box("Far", {0, 0, 15}, {2, 2, 2}, true);
  b->setLayer(9);
  c->setLayer(9);
  step();
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    int mask;
    float maxDistance;
    bool triggers;
    GameObject* expect;
    float distance;
  };
  // The boxes are 2 deep, so their near faces are at z = 4, 9 and 14. Mask 1 << 9 skips Near and
  // finds Mid, 1 << 3 matches none of them, and a ray of 3.5 ends before the first face.
  const Case cases[] = {
      {~0, 100, true, a, 4},
      {1 << 9, 100, true, b, 9},
      {1 << 9, 100, false, b, 9},
      {1 << 3, 100, true, nullptr, 0},
      {~0, 3.5f, true, nullptr, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mask);
    RaycastHit hit;
    const bool got = Physics::raycast(ray, k.maxDistance, hit, k.mask, k.triggers);
    EXPECT_EQ(got, k.expect != nullptr);
    // After a miss there is no hit to read.
    if (!got || !k.expect) continue;
    EXPECT_EQ(&hit.collider->gameObject(), k.expect);
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
    EXPECT_TRUE(hit.point == Vec3(0, 0, k.distance));
    EXPECT_TRUE(hit.normal == Vec3(0, 0, -1));
  }
  // Triggers are hit unless told not to; colliders moved since the step are where they are now.
  b->getComponent<Collider>()->setEnabled(false);
  // Near now spans y 4 to 6, above the ray, and no step runs before the cast. With Mid disabled,
  // only the trigger Far is left, so the last cast, which leaves out triggers, finds nothing.
  a->transform().setPosition({0, 5, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(ray, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  EXPECT_FALSE(Physics::raycast(ray, 100, hit, ~0, false));
}

TEST_F(PhysicsTest, RaycastNamesTheColliderOfACompoundBody) {
  GameObject* o = GameObject::create("Figure");
  o->addComponent<BoxCollider>();  // at the origin
  auto* head = o->addComponent<SphereCollider>();
  head->setCenter({0, 3, 0});
  // Makes both colliders parts of one body, so a hit has to be traced back to the right shape.
  // Being kinematic keeps the body from falling out of the rays' path during the step.
  o->addComponent<Rigidbody>()->setIsKinematic(true);
  step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Ray{{0, 3, -10}, {0, 0, 1}}, 100, hit));
  EXPECT_EQ(hit.collider, head);
  EXPECT_EQ(hit.rigidbody, o->getComponent<Rigidbody>());
  ASSERT_TRUE(Physics::raycast(Ray{{0, 0, -10}, {0, 0, 1}}, 100, hit));
  EXPECT_EQ(hit.collider, o->getComponent<BoxCollider>());
}

TEST_F(PhysicsTest, ControllerSlidesAndGrounds) {
  box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  box("Wall", {0, 1, 5}, {40, 4, 1});  // face at z = 4.5
  GameObject* o = GameObject::create("Runner");
  o->transform().setPosition({0, 3, 0});
  auto* cc = o->addComponent<CharacterController>();  // radius 0.5, height 2
  step();

  EXPECT_FALSE(cc->isGrounded());
  // The feet start at 3 - 1 = 2, so a move of 10 down is cut short at the ground and leaves the
  // centre at y = 1.
  cc->move({0, -10, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(o->transform().position().y, 1.0f, 0.03f);

  // Diagonally into the wall: stopped in z, slides on in x.
  cc->move({3, 0, 10});
  const Vec3 p = o->transform().position();
  // The wall's face at 4.5 less the radius of 0.5.
  EXPECT_NEAR(p.z, 4.0f, 0.03f);
  EXPECT_NEAR(p.x, 3.0f, 0.3f);
  EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);

  cc->setEnabled(false);
  // A disabled controller ignores move, so the position must still equal p.
  cc->move({5, 0, 0});
  EXPECT_TRUE(o->transform().position() == p);
}

TEST_F(PhysicsTest, ControllerReportsTouchingSolids) {
  GameObject* fence = box("StadiumBoundary", {0, 1, 5}, {10, 2, 1});
  fence->setTag("StadiumBoundary");
  GameObject* o = GameObject::create("Fielder");
  o->transform().setPosition({0, 1, 0});
  o->addComponent<CharacterController>();
  auto* rec = o->addComponent<Recorder>();
  // The fence's face is at z = 4.5 and the radius is 0.5, so contact begins at z = 4. Step 9
  // stands at 3.78, still clear; step 10 stands at 4.2, overlapping by 0.2, and gives the single
  // enter.
  for (int i = 0; i <= 10; ++i) {
    o->transform().setPosition({0, 1, 0.42f * i});  // by transform, not move(); ends overlapping
    step();
  }
  ASSERT_EQ(rec->log, std::vector<std::string>{"CE:StadiumBoundary"});
  EXPECT_EQ(rec->enters[0].tag, "StadiumBoundary");
}

}  // namespace
}  // namespace eng::test
