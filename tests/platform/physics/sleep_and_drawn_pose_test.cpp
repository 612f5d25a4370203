// Bodies at rest fall asleep and wake when touched, pushed or moved; what is
// drawn of a moving body lies between its last two physics poses.
#include "physics_test_util.h"

namespace eng::test {
namespace {

// Reads the body's pose before every physics step.
struct PoseBeforeStep : Behaviour {
  Vec3 before;
  // Keeps its value through frames that run no fixed step, so it stays the start pose of the
  // latest step.
  void fixedUpdate() override { before = transform().position(); }
};

TEST_F(PhysicsTest, RestingBodySleepsAndWakes) {
  struct Case {
    const char* name;
    std::function<void(GameObject& ball, GameObject& ground)> wake;
  };
  // The ground's centre is at y -0.5, so thinning it to 0.01 of its height drops its top from 0 to
  // -0.495 and leaves the ball in the air.
  const Case cases[] = {
      {"a contact", [](GameObject& b, GameObject&) {
         // The radii add up to 1, so a gap of 0.05 is left. At 5 m/s the other ball covers 0.1 in
         // a 0.02 s step and hits at once.
         GameObject* other = GameObject::create("Other");
         other->transform().setPosition(b.transform().position() + Vec3{1.05f, 0, 0});
         other->addComponent<SphereCollider>()->setRadius(0.5f);
         other->addComponent<Rigidbody>()->setVelocity({-5, 0, 0});
       }},
      {"a force", [](GameObject& b, GameObject&) { b.getComponent<Rigidbody>()->addForce({0, 0, 30}); }},
      {"a velocity", [](GameObject& b, GameObject&) { b.getComponent<Rigidbody>()->setVelocity({2, 0, 0}); }},
      {"a move by code", [](GameObject& b, GameObject&) { b.transform().setPosition({3, 4, 0}); }},
      {"its ground moved by code", [](GameObject&, GameObject& g) { g.transform().setPosition({0, -3, 0}); }},
      {"its ground switched off", [](GameObject&, GameObject& g) { g.getComponent<BoxCollider>()->setEnabled(false); }},
      {"gravity turned", [](GameObject&, GameObject&) { Physics::setGravity({5, -9.81f, 0}); }},
      {"its ground put on a layer it ignores", [](GameObject&, GameObject& g) {
         // The ignored pair is global physics state, not part of the scene, so the loop resets
         // Physics as well as Engine before each case.
         Physics::ignoreLayerCollision(0, 8, true);
         g.setLayer(8);
       }},
      {"its ground thinned", [](GameObject&, GameObject& g) { g.transform().setLocalScale({1, 0.01f, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::get().resetForTests();
    Physics::resetForTests();
    GameObject* ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* b = ball("Ball", {0, 0.5f, 0});
    auto* rb = b->getComponent<Rigidbody>();
    step(150);  // three seconds at rest
    // Without a sleeping body here, the awake check after the wake action would prove nothing.
    ASSERT_TRUE(world.isAsleep(*rb));
    EXPECT_EQ(world.awakeBodyCount(), 0);
    const Vec3 rested = b->transform().position();
    c.wake(*b, *ground);
    step(3);
    EXPECT_FALSE(world.isAsleep(*rb));
    // Being awake is not enough: the ball must also have left its resting place, which shows that
    // the change really acted on it.
    step(20);
    EXPECT_GT((b->transform().position() - rested).magnitude(), 0.05f);
  }
}

// Moves by code reach a sleeping body through the objects above it too.
TEST_F(PhysicsTest, SleepingBodyUnderAParentMovedByCodeGoesWithIt) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* holder = GameObject::create("Holder");
  GameObject* b = ball("Ball", {0, 0.5f, 0});
  b->transform().setParent(&holder->transform());
  auto* rb = b->getComponent<Rigidbody>();
  step(150);
  ASSERT_TRUE(world.isAsleep(*rb));
  // The holder was at the origin, so the resting ball is carried from about (0, 0.5, 0) to (4,
  // 3.5, 0).
  holder->transform().setPosition({4, 3, 0});
  // Only x is compared after this step, because y is already changing as the ball starts to fall.
  step(1);
  EXPECT_FALSE(world.isAsleep(*rb));
  EXPECT_NEAR(b->transform().position().x, 4, 0.05f);
  step(100);  // falls back to the ground where it was put
  EXPECT_NEAR(b->transform().position().x, 4, 0.05f);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, SleepingBodyStillTouchesAndMeetsMovedTriggers) {
  box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* b = ball("Ball", {0, 0.5f, 0});
  auto* rec = b->addComponent<Recorder>();
  GameObject* zone = box("Zone", {5, 0.5f, 0}, {1, 1, 1}, true);
  step(150);
  ASSERT_TRUE(world.isAsleep(*b->getComponent<Rigidbody>()));
  EXPECT_EQ(rec->log, std::vector<std::string>{"CE:Ground"});  // no exit while it sleeps
  // The zone is moved over the ball and away again while the ball itself is left alone, so enter
  // and exit must come from the trigger's move. A second "CE:Ground" would mean the resting
  // contact had been lost and found again.
  zone->transform().setPosition({0, 0.5f, 0});
  step(2);
  zone->transform().setPosition({5, 0.5f, 0});
  step(2);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"CE:Ground", "TE:Zone", "TX:Zone"}));
}

TEST_F(PhysicsTest, DrawnPoseLiesBetweenTheLastTwoPhysicsPoses) {
  GameObject* b = ball("Ball", {0, 20, 0});
  b->getComponent<Rigidbody>()->setVelocity({30, 0, 0});
  auto* probe = b->addComponent<PoseBeforeStep>();
  // One full step first, so that the body has two physics poses to lie between.
  step();
  int between = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // A frame of 16.7 ms is shorter than a 20 ms step, so some frames run no step and the drawn
    // pose moves on between the same two poses.
    Engine::get().frame(1.0 / 60);  // 60 Hz frames over 50 Hz steps
    const Vec3 after = b->transform().position();
    Vec3 drawn;
    Quat rot;
    ASSERT_TRUE(world.drawnPose(b->transform(), drawn, rot));
    const Vec3 along = after - probe->before;
    // Projects the drawn point onto the last step's path: 0 is the pose before the step, 1 the
    // pose after. The path is about 0.6 m long at 30 m/s, so the divisor is not zero.
    const float t = dot(drawn - probe->before, along) / along.sqrMagnitude();
    EXPECT_GE(t, -1e-4f);
    EXPECT_LE(t, 1 + 1e-4f);
    EXPECT_LT((probe->before + along * t - drawn).magnitude(), 1e-3f);  // on the segment
    between += t < 0.999f;
    // Game code reads the physics pose.
    EXPECT_EQ(b->transform().position(), after);
  }
  EXPECT_GT(between, 10);  // most frames fall between two steps

