/*
 * Hands a move to the current physics world, which sweeps and slides the capsule, or shifts the
 * transform directly when there is none.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics_world.h"

namespace eng {

unsigned CharacterController::move(const Vec3& motion) {
  // The flags and velocity of the last real move stay as they were.
  if (!isActiveAndEnabled()) return kCollidedNone;
  if (PhysicsWorld* w = PhysicsWorld::current()) return w->moveController(*this, motion);
  // No physics world: nothing to collide with.
  transform().setPosition(transform().position() + motion);
  velocity_ = motion;
  lastFlags_ = kCollidedNone;
  return lastFlags_;
}

}  // namespace eng
