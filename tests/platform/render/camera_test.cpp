/*
 * Checks a camera's projection by feeding it hand-worked points and comparing the result: world to
 * screen and viewport, the way back, and rays. Expected pixels rest on a 960 by 640 screen with y
 * growing upwards, except where a test sets another size. Later tests cover the viewport
 * rectangle, then which cameras are found as main or listed, and in what order. Cameras come from
 * the fixture's camera() helper, and each test then adjusts them through their setters.
 */
#include <gtest/gtest.h>

#include "platform/math/quaternion.h"
#include "render_fixture.h"

namespace eng {
namespace {

using CameraTest = RenderTest;

// The tolerance applies to each axis separately, so the points may lie up to about 1.7 times tol
// apart and still pass.
void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Directions as the camera sees them: the screen centre is (480, 320).
TEST_F(CameraTest, ScreenOrientationFollowsTheLeftHandedWorld) {
  struct Case {
    const char* name;
    Vec3 euler;     // camera rotation
    Vec3 offset;    // point relative to the camera, in world space
    int dx, dy;     // expected sign of (screen - centre)
  };
  // With pitch 30 the view axis drops 10 * tan(30) = 5.7735 over 10 units ahead. A point 5.7735
  // below is therefore centred, while one just 2 below appears above the centre.
  const Case cases[] = {
      {"ahead", {0, 0, 0}, {0, 0, 10}, 0, 0},
      {"right", {0, 0, 0}, {3, 0, 10}, 1, 0},
      {"left", {0, 0, 0}, {-3, 0, 10}, -1, 0},
      {"up", {0, 0, 0}, {0, 3, 10}, 0, 1},
      {"down", {0, 0, 0}, {0, -3, 10}, 0, -1},
      // Yaw 90 looks along +x; its right is then -z.
      {"yawed ahead", {0, 90, 0}, {10, 0, 0}, 0, 0},
      {"yawed right", {0, 90, 0}, {10, 0, -3}, 1, 0},
      // Positive pitch looks down: a point below ahead is at the centre.
      {"pitched down", {30, 0, 0}, {0, -5.7735f, 10}, 0, 0},
      {"pitched, ground ahead is above centre", {30, 0, 0}, {0, -2, 10}, 0, 1},
  };
  Camera* cam = camera("Cam", {5, 2, -7});
  for (const auto& c : cases) {
    cam->transform().setRotation(Quat::euler(c.euler));
    // The base point must equal the camera's position, so that offset stays relative to the
    // camera.
    const Vec3 s = cam->worldToScreenPoint(Vec3{5, 2, -7} + c.offset);
    // Anything within 0.01 pixel counts as centred, because rotation and the rounded 5.7735 leave
    // small float errors.
    auto sign = [](float v) { return std::fabs(v) < 0.01f ? 0 : (v > 0 ? 1 : -1); };
    EXPECT_EQ(sign(s.x - 480), c.dx) << c.name << " x=" << s.x;
    EXPECT_EQ(sign(s.y - 320), c.dy) << c.name << " y=" << s.y;
    EXPECT_GT(s.z, 0) << c.name;
  }
}

TEST_F(CameraTest, ScreenZIsTheDistanceAlongForwardAndNegativeBehind) {
  Camera* cam = camera("Cam", {0, 0, 0});
  // Depth is measured along forward, not as straight-line distance: this point is about 7.35 away,
  // yet its z is 7.
  EXPECT_NEAR(cam->worldToScreenPoint({2, 1, 7}).z, 7, 1e-4f);
  EXPECT_LT(cam->worldToScreenPoint({0, 0, -3}).z, 0);
}

TEST_F(CameraTest, FieldOfViewEdgeMapsToTheScreenEdge) {
  Camera* cam = camera("Cam", {0, 0, 0});
  cam->setFieldOfView(90);  // tan(45) = 1: at depth 10 the top edge is y = 10
  EXPECT_NEAR(cam->worldToScreenPoint({0, 10, 10}).y, 640, 1e-2f);
  // The field of view is vertical, so the horizontal reach follows from the aspect: 10 * 1.5 = 15,
  // and x = -15 lands on the left edge.
  const float halfWidth = 10 * 960.0f / 640.0f;
  EXPECT_NEAR(cam->worldToScreenPoint({-halfWidth, 0, 10}).x, 0, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
  struct Setup {
    Vec3 pos, euler;
    float fov;
    Rect rect;
    bool ortho;
  };
  const Setup setups[] = {
      {{0, 0, -10}, {0, 0, 0}, 60, {0, 0, 1, 1}, false},
      {{12, 4, -30}, {15, 200, 5}, 25, {0, 0, 1, 1}, false},
      {{-3, 8, 2}, {40, -70, 0}, 55, {0.79f, 0.6f, 0.3f, 0.4f}, false},  // viewport past the right edge
      {{0, 20, 0}, {90, 0, 0}, 60, {0, 0, 0.5f, 1}, true},
  };
  const Vec3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 1, 9}, {7, 0.5f, -2}};
  for (const auto& s : setups) {
    Camera* cam = camera("Cam", s.pos);
    cam->transform().setRotation(Quat::euler(s.euler));
    cam->setFieldOfView(s.fov);
    cam->setRect(s.rect);
    cam->setOrthographic(s.ortho);
    for (const Vec3& p : points) {
      const Vec3 screen = cam->worldToScreenPoint(p);
      // Points between the camera and its near plane are skipped as well.
      if (screen.z <= cam->nearClipPlane()) continue;  // behind this camera
      expectNear(cam->screenToWorldPoint(screen), p, 2e-3f, "round trip");
      expectNear(cam->viewportToWorldPoint(cam->worldToViewportPoint(p)), p, 2e-3f, "viewport round trip");
    }
    // Each setup makes its own camera, so this one goes before the next is created.
    destroyImmediate(&cam->gameObject());
  }
}

TEST_F(CameraTest, RayThroughCentreIsForwardAndRaysPassThroughTheirPoints) {
  Camera* cam = camera("Cam", {3, 5, -12});
  cam->transform().setRotation(Quat::euler(20, 35, 0));
  const Ray centre = cam->screenPointToRay(Vec2{480, 320});
  expectNear(centre.direction, cam->transform().forward(), 1e-5f, "direction");
  // Rays start on the near plane, not at the camera's position.
  expectNear(centre.origin, cam->transform().position() + cam->transform().forward() * cam->nearClipPlane(), 1e-4f,
             "origin on the near plane");

  const Vec3 target{-2, 1, 6};
  const Vec3 s = cam->worldToScreenPoint(target);
  const Ray r = cam->screenPointToRay(s);
  EXPECT_NEAR(r.direction.magnitude(), 1, 1e-5f);
  // As the direction has unit length, this dot product is the distance along the ray to the point
  // nearest the target. Comparing that point with the target measures how far the ray misses it.
  const float along = dot(target - r.origin, r.direction);
  expectNear(r.getPoint(along), target, 1e-3f, "ray hits the projected point");
}

TEST_F(CameraTest, ViewportRectPlacesTheCentreAndClipsToTheScreen) {
  Camera* cam = camera("Cam", {0, 0, 0});
  cam->setRect({0.5f, 0, 0.5f, 1});
  const Vec3 s = cam->worldToScreenPoint({0, 0, 10});
  // The right half spans 480 to 960, so its middle is 720.
  EXPECT_NEAR(s.x, 720, 1e-3f);
  EXPECT_NEAR(s.y, 320, 1e-3f);
  cam->setRect({0.79f, 0, 0.3f, 1});
  const Rect px = cam->pixelRect();
  // 0.79 + 0.3 runs past 1, so the width is cut from 288 to 960 - 758.4 = 201.6 pixels. The aspect
  // follows the cut width: 201.6 / 640 = 0.315.
  EXPECT_NEAR(px.x, 0.79f * 960, 1e-3f);
  EXPECT_NEAR(px.xMax(), 960, 1e-3f);
  EXPECT_NEAR(cam->aspect(), px.width / 640.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenSizeComesFromTheScreen) {
  Screen::setSize(400, 200);
  Camera* cam = camera("Cam", {0, 0, 0});
  EXPECT_NEAR(cam->worldToScreenPoint({0, 0, 5}).x, 200, 1e-3f);
  EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = camera("Other");
  Camera* a = camera("A");
  Camera* b = camera("B");
  a->gameObject().setTag("MainCamera");
  b->gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  // Disabling the component and deactivating its object, as done to B below, each take a camera
  // out of the search.
  a->setEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  destroyImmediate(&a->gameObject());
  b->gameObject().setActive(true);
  EXPECT_EQ(Camera::main(), b);
  EXPECT_NE(Camera::main(), other);
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesInDepthOrder) {
  // Created out of depth order, so creation order alone can't give the expected list. Mid1 and
  // Mid2 tie at depth 2 and must keep the order they were made in.
  Camera* high = camera("High", {}, 5);
  Camera* low = camera("Low", {}, -1);
  Camera* mid1 = camera("Mid1", {}, 2);
  Camera* mid2 = camera("Mid2", {}, 2);
  Camera* off = camera("Off", {}, 0);
  off->setEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{low, mid1, mid2, high}));
  // A depth changed after creation must count in the next call: Low moves from first to last.
  low->setDepth(10);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mid1, mid2, high, low}));
}

}  // namespace
}  // namespace eng
