#pragma once
// 4x4 float matrix, column-major (m[col * 4 + row]) so it uploads to OpenGL as is.
// Transforms column vectors: (a * b) * v applies b first.
// A default-constructed Mat4 is all zeros; use Mat4::identity().

#include <string>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace eng {

struct Mat4 {
  float m[16] = {};

  float get(int row, int col) const { return m[col * 4 + row]; }
  void set(int row, int col, float v) { m[col * 4 + row] = v; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  float operator()(int row, int col) const { return m[col * 4 + row]; }
  Vec4 getColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
  Vec4 getRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  void setColumn(int col, const Vec4& v);
  void setRow(int row, const Vec4& v);
  const float* data() const { return m; }

  static Mat4 identity();
  static Mat4 translate(const Vec3& v);
  static Mat4 scale(const Vec3& v);
  static Mat4 rotate(const Quat& q);
  // translate(pos) * rotate(rot) * scale(scl).
  static Mat4 trs(const Vec3& pos, const Quat& rot, const Vec3& scl);

  // Projections map a LEFT-HANDED view space (camera at the origin looking down +z,
  // x right, y up — the camera's own axes in our world, no flip) to OpenGL clip space:
  // z = near -> NDC -1, z = far -> NDC +1. There is no mirror, so screen-space winding
  // is what the camera sees. The view matrix is simply the inverse of the camera's
  // world matrix (or lookAt below).
  static Mat4 perspective(float fovYDeg, float aspect, float zNear, float zFar);
  static Mat4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // View matrix (world -> left-handed view space as above) for an eye looking at target.
  static Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up = Vec3::up());

  // General inverse; a singular matrix gives the zero matrix (see tryInverse).
  Mat4 inverse() const;
  // Writes the inverse and returns true, or returns false and leaves out alone if singular.
  bool tryInverse(Mat4& out) const;
  Mat4 transpose() const;
  float determinant() const;
  bool isIdentity() const;  // exact

  Vec3 multiplyPoint(const Vec3& p) const;      // full 4x4 with projective divide
  Vec3 multiplyPoint3x4(const Vec3& p) const;   // affine: rotation/scale + translation
  Vec3 multiplyVector(const Vec3& v) const;     // 3x3 only, no translation
  Vec3 getPosition() const { return {m[12], m[13], m[14]}; }
  std::string toString() const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec4 operator*(const Mat4& a, const Vec4& v);
bool operator==(const Mat4& a, const Mat4& b);  // exact
inline bool operator!=(const Mat4& a, const Mat4& b) { return !(a == b); }

}  // namespace eng
