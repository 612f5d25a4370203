#pragma once
// A body moved by the physics step. The colliders on the same object (not
// triggers) are its shape. Its transform may also be set by code: the next
// step then teleports the body there (velocity kept); for a dynamic body the
// move is swept, so a body flown by translation still hits what lies between
// its old and new place.
#include <cstdint>

#include "platform/core/object.h"
#include "platform/math/vector.h"

namespace eng {

enum class ForceMode {
  Force,           // mass-dependent, over one step
  Acceleration,    // mass-independent, over one step
  Impulse,         // mass-dependent, at once
  VelocityChange,  // mass-independent, at once
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  uint64_t id() const { return id_; }

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  // A kinematic body follows its transform and is not moved by forces.
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool k);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool f);

  // Read back after every step; a set takes effect at the next step.
  Vec3 velocity() const { return velocity_; }
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void setAngularVelocity(const Vec3& w);

  void addForce(const Vec3& v, ForceMode mode = ForceMode::Force);
  // Acceleration still waiting for the next step (Force and Acceleration modes).
  Vec3 pendingAcceleration() const { return pendingAcceleration_; }

  // World pose of the body (its transform).
  Vec3 position() const;
  void setPosition(const Vec3& p);
  // Same as setting the transform; for kinematic bodies driven by code.
  void movePosition(const Vec3& p) { setPosition(p); }

  // Bumped by changes that need the body rebuilt (mass, kinematic, gravity, rotation freeze).
  uint32_t version() const { return version_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  uint64_t id_;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  Vec3 velocity_;
  Vec3 angularVelocity_;
  bool velocityDirty_ = false;
  Vec3 pendingAcceleration_;
  uint32_t version_ = 0;
};

}  // namespace eng
