/*
 * Defines the small float vectors that the other math types build on, with their operators and
 * helpers. Nearly all the work is in free functions that take vectors by value and return a new
 * one. The static members of Vec2 and Vec3 are thin forwards to that same code, defined last
 * because they need the free functions declared first. Short functions are inline here, while
 * longer ones with edge cases live in vector.cpp. smoothDamp alone carries state from call to
 * call, through a velocity that the caller owns.
 */
#pragma once
// 2D, 3D and 4D float vectors. World space is left-handed: x right, y up, z forward.
// == compares with a small tolerance (distance under 1e-5); exactEquals compares bitwise values.

#include <cmath>
#include <string>

#include "platform/math/mathf.h"

namespace eng {

// Vec2::toVec3 returns a Vec3 by value; a forward declaration is enough to declare it, but its
// body has to wait until Vec3 is complete.
struct Vec3;

// An aggregate with no constructors, so {x, y} initializes it throughout the math code. Adding a
// constructor would change what those braces mean.
struct Vec2 {
  float x = 0.0f, y = 0.0f;

  // The index is not range-checked: whatever is not 0 selects y, so v[2] quietly reads y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  // Cheaper than magnitude because it skips the root; compare it with a squared limit, such as
  // 1e-10 for a distance of 1e-5.
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vec2 normalized() const;  // zero (or tiny) vector stays zero
  Vec3 toVec3(float z = 0.0f) const;
  std::string toString() const;  // "(1.0, 2.0)"

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 up() { return {0, 1}; }
  static constexpr Vec2 down() { return {0, -1}; }
  static constexpr Vec2 left() { return {-1, 0}; }
  static constexpr Vec2 right() { return {1, 0}; }

  static float dot(const Vec2& a, const Vec2& b);
  static float distance(const Vec2& a, const Vec2& b);
  static Vec2 lerp(const Vec2& a, const Vec2& b, float t);
  static Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t);
  static Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDistanceDelta);
  static Vec2 scale(const Vec2& a, const Vec2& b);
  static Vec2 min(const Vec2& a, const Vec2& b);
  static Vec2 max(const Vec2& a, const Vec2& b);
  static Vec2 clampMagnitude(const Vec2& v, float maxLength);
  static float angle(const Vec2& from, const Vec2& to);
  // velocity is read and rewritten by each call, so the caller keeps one per followed value,
  // starts it at zero for a follow from rest, and passes it back unchanged next time.
  static Vec2 smoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime,
                         float maxSpeed, float deltaTime);
};

// A position, direction or scale alike; the type does not record which, so the caller picks the
// matching transform, such as Mat4::multiplyPoint or Mat4::multiplyVector.
struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  // An index other than 0 or 1 selects z, including negative ones.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vec3 normalized() const;  // zero (or tiny) vector stays zero
  // Drops z with no projection or divide.
  Vec2 toVec2() const { return {x, y}; }
  std::string toString() const;  // "(1.0, 2.5, -3.0)"

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }

  static Vec3 normalize(const Vec3& v);
  static float dot(const Vec3& a, const Vec3& b);
  static Vec3 cross(const Vec3& a, const Vec3& b);
  static float distance(const Vec3& a, const Vec3& b);
  static Vec3 lerp(const Vec3& a, const Vec3& b, float t);
  static Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t);
  static Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
  // Only the form with a speed cap has a static version; the shorter overload without maxSpeed
  // exists as a free function.
  static Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                         float maxSpeed, float deltaTime);
  static float angle(const Vec3& from, const Vec3& to);
  static Vec3 project(const Vec3& v, const Vec3& onNormal);
  static Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal);
  static Vec3 reflect(const Vec3& direction, const Vec3& normal);
  static Vec3 scale(const Vec3& a, const Vec3& b);
  static Vec3 min(const Vec3& a, const Vec3& b);
  static Vec3 max(const Vec3& a, const Vec3& b);
  static Vec3 clampMagnitude(const Vec3& v, float maxLength);
};

