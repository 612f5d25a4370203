/*
 * Builds, combines, inverts and applies 4x4 transforms. Elements are stored column by column, so
 * row r of column c is m[c * 4 + r] and the translation sits in m[12] to m[14]. Vectors are
 * columns on the right, which means a * b applies b first and then a. The camera builders take +z
 * as forward and map depth to -1..1, so a point normally goes through a model matrix, then lookAt,
 * then perspective or ortho, and multiplyPoint does the final divide by w.
 */
#include "platform/math/matrix.h"

#include <cstdio>

namespace eng {

void Mat4::setColumn(int col, const Vec4& v) {
  m[col * 4] = v.x;
  m[col * 4 + 1] = v.y;
  m[col * 4 + 2] = v.z;
  m[col * 4 + 3] = v.w;
}

// A row's elements lie four apart because storage runs down the columns.
void Mat4::setRow(int row, const Vec4& v) {
  m[row] = v.x;
  m[4 + row] = v.y;
  m[8 + row] = v.z;
  m[12 + row] = v.w;
}

Mat4 Mat4::identity() {
  Mat4 r;
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

Mat4 Mat4::translate(const Vec3& v) {
  Mat4 r = identity();
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

// Only the diagonal is written, so this needs a default-constructed Mat4 to be all zeros; rotate
// and perspective depend on the same.
Mat4 Mat4::scale(const Vec3& v) {
  Mat4 r;
  r.m[0] = v.x;
  r.m[5] = v.y;
  r.m[10] = v.z;
  r.m[15] = 1.0f;
  return r;
}

// Expects a unit quaternion; any other length would distort the result. For 90 degrees about z (z
// = w = 0.7071) zz and wz are both 1, so the first column becomes (0, 1, 0): the x axis turns to
// +y.
Mat4 Mat4::rotate(const Quat& q) {
  const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Mat4 r;
  r.set(0, 0, 1 - (yy + zz));
  r.set(0, 1, xy - wz);
  r.set(0, 2, xz + wy);
  r.set(1, 0, xy + wz);
  r.set(1, 1, 1 - (xx + zz));
  r.set(1, 2, yz - wx);
  r.set(2, 0, xz - wy);
  r.set(2, 1, yz + wx);
  r.set(2, 2, 1 - (xx + yy));
  r.m[15] = 1.0f;
  return r;
}

// Equals translate * rotate * scale without two full products: scaling on the right just
// multiplies each rotation column by one factor. Points are therefore scaled first, then rotated,
// then moved.
Mat4 Mat4::trs(const Vec3& pos, const Quat& rot, const Vec3& scl) {
  Mat4 r = rotate(rot);
  for (int row = 0; row < 3; ++row) {
    r.m[0 + row] *= scl.x;
    r.m[4 + row] *= scl.y;
    r.m[8 + row] *= scl.z;
  }
  r.m[12] = pos.x;
  r.m[13] = pos.y;
  r.m[14] = pos.z;
  return r;
}

// The field of view is vertical, and aspect is width over height. With near 1 and far 3 the depth
// row is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1 after the divide by w. aspect
// must not be zero, nor zNear equal zFar.
Mat4 Mat4::perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
  Mat4 r;
  r.set(0, 0, f / aspect);
  r.set(1, 1, f);
  r.set(2, 2, (zFar + zNear) / (zFar - zNear));
  r.set(2, 3, -2.0f * zFar * zNear / (zFar - zNear));
  r.set(3, 2, 1.0f);  // w = view z (+z is in front of the camera)
  return r;
}

// Maps each range linearly to -1..1: with left 0 and right 800, x = 0 goes to -1, 400 to 0 and 800
// to 1. Opposite bounds must differ or the division fails; swapping top and bottom flips y.
Mat4 Mat4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Mat4 r = identity();
  r.set(0, 0, 2.0f / (right - left));
  r.set(1, 1, 2.0f / (top - bottom));
  r.set(2, 2, 2.0f / (zFar - zNear));
  r.set(0, 3, -(right + left) / (right - left));
  r.set(1, 3, -(top + bottom) / (top - bottom));
  r.set(2, 3, -(zFar + zNear) / (zFar - zNear));
  return r;
}

Mat4 Mat4::lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
  const Quat q = Quat::lookRotation(target - eye, up);
  const Vec3 r = q * Vec3::right(), u = q * Vec3::up(), f = q * Vec3::forward();
  Mat4 v = identity();
  // The camera's axes become rows, which transposes, and so inverts, its rotation. The -dot terms
  // then place the eye itself at the origin.
  v.setRow(0, {r.x, r.y, r.z, -dot(r, eye)});
  v.setRow(1, {u.x, u.y, u.z, -dot(u, eye)});
  v.setRow(2, {f.x, f.y, f.z, -dot(f, eye)});
  return v;
}

