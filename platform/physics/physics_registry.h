#pragma once
// Internal: every collider and body ever made, as handles the physics world
// prunes when they die, plus the scene-wide settings behind Physics::.
#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/vector.h"

namespace eng {

class Collider;
class Rigidbody;

namespace physics_detail {

struct Registry {
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Rigidbody>> bodies;
  // Grows with every change that may alter the Bullet objects (a setting, a
  // switch on or off); the world rebuilds only when it moved on.
  uint64_t changes = 0;
  // Contact and trigger callbacks are running: no collider or body may be made.
  bool dispatching = false;
};
Registry& registry();
inline void noteChange() { ++registry().changes; }
// Ids shared by colliders and bodies; never reused within a run.
uint64_t nextId();

struct Settings {
  Vec3 gravity{0, -9.81f, 0};
  uint32_t ignore[32] = {};  // bit b of ignore[a]: layers a and b do not interact
};
Settings& settings();

}  // namespace physics_detail
}  // namespace eng
