/*
 * Owns the process-wide registry, id counter and settings that colliders, bodies and the physics
 * world share. Gravity and layer rules are only stored here, for the world to read as it runs;
 * raycasts go straight to the current world.
 */
#include "platform/physics/physics.h"

#include "platform/core/check.h"
#include "platform/physics/physics_registry.h"
#include "platform/physics/physics_world.h"

namespace eng {

namespace physics_detail {
Registry& registry() {
  static Registry r;
  return r;
}
uint64_t nextId() {
  static uint64_t next = 0;
  // The first id is 1, leaving 0 free to mean no body.
  return ++next;
}
Settings& settings() {
  static Settings s;
  return s;
}
}  // namespace physics_detail

Vec3 Physics::gravity() { return physics_detail::settings().gravity; }
void Physics::setGravity(const Vec3& g) { physics_detail::settings().gravity = g; }

bool Physics::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask, bool hitTriggers) {
  // Cleared first, so a miss never leaves an earlier hit behind.
  hit = RaycastHit{};
  PhysicsWorld* w = PhysicsWorld::current();
  return w && w->raycast(ray, maxDistance, hit, layerMask, hitTriggers);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  ENG_ASSERT(a >= 0 && a < 32 && b >= 0 && b < 32, "a layer outside 0-31");
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto& m = physics_detail::settings().ignore;
  if (ignore) {
    // Both directions are written, so the filter may ask in either order: layers 3 and 5 set bit 5
    // of m[3] and bit 3 of m[5].
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (physics_detail::settings().ignore[a] >> b) & 1u;
}

// Leaves the registry and the id counter alone.
void Physics::resetForTests() { physics_detail::settings() = physics_detail::Settings{}; }

}  // namespace eng