bool Mat4::tryInverse(Mat4& out) const {
  // Cofactor expansion, worked in double so near-singular game matrices stay usable.
  double a[16], inv[16];
  // Working on a copy, and writing out only at the end, lets out be this same matrix.
  for (int i = 0; i < 16; ++i) a[i] = m[i];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

  // Reuses the cofactors already computed: the first stored column times the matching first row of
  // inv gives the determinant.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // Rejects NaN and infinity as well as a vanishing determinant, and leaves out untouched. The
  // limit is low enough for small scales: a uniform 1e-5 has determinant 1e-15 and still inverts.
  if (!std::isfinite(det) || std::fabs(det) < 1e-30) return false;
  const double invDet = 1.0 / det;
  for (int i = 0; i < 16; ++i) out.m[i] = static_cast<float>(inv[i] * invDet);
  return true;
}

// A singular matrix yields a default-constructed Mat4 with no other signal; call tryInverse where
// failure matters.
Mat4 Mat4::inverse() const {
  Mat4 r;
  if (!tryInverse(r)) return Mat4{};
  return r;
}

float Mat4::determinant() const {
  // Laplace expansion along the first row via 2x2 minors of the bottom rows.
  auto g = [this](int r, int c) { return static_cast<double>(get(r, c)); };
  // s0 to s5 are the 2x2 minors of the top two rows, one per pair of columns, and c0 to c5 those
  // of the bottom two. The final sum pairs each s with the c of the two remaining columns: s0 uses
  // columns 0 and 1, c5 columns 2 and 3.
  const double s0 = g(0, 0) * g(1, 1) - g(1, 0) * g(0, 1);
  const double s1 = g(0, 0) * g(1, 2) - g(1, 0) * g(0, 2);
  const double s2 = g(0, 0) * g(1, 3) - g(1, 0) * g(0, 3);
  const double s3 = g(0, 1) * g(1, 2) - g(1, 1) * g(0, 2);
  const double s4 = g(0, 1) * g(1, 3) - g(1, 1) * g(0, 3);
  const double s5 = g(0, 2) * g(1, 3) - g(1, 2) * g(0, 3);
  const double c5 = g(2, 2) * g(3, 3) - g(3, 2) * g(2, 3);
  const double c4 = g(2, 1) * g(3, 3) - g(3, 1) * g(2, 3);
  const double c3 = g(2, 1) * g(3, 2) - g(3, 1) * g(2, 2);
  const double c2 = g(2, 0) * g(3, 3) - g(3, 0) * g(2, 3);
  const double c1 = g(2, 0) * g(3, 2) - g(3, 0) * g(2, 2);
  const double c0 = g(2, 0) * g(3, 1) - g(3, 0) * g(2, 1);
  return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Mat4 Mat4::transpose() const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.set(row, col, get(col, row));
  return r;
}

// The comparison is exact, so a matrix times its inverse may fail this through rounding.
bool Mat4::isIdentity() const { return *this == identity(); }

Vec3 Mat4::multiplyPoint(const Vec3& p) const {
  const Vec4 r = *this * Vec4{p.x, p.y, p.z, 1.0f};
  // A point on the camera plane has no projection; avoid dividing by zero.
  const float w = r.w != 0.0f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the bottom row and the divide. It matches multiplyPoint for matrices whose last row is 0,
// 0, 0, 1, such as those from trs, but not for a perspective matrix.
Vec3 Mat4::multiplyPoint3x4(const Vec3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets. Surface normals under uneven
// scaling need the inverse transpose instead.
Vec3 Mat4::multiplyVector(const Vec3& v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

std::string Mat4::toString() const {
  std::string out;
  char buf[96];
  for (int row = 0; row < 4; ++row) {
    std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(get(row, 0)),
                  static_cast<double>(get(row, 1)), static_cast<double>(get(row, 2)), static_cast<double>(get(row, 3)));
    out += buf;
  }
  return out;
}

// Order matters: translate by 10 times scale by 2 takes x = 1 to 12, while the reverse order gives
// 22.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = s;
    }
  return r;
}

Vec4 operator*(const Mat4& a, const Vec4& v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// Compares without tolerance, unlike Color; a matrix holding a NaN is not even equal to itself.
bool operator==(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace eng
