/*
 * Checks rounding, scalar, motion and vector helpers against worked values, and the smoothing
 * functions against rules that must hold at each step of a long run. Exact comparison is used
 * where a result has to land precisely on its target, and a tolerance where rounding is
 * acceptable. The tests share no state, just the near helper.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/math.h"

using namespace eng;

namespace {

::testing::AssertionResult near(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  // A NaN component fails the check, since comparing NaN with <= gives false.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.toString() << " vs " << b.toString();
}

}  // namespace

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Two inputs catch rounding done by
// adding 0.5: 0.49999997 + 0.5 becomes 1 in float, and 8388609 is already whole but too large for
// a float to hold a half beside it.
TEST(Rounding, HalfToEven) {
  struct Case {
    float in;
    float out;
  } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},     {3.5f, 4},     {-0.5f, 0},  {-1.5f, -2},
               {-2.5f, -2}, {-3.5f, -4}, {2.4999f, 2},  {2.5001f, 3},  {-2.6f, -3}, {0.0f, 0},
               {7.0f, 7},   {1e8f, 1e8f}, {0.49999997f, 0}, {8388609.0f, 8388609.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(roundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(floorToInt(-0.5f), -1);
  EXPECT_EQ(ceilToInt(-0.5f), 0);
  EXPECT_EQ(ceilToInt(2.01f), 3);
  // No undefined float-to-int conversion on junk input.
  EXPECT_EQ(roundToInt(NAN), 0);
  // Values beyond the int range stop at its nearer end.
  EXPECT_EQ(roundToInt(1e20f), INT_MAX);
  EXPECT_EQ(floorToInt(-1e20f), INT_MIN);
}

// Angles are compared the short way round, so from 350 to 10 is +20. lerpAngle adds a share of
// that without wrapping: 350 + 0.5 * 20 = 360, not 0. pingPong climbs to 2 and comes back, so 3
// reads as 1.
TEST(Scalar, AnglesAndWrapping) {
  EXPECT_FLOAT_EQ(repeat(370.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(repeat(-10.0f, 360.0f), 350.0f);
  EXPECT_FLOAT_EQ(pingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(deltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(deltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 2.0f), 10.0f);  // clamped
  EXPECT_FLOAT_EQ(lerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  // Equal ends leave no range to divide by, and the result is 0.
  EXPECT_FLOAT_EQ(inverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(-0.1f), -1.0f);
}

// Adding 0.1 ten times in float need not give exactly 1, so the last step must return the target
// itself. One extra step is allowed for that rounding.
TEST(MoveTowards, LandsExactlyOnTarget) {
  float f = 0.0f;
  int steps = 0;
  while (f != 1.0f && steps < 100) f = moveTowards(f, 1.0f, 0.1f), ++steps;
  EXPECT_EQ(f, 1.0f);
  EXPECT_LE(steps, 11);
  EXPECT_EQ(moveTowards(5.0f, -1.0f, 2.0f), 3.0f);

  const Vec3 target{1.0f, -2.0f, 0.3f};
  Vec3 v{};
  for (int i = 0; i < 100 && !exactEquals(v, target); ++i) v = moveTowards(v, target, 0.07f);
  EXPECT_TRUE(exactEquals(v, target));

  float a = 350.0f;
  // The way from 350 to 10 is 20 degrees, which takes 7 steps of 3. The result is the target 10
  // itself, not 370.
  for (int i = 0; i < 10; ++i) a = moveTowardsAngle(a, 10.0f, 3.0f);
  EXPECT_EQ(a, 10.0f);
}

// smoothDamp updates vel in place, so the same variable has to be passed from step to step. The
// cases mix long time steps, speed caps and start velocities large enough to carry the value past
// the target.
TEST(SmoothDamp, NeverOvershootsAndConverges) {
  struct Case {
    float from, to, smoothTime, maxSpeed, dt, startVelocity;
  } cases[] = {{0, 10, 0.3f, 5, 1 / 60.0f, 0},      {0, 10, 0.3f, kInfinity, 1 / 60.0f, 0},
               {10, -4, 0.1f, 100, 0.02f, 0},       {0, 1, 0.05f, kInfinity, 0.25f, 0},
               {-3, 3, 1.0f, 0.5f, 1 / 30.0f, 0},   {0, 1, 0.3f, kInfinity, 0.1f, 40},  // arrives fast
               {5, 0, 0.2f, kInfinity, 0.05f, -60}};
  for (const Case& c : cases) {
    float x = c.from, vel = c.startVelocity;
    // Multiplying by dir lets one pair of checks serve both rising and falling runs.
    const float dir = c.to > c.from ? 1.0f : -1.0f;
    for (int i = 0; i < 5000; ++i) {
      const float prev = x;
      x = smoothDamp(x, c.to, vel, c.smoothTime, c.maxSpeed, c.dt);
      ASSERT_LE((x - c.to) * dir, 0.0f) << "overshoot at step " << i << " from " << c.from;
      ASSERT_GE((x - prev) * dir, -1e-6f) << "moved backwards at step " << i;
      // The cases with a start velocity have no speed cap, so this concerns those starting from
      // rest. At speed 5 and 1/60 s a step may cover about 0.083, plus 1% for rounding.
      if (c.startVelocity == 0.0f) {
        ASSERT_LE(std::fabs(x - prev), c.maxSpeed * c.dt * 1.01f + 1e-6f) << "speed cap broken at step " << i;
      }
    }
    EXPECT_NEAR(x, c.to, 1e-3f) << "from " << c.from;
  }

  float vel = 3.0f;
  EXPECT_EQ(smoothDamp(1.0f, 1.0f, vel, 0.3f, kInfinity, 0.0f), 1.0f);  // no time, no NaN
  // With no time passed the velocity is kept; the next call, which has time but no distance to
  // cover, clears it.
  EXPECT_EQ(vel, 3.0f);
  // Sitting on the target with leftover velocity: stays, rather than drifting off and back.
  EXPECT_EQ(smoothDamp(1.0f, 1.0f, vel, 0.3f, kInfinity, 0.1f), 1.0f);
  EXPECT_EQ(vel, 0.0f);

  const Vec3 goal{4, 0, -3};
  struct VecCase {
    Vec3 startVelocity;
    float maxSpeed;
  } vecCases[] = {{{80, 0, -60}, kInfinity}, {{}, 2.0f}};  // rushing at the goal; capped from rest
  for (const VecCase& c : vecCases) {
    Vec3 p{}, v = c.startVelocity;
    for (int i = 0; i < 3000; ++i) {
      const Vec3 prev = p;
      p = smoothDamp(p, goal, v, 0.2f, c.maxSpeed, 1 / 20.0f);
      ASSERT_LE(distance(p, prev), c.maxSpeed / 20.0f * 1.01f + 1e-6f) << "speed cap broken at step " << i;
      // The dot product turns negative once p crosses the plane through the goal at right angles
      // to the path from the origin.
      ASSERT_GE(dot(goal - p, goal), -1e-4f) << "passed the goal at step " << i;
    }
    EXPECT_TRUE(near(p, goal, 1e-3f));
  }
}

TEST(Vectors, BasicsAndFormatting) {
  EXPECT_EQ((Vec3{1, 2.5f, -3}.toString()), "(1.0, 2.5, -3.0)");
  EXPECT_EQ((Vec2{1, 2}.toString()), "(1.0, 2.0)");
  // A zero vector has no direction and normalizes to zero, not NaN.
  EXPECT_TRUE(exactEquals(Vec3::zero().normalized(), Vec3::zero()));
  EXPECT_TRUE((Vec3{1, 0, 0}) == (Vec3{1.000001f, 0, 0}));  // tolerance
  EXPECT_FALSE(exactEquals(Vec3{1, 0, 0}, Vec3{1.000001f, 0, 0}));
  EXPECT_TRUE((Vec3{1, 0, 0}) != (Vec3{1.001f, 0, 0}));
  // Left-handed axes.
  EXPECT_TRUE(near(cross(Vec3::right(), Vec3::up()), Vec3::forward()));
  EXPECT_FLOAT_EQ(angle(Vec3::forward(), Vec3::right()), 90.0f);
  EXPECT_FLOAT_EQ(angle(Vec3::zero(), Vec3::right()), 0.0f);
  EXPECT_TRUE(near(reflect(Vec3{1, -1, 0}, Vec3::up()), Vec3{1, 1, 0}));
  EXPECT_TRUE(near(projectOnPlane(Vec3{1, 2, 3}, Vec3::up()), Vec3{1, 0, 3}));
  // The length of (3, 0, 4) is 5, so the vector is scaled by 1/5.
  EXPECT_TRUE(near(clampMagnitude(Vec3{3, 0, 4}, 1.0f), Vec3{0.6f, 0, 0.8f}));
  EXPECT_TRUE(near(lerp(Vec3::zero(), Vec3::one(), 3.0f), Vec3::one()));
}
