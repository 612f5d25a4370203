#pragma once
// Scene-wide physics settings and queries. They act on the current
// PhysicsWorld (the runner registers one); without one, casts miss.
#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"

namespace eng {

class Physics {
 public:
  static Vec3 gravity();
  static void setGravity(const Vec3& g);  // default (0, -9.81, 0)

  // Nearest collider along the ray within maxDistance whose layer is in
  // layerMask. Triggers are hit unless hitTriggers is false.
  static bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                      int layerMask = LayerMask::kDefaultRaycastLayers, bool hitTriggers = true);
  static bool raycast(const Ray& ray, RaycastHit& hit) { return raycast(ray, 1e30f, hit); }
  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask = LayerMask::kDefaultRaycastLayers) {
    return raycast(Ray::make(origin, direction), maxDistance, hit, layerMask);
  }

  // Pairs of these layers neither collide nor trigger.
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);

  // Gravity back to default, all layer pairs colliding; for tests.
  static void resetForTests();
};

}  // namespace eng
