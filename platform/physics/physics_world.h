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

#include "platform/core/subsystem.h"
#include "platform/physics/ray.h"

namespace eng {

class CharacterController;

class PhysicsWorld : public FrameSubsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current();

  void onFixedStep(float fixedDeltaTime) override;

  bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask, bool hitTriggers);
  unsigned moveController(CharacterController& cc, const Vec3& motion);

  // Bullet objects alive now (bodies and collider objects); for tests and benchmarks.
  int objectCount() const;
  // Steps run so far.
  long stepCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
