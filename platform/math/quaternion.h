#pragma once
// Rotations as unit quaternions in the game's left-handed world (x right, y up, z forward).
// Euler angles are degrees applied z (roll), then x (pitch), then y (yaw): q = qy * qx * qz.
// A positive pitch tilts forward down; a positive yaw turns forward towards +x.
// A default-constructed Quat is the identity.

#include <string>

#include "platform/math/vector.h"

namespace eng {

struct Quat {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(const Vec3& deg) { return euler(deg.x, deg.y, deg.z); }
  static Quat angleAxis(float deg, const Vec3& axis);  // zero axis gives identity
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  // A zero forward gives identity; forward parallel to up still gives a valid rotation.
  static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
  static Quat fromToRotation(const Vec3& from, const Vec3& to);
  static Quat inverse(const Quat& q);
  static Quat normalize(const Quat& q);
  static float dot(const Quat& a, const Quat& b);
  static float angle(const Quat& a, const Quat& b);  // degrees, 0..180
  static Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped
  static Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
  static Quat lerp(const Quat& a, const Quat& b, float t);  // normalised, t clamped
  static Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);

  // Euler angles in degrees, each normalised to [0, 360).
  Vec3 eulerAngles() const;
  Quat inverse() const;
  Quat normalized() const;  // zero quaternion gives identity
  // Angle (degrees) and unit axis of this rotation.
  void toAngleAxis(float& deg, Vec3& axis) const;
  std::string toString() const;  // "(x, y, z, w)" with one decimal
};

// a * b applies b first, then a.
inline Quat operator*(const Quat& a, const Quat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q assumed unit length).
inline Vec3 operator*(const Quat& q, const Vec3& v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

inline float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Same rotation within a small tolerance (q and -q count as equal).
inline bool operator==(const Quat& a, const Quat& b) { return std::fabs(dot(a, b)) > 1.0f - 1e-6f; }
inline bool operator!=(const Quat& a, const Quat& b) { return !(a == b); }
inline bool exactEquals(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

inline Quat inverse(const Quat& q) { return Quat::inverse(q); }
inline Quat normalize(const Quat& q) { return q.normalized(); }
float angle(const Quat& a, const Quat& b);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);

inline float Quat::dot(const Quat& a, const Quat& b) { return eng::dot(a, b); }
inline float Quat::angle(const Quat& a, const Quat& b) { return eng::angle(a, b); }
inline Quat Quat::slerp(const Quat& a, const Quat& b, float t) { return eng::slerp(a, b, t); }
inline Quat Quat::slerpUnclamped(const Quat& a, const Quat& b, float t) { return eng::slerpUnclamped(a, b, t); }
inline Quat Quat::lerp(const Quat& a, const Quat& b, float t) { return eng::lerp(a, b, t); }
inline Quat Quat::rotateTowards(const Quat& f, const Quat& t, float d) { return eng::rotateTowards(f, t, d); }
inline Quat Quat::normalize(const Quat& q) { return q.normalized(); }
inline Quat Quat::inverse() const { return inverse(*this); }

}  // namespace eng
