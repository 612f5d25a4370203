#pragma once
// The physics step, on Bullet. Each fixed step it
//   1 creates, rebuilds or drops the Bullet objects of the live colliders and bodies,
//   2 moves kinematic bodies and body-less colliders to their transforms, and
//     teleports (with a sweep) dynamic bodies whose transform was set by code,
//   3 steps Bullet once by the fixed step,
//   4 writes dynamic bodies back to their transforms,
//   5 gathers the touching pairs once each, derives enter/exit against the
//     previous step, and calls onCollision*/onTrigger* on every component of
//     both objects — after the step, never inside Bullet.
// Register one with Engine::get().addSubsystem(&world); the newest world is
// the one Physics:: queries and CharacterController::move use.
#include <memory>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/math/matrix.h"
#include "platform/physics/ray.h"

namespace eng {

class CharacterController;
class Rigidbody;
class Transform;

class PhysicsWorld : public FrameSubsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current();

  // A dynamic body falls asleep after 2 s below both speeds (m/s, rad/s) and
  // wakes on a contact, a force, a velocity set, or a move by code (of itself
  // or of a collider it touches).
  static constexpr float kSleepLinearSpeed = 0.05f;
  static constexpr float kSleepAngularSpeed = 0.1f;

  void onFixedStep(float fixedDeltaTime) override;

  bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask, bool hitTriggers);
  unsigned moveController(CharacterController& cc, const Vec3& motion);

  // Bullet objects alive now (bodies and collider objects); for tests and benchmarks.
  int objectCount() const;
  // Steps run so far.
  long stepCount() const;
  // Dynamic bodies not asleep.
  int awakeBodyCount() const;
  bool isAsleep(const Rigidbody& body) const;

  // Drawing between the steps. The transforms of bodies hold their physics
  // pose (game code reads that); what is drawn is that pose carried on between
  // the last two steps by how far game time has run past the last step, so a
  // fast ball moves smoothly at any frame rate. `correction` maps the body's
  // physics pose to its drawn one, for the body's object and all under it.
  struct DrawnPose {
    const Transform* transform;
    Mat4 correction;
  };
  // The moving bodies' corrections for this frame, ordered by transform address.
  const std::vector<DrawnPose>& drawnPoses();
  // The drawn pose of a body's object; false (and the transform's pose) for
  // anything that is not a moving body.
  bool drawnPose(const Transform& t, Vec3& position, Quat& rotation) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