// w defaults to 0, and in a product with a Mat4 that cancels the translation column. Set w to 1 to
// transform a point.
struct Vec4 {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Drops w without dividing by it, so a projected vector needs its perspective divide done
  // separately.
  Vec3 toVec3() const { return {x, y, z}; }
  std::string toString() const;

  static constexpr Vec4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vec4 one() { return {1, 1, 1, 1}; }
};

inline Vec3 toVec3(const Vec2& v, float z = 0.0f) { return {v.x, v.y, z}; }
inline Vec2 toVec2(const Vec3& v) { return {v.x, v.y}; }
// The default for z belongs to the declaration inside Vec2 and must not be repeated here.
inline Vec3 Vec2::toVec3(float z) const { return {x, y, z}; }

// ---- Vec2 operators and functions ----
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
// s is not checked: dividing by zero yields infinities or NaN, so callers test the length first,
// as normalized does.
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
inline Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
inline Vec2& operator*=(Vec2& a, float s) { return a = a * s; }
inline Vec2& operator/=(Vec2& a, float s) { return a = a / s; }
// 1e-10 is the square of the 1e-5 tolerance. The tolerance is absolute, so (1, 0) equals
// (1.000005, 0), while near 1000 adjacent floats are already about 6e-5 apart and the test is in
// effect exact. It is not transitive either, so it does not suit hashing or sorted keys.
inline bool operator==(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }
// Uses float ==, so 0 equals -0 and a NaN component makes a vector unequal even to itself.
inline bool exactEquals(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Multiplies component by component, unlike dot, which sums the products into one number.
inline Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
// t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0). At t = 1 rounding
// can leave the result a hair off b.
inline Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2). fmin
// returns the other operand when one is NaN.
inline Vec2 min(Vec2 a, Vec2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
inline Vec2 max(Vec2 a, Vec2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
// Steps by at most maxDistanceDelta and returns target itself once within reach, so a loop can
// stop on an exact comparison.
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistanceDelta);
Vec2 clampMagnitude(Vec2 v, float maxLength);
float angle(Vec2 from, Vec2 to);  // degrees, 0..180
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

// ---- Vec3 operators and functions ----
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
inline Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
inline Vec3& operator*=(Vec3& a, float s) { return a = a * s; }
inline Vec3& operator/=(Vec3& a, float s) { return a = a / s; }
// The 1e-5 tolerance applies to the distance between the vectors, not to each component
// separately.
inline bool operator==(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }
inline bool exactEquals(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Left-handed world: cross(right, up) == forward.
inline Vec3 cross(Vec3 a, Vec3 b) {
  // The order of operands matters, since swapping them negates the result. Right (1, 0, 0) with up
  // (0, 1, 0) leaves only z = 1 * 1 - 0 * 0 = 1. Parallel inputs give zero, which
  // Quat::lookRotation uses to notice an unusable up.
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
inline Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline Vec3 min(Vec3 a, Vec3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
inline Vec3 max(Vec3 a, Vec3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
inline Vec3 normalize(Vec3 v) { return v.normalized(); }
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
// Critically damped follow with velocity state and a speed cap; never passes the target.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
// The fifth argument is deltaTime here but maxSpeed in the full form, so adding or dropping one
// argument changes what that position means.
inline Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return smoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}
float angle(Vec3 from, Vec3 to);  // degrees, 0..180; 0 if either is zero
// Gives zero when onNormal is nearly zero, and projectOnPlane then returns v unchanged.
Vec3 project(Vec3 v, Vec3 onNormal);
Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);
// normal must be unit length, as the result is not divided by its square. (1, -1, 0) off (0, 1, 0)
// has dot -1 and gives (1, 1, 0); with normal (0, 2, 0) it would give (1, 7, 0).
inline Vec3 reflect(Vec3 direction, Vec3 normal) { return direction - normal * (2.0f * dot(normal, direction)); }
// Shortens only: a vector already within maxLength comes back untouched, so this cannot be used to
// set a length.
Vec3 clampMagnitude(Vec3 v, float maxLength);

// ---- Vec4 operators ----
inline Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vec4 operator-(Vec4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vec4 operator*(float s, Vec4 a) { return a * s; }
inline Vec4 operator/(Vec4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// w counts towards the distance like the other components, so a point and a direction with equal
// x, y and z differ.
inline bool operator==(Vec4 a, Vec4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(Vec4 a, Vec4 b) { return !(a == b); }
inline bool exactEquals(Vec4 a, Vec4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
inline float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline Vec4 scale(Vec4 a, Vec4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
inline Vec4 lerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
inline Vec4 lerp(Vec4 a, Vec4 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// ---- static forms (Vec3::dot(a, b) and dot(a, b) are the same) ----
inline float Vec2::dot(const Vec2& a, const Vec2& b) { return eng::dot(a, b); }
// The eng:: prefix is required in these forwards: inside a member, the plain name finds the static
// member first, and the call would recurse into itself.
inline float Vec2::distance(const Vec2& a, const Vec2& b) { return eng::distance(a, b); }
inline Vec2 Vec2::lerp(const Vec2& a, const Vec2& b, float t) { return eng::lerp(a, b, t); }
inline Vec2 Vec2::lerpUnclamped(const Vec2& a, const Vec2& b, float t) { return eng::lerpUnclamped(a, b, t); }
inline Vec2 Vec2::moveTowards(const Vec2& c, const Vec2& t, float d) { return eng::moveTowards(c, t, d); }
inline Vec2 Vec2::scale(const Vec2& a, const Vec2& b) { return eng::scale(a, b); }
inline Vec2 Vec2::min(const Vec2& a, const Vec2& b) { return eng::min(a, b); }
inline Vec2 Vec2::max(const Vec2& a, const Vec2& b) { return eng::max(a, b); }
inline Vec2 Vec2::clampMagnitude(const Vec2& v, float m) { return eng::clampMagnitude(v, m); }
inline float Vec2::angle(const Vec2& a, const Vec2& b) { return eng::angle(a, b); }
// vel is handed on by reference, so the caller's velocity is updated just as with the free
// function.
inline Vec2 Vec2::smoothDamp(const Vec2& c, const Vec2& t, Vec2& vel, float st, float ms, float dt) {
  return eng::smoothDamp(c, t, vel, st, ms, dt);
}

inline Vec3 Vec3::normalize(const Vec3& v) { return v.normalized(); }
inline float Vec3::dot(const Vec3& a, const Vec3& b) { return eng::dot(a, b); }
inline Vec3 Vec3::cross(const Vec3& a, const Vec3& b) { return eng::cross(a, b); }
inline float Vec3::distance(const Vec3& a, const Vec3& b) { return eng::distance(a, b); }
inline Vec3 Vec3::lerp(const Vec3& a, const Vec3& b, float t) { return eng::lerp(a, b, t); }
inline Vec3 Vec3::lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return eng::lerpUnclamped(a, b, t); }
inline Vec3 Vec3::moveTowards(const Vec3& c, const Vec3& t, float d) { return eng::moveTowards(c, t, d); }
inline Vec3 Vec3::smoothDamp(const Vec3& c, const Vec3& t, Vec3& vel, float st, float ms, float dt) {
  return eng::smoothDamp(c, t, vel, st, ms, dt);
}
inline float Vec3::angle(const Vec3& a, const Vec3& b) { return eng::angle(a, b); }
// n may have any length here, whereas reflect below expects a unit normal.
inline Vec3 Vec3::project(const Vec3& v, const Vec3& n) { return eng::project(v, n); }
inline Vec3 Vec3::projectOnPlane(const Vec3& v, const Vec3& n) { return eng::projectOnPlane(v, n); }
inline Vec3 Vec3::reflect(const Vec3& d, const Vec3& n) { return eng::reflect(d, n); }
inline Vec3 Vec3::scale(const Vec3& a, const Vec3& b) { return eng::scale(a, b); }
inline Vec3 Vec3::min(const Vec3& a, const Vec3& b) { return eng::min(a, b); }
inline Vec3 Vec3::max(const Vec3& a, const Vec3& b) { return eng::max(a, b); }
inline Vec3 Vec3::clampMagnitude(const Vec3& v, float m) { return eng::clampMagnitude(v, m); }

}  // namespace eng
