/*
 * Checks quaternions, Euler angles, matrices, rectangles and colours. Rotations are mostly judged
 * by what they do to known vectors, because different Euler triples can describe the same
 * rotation. Quaternion and matrix results are also held against each other, so a change of axis or
 * order convention in one of them shows up. The convention throughout is x right, y up and z
 * forward.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"

namespace rotation_test {

using namespace eng;

namespace {

::testing::AssertionResult near(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  // The tolerance applies to each axis separately, not to the distance between the points.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.toString() << " vs " << b.toString();
}

::testing::AssertionResult nearIdentity(const Mat4& m, float tol = 1e-4f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(m.get(r, c) - (r == c ? 1.0f : 0.0f)) > tol)
        return ::testing::AssertionFailure() << "at " << r << "," << c << "\n" << m.toString();
  return ::testing::AssertionSuccess();
}

}  // namespace

// Angles apply as roll about z, then pitch about x, then yaw about y. For {30, 90, 0}, pitch takes
// forward to (0, -0.5, h) and yaw then swings its z part onto x, giving (h, -0.5, 0). For {90, 0,
// 90}, roll takes right to up and pitch takes up to forward.
TEST(Euler, KnownDirections) {
  // The cosine of 30 degrees, about 0.866.
  const float h = std::sqrt(3.0f) / 2.0f;
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{90, 0, 0}, Vec3::forward(), {0, -1, 0}},   // positive pitch tilts forward down
      {{30, 0, 0}, Vec3::forward(), {0, -0.5f, h}},
      {{0, 90, 0}, Vec3::forward(), {1, 0, 0}},    // positive yaw turns forward to the right
      {{0, -90, 0}, Vec3::forward(), {-1, 0, 0}},
      {{0, 0, 90}, Vec3::right(), {0, 1, 0}},      // roll about z
      {{0, 0, 90}, Vec3::up(), {-1, 0, 0}},
      {{30, 90, 0}, Vec3::forward(), {h, -0.5f, 0}},  // pitch before yaw
      {{90, 0, 90}, Vec3::right(), {0, 0, 1}},        // roll before pitch
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(near(Quat::euler(c.euler) * c.in, c.out)) << c.euler.toString();
    EXPECT_TRUE(near(Mat4::rotate(Quat::euler(c.euler)).multiplyVector(c.in), c.out)) << c.euler.toString();
  }
}

// The pitches include 90 and -90, where yaw and roll turn about the same axis and cannot be told
// apart, and values beyond 90 that read back differently: 120 is the same rotation as pitch 60
// with yaw and roll both turned by 180.
TEST(Euler, ReadBackGivesTheSameRotation) {
  const float xs[] = {-90, -60, -30, 0, 15, 45, 89.9f, 90, 120, 270, 400};
  const float ys[] = {-45, 0, 45, 90, 180, 270, 359};
  const float zs[] = {-90, 0, 30, 180};
  for (float x : xs)
    for (float y : ys)
      for (float z : zs) {
        const Quat q = Quat::euler(x, y, z);
        const Vec3 e = q.eulerAngles();
        for (float a : {e.x, e.y, e.z}) {
          EXPECT_GE(a, 0.0f);
          EXPECT_LT(a, 360.0f);
        }
        // Euler triples are not unique; compare what they do to the axes.
        const Quat back = Quat::euler(e);
        // Forward and up together fix a rotation, so the third axis needs no check.
        EXPECT_TRUE(near(back * Vec3::forward(), q * Vec3::forward(), 2e-3f)) << x << " " << y << " " << z;
        EXPECT_TRUE(near(back * Vec3::up(), q * Vec3::up(), 2e-3f)) << x << " " << y << " " << z;
      }
  // In-range angles read back as given; negatives wrap.
  EXPECT_TRUE(near(Quat::euler(30, 45, 60).eulerAngles(), {30, 45, 60}, 1e-3f));
  EXPECT_TRUE(near(Quat::euler(-30, -10, 0).eulerAngles(), {330, 350, 0}, 1e-3f));
  EXPECT_TRUE(near(Quat::identity().eulerAngles(), {0, 0, 0}));
}

TEST(Quaternion, Helpers) {
  EXPECT_TRUE(Quat::angleAxis(90, Vec3::up()) == Quat::euler(0, 90, 0));
  const Quat q = Quat::euler(20, 70, -35);
  EXPECT_TRUE(q * Quat::inverse(q) == Quat::identity());
  EXPECT_TRUE(near(q.inverse() * (q * Vec3{1, 2, 3}), {1, 2, 3}));
  // The angle between two rotations is in degrees; the slerp below goes a quarter of 120, which is
  // 30.
  EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::euler(0, 0, 50)), 50.0f, 1e-3f);
  EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::slerp(Quat::identity(), Quat::euler(0, 120, 0), 0.25f)), 30.0f,
              1e-2f);

  // lookRotation points forward at the direction with up kept upward.
  const Vec3 dir = Vec3{1, -0.5f, 2}.normalized();
  const Quat look = Quat::lookRotation(dir);
  EXPECT_TRUE(near(look * Vec3::forward(), dir));
  EXPECT_GT((look * Vec3::up()).y, 0.0f);
  // A level right axis means the look rotation adds no roll.
  EXPECT_NEAR(dot(look * Vec3::right(), Vec3::up()), 0.0f, 1e-5f);
  EXPECT_TRUE(near(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));  // degenerate up
  EXPECT_TRUE(Quat::lookRotation(Vec3::zero()) == Quat::identity());

  // The list covers the exact opposite of forward, where the cross product is zero and gives no
  // turning axis, and forward itself, where nothing turns. Some targets are not unit length, hence
  // the comparison with the normalized direction.
  for (const Vec3& to : {Vec3{0, 0, -1}, Vec3{1, 1, 0}, Vec3{0, 0, 1}, Vec3{-2, 0.1f, -0.3f}}) {
    EXPECT_TRUE(near(Quat::fromToRotation(Vec3::forward(), to) * Vec3::forward(), to.normalized())) << to.toString();
  }

  // rotateTowards moves by at most the step and lands on the target.
  const Quat target = Quat::euler(0, 100, 0);
  Quat r = Quat::identity();
  // Three steps of 30 cover 90 of the 100 degrees. The fourth has 10 left and must stop there.
  for (int i = 0; i < 3; ++i) r = Quat::rotateTowards(r, target, 30.0f);
  EXPECT_NEAR(Quat::angle(r, target), 10.0f, 1e-2f);
  r = Quat::rotateTowards(r, target, 30.0f);
  EXPECT_TRUE(r == target);
}

TEST(Matrix, InverseAndTransformPoints) {
  const Vec3 pos{3, -2, 7};
  const Quat rot = Quat::euler(25, -40, 60);
  const Vec3 scl{2, 0.5f, 3};
  // Points are scaled first, then rotated, then moved, so (1, 0, 0) becomes (2, 0, 0) before it is
  // turned and pos is added. multiplyVector leaves the move out.
  const Mat4 m = Mat4::trs(pos, rot, scl);
  EXPECT_TRUE(nearIdentity(m * m.inverse()));
  EXPECT_TRUE(nearIdentity(m.inverse() * m));
  EXPECT_TRUE(near(m.multiplyPoint3x4(Vec3::zero()), pos));
  EXPECT_TRUE(near(m.multiplyPoint3x4({1, 0, 0}), pos + rot * Vec3{2, 0, 0}));
  EXPECT_TRUE(near(m.multiplyVector({1, 0, 0}), rot * Vec3{2, 0, 0}));
  EXPECT_TRUE(near(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4({1, 2, 3})), {1, 2, 3}, 1e-3f));
  EXPECT_NEAR(Mat4::scale({2, 3, 4}).determinant(), 24.0f, 1e-4f);
  // The product of the scales, 2 * 0.5 * 3; a rotation does not change the volume.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-3f);
  EXPECT_TRUE(near(m.transpose().transpose().multiplyPoint({1, 1, 1}), m.multiplyPoint({1, 1, 1})));
  EXPECT_TRUE(Mat4::identity().isIdentity());
  EXPECT_FALSE(m.isIdentity());

  // For an affine matrix both point transforms agree; a projection needs the divide.
  const Vec3 p{0.3f, -1.2f, 5};
  EXPECT_TRUE(near(m.multiplyPoint(p), m.multiplyPoint3x4(p), 1e-3f));
  const Mat4 proj = Mat4::perspective(60, 1.5f, 0.5f, 100);
  EXPECT_NEAR(proj.multiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);  // near plane
  EXPECT_NEAR(proj.multiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);    // far plane, in front along +z
  // Half the view height at depth 10: tan(30) * 10, about 5.77, for a 60 degree field of view. A
  // point there lands on the top edge, y = 1.
  const float edge = std::tan(30 * kDeg2Rad) * 10;
  EXPECT_TRUE(near(proj.multiplyPoint({0, edge, 10}), {0, 1, proj.multiplyPoint({0, 0, 10}).z}));
  EXPECT_FALSE(near(proj.multiplyPoint(p), proj.multiplyPoint3x4(p), 1e-2f));
  const Mat4 o = Mat4::ortho(-2, 2, -1, 1, 0, 10);
  // The far right bottom corner of the box maps to the matching corner of the -1 to 1 cube.
  EXPECT_TRUE(near(o.multiplyPoint({2, -1, 10}), {1, -1, 1}));
  EXPECT_TRUE(nearIdentity(proj * proj.inverse()));

  // The view matrix of a camera is the inverse of its world matrix.
  const Vec3 eye{1, 2, -5};
  const Mat4 view = Mat4::lookAt(eye, {1, 2, 0});
  // The target lies 5 units from the eye and appears on +z, the viewing direction.
  EXPECT_TRUE(near(view.multiplyPoint3x4({1, 2, 0}), {0, 0, 5}));

  Mat4 out = Mat4::identity();
  // A zero scale on y flattens space and cannot be undone. tryInverse reports false and leaves out
  // as it was, while inverse() has no way to report it and returns Mat4{}.
  EXPECT_FALSE(Mat4::scale({1, 0, 1}).tryInverse(out));
  EXPECT_TRUE(out.isIdentity());
  EXPECT_TRUE(Mat4::scale({1, 0, 1}).inverse() == Mat4{});
}

// The right and bottom limits are 10 + 100 = 110 and 20 + 50 = 70, and points on them are outside.
// Rectangles laid side by side thus never share a point.
TEST(Rect, EdgesMinInsideMaxOutside) {
  const Rect r{10, 20, 100, 50};
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {{{10, 20}, true},  {{109.99f, 69.99f}, true}, {{110, 30}, false}, {{50, 70}, false},
               {{9.99f, 30}, false}, {{60, 19.99f}, false}, {{60, 45}, true}};
  for (const Case& c : cases) EXPECT_EQ(r.contains(c.p), c.inside) << c.p.toString();
  EXPECT_EQ(Rect::minMaxRect(10, 20, 110, 70), r);
  EXPECT_TRUE(near(toVec3(r.center()), {60, 45, 0}));
  // The other rectangle starts at (100, 60), so the two share a 10 x 10 corner.
  EXPECT_TRUE(r.overlaps({100, 60, 50, 50}));
  EXPECT_FALSE(r.overlaps({110, 20, 10, 10}));  // only touching
  Rect e = r;
  // Moves the left edge alone: the right one stays at 110, so the width grows from 100 to 110.
  e.setXMin(0);
  EXPECT_EQ(e.xMax(), r.xMax());
}

TEST(Color, StoredUnclampedBytesClamped) {
  const Color bright{2.0f, -0.5f, 0.5f, 1.0f};
  EXPECT_EQ(bright.r, 2.0f);
  const Color32 b = bright.toBytes();
  EXPECT_EQ(b.r, 255);
  EXPECT_EQ(b.g, 0);
  EXPECT_EQ(b.b, 128);  // 127.5 rounds half to even
  // 51 / 255 is 0.2, and converting back must return the same byte.
  EXPECT_EQ(Color::fromBytes(255, 0, 51).toBytes().b, 51);
  EXPECT_EQ(Color::fromBytes(255, 0, 51).a, 1.0f);
  EXPECT_TRUE(lerp(Color::black(), Color::white(), 2.0f) == Color::white());
  // Scaling a colour scales its alpha too.
  EXPECT_TRUE(Color::white() * 0.5f == (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ((Color{1, 0, 0}).a, 1.0f);
}

}  // namespace rotation_test
