#pragma once
// A ray in world space and what a ray cast hit. The render module makes rays
// from a camera through a screen point; physics casts them.
#include "platform/math/vector.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length when made by Ray::make or a camera

  static Ray make(const Vec3& origin, const Vec3& direction) { return {origin, direction.normalized()}; }
  Vec3 getPoint(float distance) const { return origin + direction.normalized() * distance; }
};

// Valid until the end of the frame in which the cast was made.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  Transform* transform = nullptr;  // the collider's transform
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace eng
