#pragma once
// What a ray cast hit. The ray itself is in platform/math/ray.h (included
// here, so code that includes this header keeps seeing it).
#include "platform/math/ray.h"
#include "platform/math/vector.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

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
