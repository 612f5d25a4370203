#pragma once
// What onCollisionEnter/Exit receive: the other collider and its object, the
// contact points of the pair in this step, and the relative velocity. Seen
// from the receiver: normals point from the other collider towards it.
// Pointers are valid during the callback only.
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;
  float separation = 0;  // negative when penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its attached body, or null
  Transform* transform = nullptr;
  std::string tag;   // the other object's tag
  std::string name;  // the other object's name
  std::vector<ContactPoint> contacts;  // empty on exit
  Vec3 relativeVelocity;               // this body's velocity minus the other's, before the step's response

  // First contact's normal (zero when there are none).
  Vec3 normal() const { return contacts.empty() ? Vec3{} : contacts.front().normal; }
};

}  // namespace eng
