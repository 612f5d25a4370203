#pragma once
// An upright capsule moved by move(): it slides along the colliders in its
// way instead of passing through them, and is not pushed by forces. It is
// also a collider: it fires the triggers it enters and reports
// onCollisionEnter/Exit against any solid collider it touches, checked each
// physics step whether it was moved by move() or by setting its transform.
#include "platform/physics/collider.h"

namespace eng {

enum CollisionFlags : unsigned { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public CapsuleShape {
 public:
  CharacterController() : CapsuleShape(Shape::Controller) {}

  // Gap kept between the capsule and what it slides along.
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float s) { skinWidth_ = s < 0 ? 0 : s; }

  // Moves by `motion` (world units), sliding along what it hits; does nothing
  // while switched off or inactive. Returns where it touched (CollisionFlags bits).
  unsigned move(const Vec3& motion);
  // Touched something below during the last move.
  bool isGrounded() const { return (lastFlags_ & kCollidedBelow) != 0; }
  unsigned collisionFlags() const { return lastFlags_; }
  // Displacement of the last move, as made (after sliding).
  Vec3 velocity() const { return velocity_; }

 private:
  friend class PhysicsWorld;
  float skinWidth_ = 0.01f;
  unsigned lastFlags_ = kCollidedNone;
  Vec3 velocity_;
};

}  // namespace eng
