/*
 * Keeps a body's settings and motion between physics steps and signals what changed. Mass and
 * kinematic changes raise version_ and call noteChange(), while velocity, gravity and
 * rotation-freeze changes mark the transform instead. Forces either change the velocity at once
 * through setVelocity() or add up in pendingAcceleration_.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/check.h"
#include "platform/physics/physics_registry.h"

namespace eng {

Rigidbody::Rigidbody() : id_(physics_detail::nextId()) {
  ENG_ASSERT(!physics_detail::registry().dispatching, "a rigid body added during physics dispatch");
  physics_detail::registry().bodies.emplace_back(this);
}
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { physics_detail::noteChange(); }
void Rigidbody::onDisable() { physics_detail::noteChange(); }

void Rigidbody::setMass(float m) {
  // Zero, negative and NaN masses all fail the comparison and become 1e-7, so addForce() never
  // divides by zero.
  mass_ = m > 1e-7f ? m : 1e-7f;
  ++version_;
  physics_detail::noteChange();
}

// A push: the body's transform is noted as changed, so the next step visits
// the body even while it sleeps.
void Rigidbody::setUseGravity(bool g) {
  useGravity_ = g;
  transform().noteChanged();
}

void Rigidbody::setIsKinematic(bool k) {
  if (k == isKinematic_) return;
  isKinematic_ = k;
  ++version_;
  physics_detail::noteChange();
}

void Rigidbody::setFreezeRotation(bool f) {
  freezeRotation_ = f;
  transform().noteChanged();
  if (f) setAngularVelocity({});
}

void Rigidbody::setVelocity(const Vec3& v) {
  velocity_ = v;
  velocityDirty_ = true;
  transform().noteChanged();
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  angularVelocity_ = w;
  velocityDirty_ = true;
  transform().noteChanged();
}

void Rigidbody::addForce(const Vec3& v, ForceMode mode) {
  switch (mode) {
    case ForceMode::VelocityChange: setVelocity(velocity_ + v); break;
    case ForceMode::Impulse: setVelocity(velocity_ + v / mass_); break;
    case ForceMode::Acceleration: pendingAcceleration_ += v; break;
    // Divided by the mass of this moment: 10 at mass 2 adds 5, and a later setMass() does not
    // rescale it.
    case ForceMode::Force: pendingAcceleration_ += v / mass_; break;
  }
  transform().noteChanged();
}

Vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const Vec3& p) { transform().setPosition(p); }

}  // namespace eng
