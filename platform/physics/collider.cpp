/*
 * Keeps collider settings and tells the physics world when they change. Constructing a collider
 * adds a handle to the registry; setters raise its version and the shared change count, which the
 * world compares at its next step or query to rebuild what differs.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/check.h"
#include "platform/physics/physics_registry.h"
#include "platform/physics/rigidbody.h"

namespace eng {

Collider::Collider(Shape shape) : shape_(shape), id_(physics_detail::nextId()) {
  // Callbacks run while this flag is set, and no collider may be made then.
  ENG_ASSERT(!physics_detail::registry().dispatching, "a collider added during physics dispatch");
  physics_detail::registry().colliders.emplace_back(this);
}

// The registry's handle is left behind; the world drops dead handles when it rebuilds.
Collider::~Collider() = default;

void Collider::changed() {
  ++version_;
  physics_detail::noteChange();
}

// No version bump: the world leaves out disabled colliders when it rebuilds, so the count alone is
// enough.
void Collider::onEnable() { physics_detail::noteChange(); }
void Collider::onDisable() { physics_detail::noteChange(); }

void Collider::setIsTrigger(bool t) {
  // An equal value returns early and so causes no rebuild.
  if (t == isTrigger_) return;
  isTrigger_ = t;
  changed();
}

void Collider::setCenter(const Vec3& c) {
  center_ = c;
  changed();
}

void Collider::setFriction(float f) {
  friction_ = f < 0 ? 0 : f;
  changed();
}

void Collider::setBounciness(float b) {
  bounciness_ = clamp01(b);
  changed();
}

void Collider::setFrictionCombine(CombineMode m) {
  frictionCombine_ = m;
  changed();
}

void Collider::setBounceCombine(CombineMode m) {
  bounceCombine_ = m;
  changed();
}

float combineSurfaceValues(float a, CombineMode modeA, float b, CombineMode modeB) {
  // Relies on the enum's order. Average with 0.6 against Maximum with 0.2 picks Maximum and gives
  // 0.6.
  switch (std::max(modeA, modeB)) {
    case CombineMode::Average: return (a + b) * 0.5f;
    case CombineMode::Minimum: return std::min(a, b);
    case CombineMode::Product: return a * b;
    case CombineMode::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at this object itself; a switched-off body is passed over and the search goes on
  // upwards.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void MeshCollider::setTriangles(std::vector<Vec3> vertices) {
  // Integer division drops an incomplete last triangle: 7 vertices become 6.
  vertices.resize(vertices.size() / 3 * 3);
  indices_.clear();
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) indices_.push_back(i);
  vertices_ = std::move(vertices);
  changed();
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  // Drop a trailing partial triangle and any triangle that indexes past the vertices.
  std::vector<int> clean;
  const int n = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    clean.insert(clean.end(), {a, b, c});
  }
  // Vertices are kept even when no triangle uses them, so the remaining indices still fit.
  vertices_ = std::move(vertices);
  indices_ = std::move(clean);
  changed();
}

}  // namespace eng
