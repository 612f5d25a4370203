/*
 * Drops a ball, casts a ray at it, freezes time and lists the cameras, all on a renderer that
 * needs no display. Each test begins one frame after the scene is asked for, finds its objects by
 * name and compares their state before and after a stretch of simulated time.
 */
#include "platform/animation/animation.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "scene3d_fixture.h"

using namespace eng;

class Scene3DHeadless : public Scene3D {
 protected:
  void SetUp() override { start(RenderSystem::createNull()); }
};

TEST_F(Scene3DHeadless, BallFallsThroughTheZoneAndBouncesOnTheGround) {
  auto* ball = GameObject::find("Ball");
  ASSERT_NE(ball, nullptr);
  const float dropped = ball->transform().position().y;
  float lowest = 100, rebound = 0;
  int bounces = 0;
  float prev = dropped;
  bool rising = false;
  // Three seconds in single frames, so the turning points of the ball's path are sampled closely.
  for (int i = 0; i < 180; ++i) {
    seconds(1.0 / 60);
    const float y = ball->transform().position().y;
    lowest = std::min(lowest, y);
    // A bounce is counted once, at the turn from falling to rising; the 1 mm margin keeps jitter
    // at rest from counting.
    if (!rising && y > prev + 1e-3f) {
      rising = true;
      ++bounces;
    } else if (rising && y < prev) {
      rising = false;
    }
    // Highest point between the first bounce and the second: from a start at 6 it should be near
    // 0.5 + 0.36 * 5.5 = 2.48.
    if (bounces == 1) rebound = std::max(rebound, y);
    prev = y;
  }
  EXPECT_GE(testSceneTriggerEntries(), 2);  // in on the way down and again on the way up
  EXPECT_GT(lowest, 0.3f);  // it lands on the ground, not through it
  // A bounce of 0.6 sends the ball back up about a third of its drop of 5.5 m.
  EXPECT_NEAR(rebound - 0.5f, 0.36f * (dropped - 0.5f), 0.3f);
  EXPECT_GE(bounces, 2);
}

TEST_F(Scene3DHeadless, RayThroughTheBallOnScreenHitsItsCollider) {
  seconds(0.3);
  auto* ball = GameObject::find("Ball");
  Camera* cam = Camera::main();
  ASSERT_TRUE(ball && cam);
  // Its z carries the depth, which the way back to world space below needs.
  const Vec3 screen = cam->worldToScreenPoint(ball->transform().position());
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(cam->screenPointToRay(Vec2{screen.x, screen.y}), 1000, hit, LayerMask::kAll, false));
  EXPECT_EQ(&hit.collider->gameObject(), ball);
  // And world -> screen -> world comes back to the ball's centre.
  const Vec3 back = cam->screenToWorldPoint(screen);
  EXPECT_LT((back - ball->transform().position()).magnitude(), 1e-3f);
}

TEST_F(Scene3DHeadless, TimeScaleZeroFreezesPhysicsClipsAndTrails) {
  auto* ball = GameObject::find("Ball");
  auto* arm = GameObject::find("LeftArm");
  ASSERT_TRUE(ball && arm);
  auto* trail = ball->addComponent<TrailRenderer>();
  // Longer than the whole second this test runs, so no point expires and changes the count.
  trail->setTime(5);
  seconds(0.25);
  const Vec3 ballAt = ball->transform().position();
  const Quat armAt = arm->transform().localRotation();
  const size_t points = trail->points().size();
  EXPECT_GT(points, 0u);
  Time::setTimeScale(0);
  seconds(0.5);
  // Exact equality, since even one tiny step would break the freeze.
  EXPECT_EQ(ball->transform().position(), ballAt);
  EXPECT_TRUE(exactEquals(arm->transform().localRotation(), armAt));
  EXPECT_EQ(trail->points().size(), points);
  Time::setTimeScale(1);
  // Moving again shows that the ball and the arm had not simply come to rest before the freeze.
  seconds(0.25);
  EXPECT_NE(ball->transform().position(), ballAt);
  EXPECT_FALSE(exactEquals(arm->transform().localRotation(), armAt));
}

TEST_F(Scene3DHeadless, BothCamerasDrawInDepthOrder) {
  seconds(0.1);
  // Names come in drawing order, so the camera listed last paints over the first.
  const auto names = render->lastFrame().cameraNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Main Camera");
  EXPECT_EQ(names[1], "Side Camera");
  EXPECT_NE(render->lastFrame().find("Torso"), nullptr);
}
