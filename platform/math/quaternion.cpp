/*
 * Builds rotations from Euler angles, an axis or directions, reads them back as angles, and blends
 * between them. lookRotation turns its three axes into a quaternion through fromBasis, while slerp
 * and rotateTowards only work out t and leave the blend to slerpUnclamped. Since q and -q are the
 * same rotation, the blends first flip one input to the nearer sign. A zero forward, axis or
 * quaternion falls back to identity instead of dividing by zero.
 */
#include "platform/math/quaternion.h"

#include <cstdio>

namespace eng {

namespace {

// Wraps degrees into [0, 360); float rounding can turn a tiny negative into 360.
float wrap360(double deg) {
  // fmod keeps the sign of its input, so -30 stays -30 here and needs the extra turn below to
  // become 330.
  double d = std::fmod(deg, 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  if (f >= 360.0f) f = 0.0f;
  return f;
}

// Quaternion from an orthonormal basis given as the rotated x, y and z axes.
Quat fromBasis(const Vec3& xa, const Vec3& ya, const Vec3& za) {
  const float m00 = xa.x, m10 = xa.y, m20 = xa.z;
  const float m01 = ya.x, m11 = ya.y, m21 = ya.z;
  const float m02 = za.x, m12 = za.y, m22 = za.z;
  Quat q;
  const float trace = m00 + m11 + m22;
  // Each branch solves first for a component that is well away from zero, since s is four times
  // that component and divides the others. Half a turn about y has diagonal (-1, 1, -1) and trace
  // -1, so the m11 branch runs with s = 4 and gives (0, 1, 0, 0).
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

// Dividing by 360 rather than 180 gives half-angles in radians, which is what a quaternion stores.
// euler(0, 90, 0) has hy = pi/4 and gives about (0, 0.707, 0, 0.707).
Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  // q = qy * qx * qz, expanded.
  const double hx = xDeg * (kPI / 360.0), hy = yDeg * (kPI / 360.0), hz = zDeg * (kPI / 360.0);
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vec3 Quat::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz, worked in double for accuracy near the poles.
  const double qx = x, qy = y, qz = z, qw = w;
  const double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n < 1e-20) return {};
  // Scaling by 2 / n instead of 2 keeps the matrix a pure rotation even when the quaternion is not
  // unit length.
  const double s = 2.0 / n;
  const double m00 = 1.0 - s * (qy * qy + qz * qz);
  const double m02 = s * (qx * qz + qw * qy);
  const double m10 = s * (qx * qy + qw * qz);
  const double m11 = 1.0 - s * (qx * qx + qz * qz);
  const double m12 = s * (qy * qz - qw * qx);
  const double m20 = s * (qx * qz - qw * qy);
  const double m22 = 1.0 - s * (qx * qx + qy * qy);

  // m12 = -sin(pitch); the row (m10, m11) has length cos(pitch).
  const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
  const double pitch = std::atan2(-m12, cosPitch);
  double yaw, roll;
  if (cosPitch > 1e-6) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: yaw and roll share an axis, put it all in yaw.
    roll = 0.0;
    // m02 and m22 both carry a factor cos(pitch) and vanish here, so yaw is read from the first
    // column, which is (cos yaw, 0, -sin yaw) once roll is zero.
    yaw = std::atan2(-m20, m00);
  }
  const double r2d = 180.0 / 3.14159265358979323846;
  return {wrap360(pitch * r2d), wrap360(yaw * r2d), wrap360(roll * r2d)};
}

Quat Quat::angleAxis(float deg, const Vec3& axis) {
  const Vec3 a = axis.normalized();
  if (a.sqrMagnitude() == 0.0f) return identity();
  const float h = deg * kDeg2Rad * 0.5f;
  const float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

void Quat::toAngleAxis(float& deg, Vec3& axis) const {
  Quat q = normalized();
  // Flipping to w >= 0 picks the shorter turn, so deg ends up in 0..180.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  const float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
  deg = 2.0f * std::acos(clamp(q.w, -1.0f, 1.0f)) * kRad2Deg;
  // s is the sine of the half-angle; near zero the axis is undefined, so a fixed unit axis is
  // returned.
  axis = s > 1e-6f ? Vec3{q.x / s, q.y / s, q.z / s} : Vec3::right();
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vec3 r = eng::cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) {
    // Up is parallel to forward (or zero): any right-angle up will do.
    return fromToRotation(Vec3::forward(), f);
  }
  r = r.normalized();
  // The up axis is rebuilt from f and r, so forward is kept and the given up only settles the
  // roll.
  const Vec3 u = eng::cross(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float d = eng::dot(a, b);
  // Here the cross product and 1 + d both approach zero, so the general formula below would have
  // no usable axis.
  if (d < -0.999999f) {
    // Opposite: half a turn about any axis perpendicular to from.
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = cross(Vec3::up(), a);
    return angleAxis(180.0f, axis);
  }
  const Vec3 c = cross(a, b);
  // (c, 1 + d) is the wanted quaternion scaled by twice the cosine of the half-angle, so
  // normalizing is enough and no trigonometry is needed. Forward to right gives (0, 1, 0, 1),
  // which becomes 90 degrees about y.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::inverse(const Quat& q) {
  const float n = eng::dot(q, q);
  if (n < 1e-30f) return identity();
  // Dividing the conjugate by the squared length makes this a true inverse for non-unit
  // quaternions too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quat Quat::normalized() const {
  const float n = std::sqrt(eng::dot(*this, *this));
  if (n < 1e-15f) return identity();
  return {x / n, y / n, z / n, w / n};
}

std::string Quat::toString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f, %.1f)", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(z), static_cast<double>(w));
  return buf;
}

float angle(const Quat& a, const Quat& b) {
  const float d = std::fmin(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  // acos is imprecise near 1, so rotations within about 0.16 degrees count as equal. rotateTowards
  // relies on this exact 0 to finish on its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat slerpUnclamped(const Quat& a, const Quat& bIn, float t) {
  Quat b = bIn;
  float d = dot(a, b);
  if (d < 0.0f) {  // the short way round
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // sin(theta) tends to zero for close rotations, so plain linear weights are used and the final
  // normalize restores unit length.
  if (d > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(clamp(d, -1.0f, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat lerp(const Quat& a, const Quat& bIn, float t) {
  t = clamp01(t);
  const Quat b = dot(a, bIn) < 0.0f ? Quat{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
  const float a = angle(from, to);
  if (a == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t and
  // turns away from the target.
  return slerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / a));
}

}  // namespace eng
