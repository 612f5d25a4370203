#pragma once
// A ray in world space: cameras make them through a screen point, physics
// casts them.
#include "platform/math/vector.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length when made by Ray::make or a camera

  static Ray make(const Vec3& origin, const Vec3& direction) { return {origin, direction.normalized()}; }
  Vec3 getPoint(float distance) const { return origin + direction.normalized() * distance; }
};

}  // namespace eng
