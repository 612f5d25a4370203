/*
 * Holds the vector functions that must handle edge cases: zero lengths, rounding before acos, and
 * steps that could pass their target. The Vec2 and Vec3 versions follow the same logic, and both
 * smoothDamp forms share one template.
 */
#include "platform/math/vector.h"

#include <cstdio>

namespace eng {

namespace {
std::string formatComponents(const float* c, int n) {
  std::string out = "(";
  char buf[32];
  for (int i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(c[i]));
    if (i) out += ", ";
    out += buf;
  }
  return out + ")";
}
}  // namespace

Vec2 Vec2::normalized() const {
  const float m = magnitude();
  // Lengths up to 1e-5 give the zero vector, which callers can test for to detect a missing
  // direction.
  return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
}

Vec3 Vec3::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
}

std::string Vec2::toString() const {
  const float c[] = {x, y};
  return formatComponents(c, 2);
}
std::string Vec3::toString() const {
  const float c[] = {x, y, z};
  return formatComponents(c, 3);
}
std::string Vec4::toString() const {
  const float c[] = {x, y, z, w};
  return formatComponents(c, 4);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
  const Vec2 d = target - current;
  const float sq = d.sqrMagnitude();
  // Squares are compared to avoid a root, so the sign of the limit is checked first: at distance 3
  // a limit of -5 would otherwise pass as 9 <= 25 and jump to the target instead of moving away.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
  const Vec3 d = target - current;
  const float sq = d.sqrMagnitude();
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vec2 clampMagnitude(Vec2 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  // A zero vector never gets here, as 0 is not greater than a square, so the division has a
  // nonzero length.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vec3 clampMagnitude(Vec3 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

float angle(Vec2 from, Vec2 to) {
  const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; the
  // clamp prevents that.
  return std::acos(clamp(dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float angle(Vec3 from, Vec3 to) {
  const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return std::acos(clamp(dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 project(Vec3 v, Vec3 onNormal) {
  const float sq = onNormal.sqrMagnitude();
  if (sq < 1e-15f) return Vec3{};
  // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) is 6
  // / 4 = 1.5 times the normal, or (3, 0, 0).
  return onNormal * (dot(v, onNormal) / sq);
}

Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }

namespace {
// One damping step shared by the vector forms; V is Vec2 or Vec3.
template <typename V>
V smoothDampVec(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Written as a negation so that NaN is rejected along with zero and negative steps; velocity is
  // left unchanged.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap approximation of exp(-x). With smoothTime 0.2 and deltaTime 0.1, x is 1 and decay is 1
  // / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const V originalTarget = target;
  // Capping the distance still to cover is what limits the speed; target is then moved to match,
  // so the real one is kept for the test below.
  const V change = clampMagnitude(current - target, std::fmax(0.0f, maxSpeed) * smoothTime);
  target = current - change;

  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V output = target + (change + temp) * decay;

  // Stop on the target rather than pass it (starting on it counts, as in the float form).
  const V toTarget = originalTarget - current;
  if (toTarget.sqrMagnitude() == 0.0f || dot(toTarget, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = V{};
  }
  return output;
}
}  // namespace

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
  return smoothDampVec(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
  return smoothDampVec(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace eng