  // A body put somewhere by code is drawn there, not on the way.
  b->transform().setPosition({-50, 5, 0});
  Vec3 drawn;
  Quat rot;
  // False means there is no blend to draw, yet drawn is still filled in with the body's current
  // position.
  EXPECT_FALSE(world.drawnPose(b->transform(), drawn, rot));
  EXPECT_EQ(drawn, Vec3(-50, 5, 0));
  step();
  ASSERT_TRUE(world.drawnPose(b->transform(), drawn, rot));
  // The body keeps its 30 m/s, about 0.6 m a step, which the tolerance of 1 allows. A blend from
  // the place it left would be far outside it.
  EXPECT_NEAR(drawn.x, -50, 1.0f);
}

TEST_F(PhysicsTest, PlaneColliderIsAnEndlessGround) {
  GameObject* g = GameObject::create("Ground");
  g->addComponent<PlaneCollider>();
  GameObject* near = ball("Near", {0, 2, 0}, 0.25f);
  // Thousands of metres out on both axes, where a ground of limited size could have ended.
  GameObject* far = ball("Far", {5000, 2, -5000}, 0.25f);
  auto* rec = near->addComponent<Recorder>();
  step(100);
  EXPECT_NEAR(near->transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(far->transform().position().y, 0.25f, 0.02f);
  EXPECT_EQ(rec->log, std::vector<std::string>{"CE:Ground"});
  RaycastHit hit;
  // Cast well away from both balls, so the plane is what it meets, 10 below the start and within
  // the range of 100.
  ASSERT_TRUE(Physics::raycast(Ray{{100, 10, 100}, {0, -1, 0}}, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);
}

}  // namespace
}  // namespace eng::test
