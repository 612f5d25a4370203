#include "platform/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_registry.h"
#include "platform/physics/rigidbody.h"

namespace eng {

namespace {

// Contact points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.02f;
// At most this many points of one pair are handed to the game.
constexpr size_t kMaxPointsPerPair = 8;

btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Vec3 toVec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
Quat toQuat(const btQuaternion& q) { return Quat{float(q.x()), float(q.y()), float(q.z()), float(q.w())}.normalized(); }
Vec3 absVec(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
uint64_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

enum class Motion { Static, Kinematic, Dynamic, Controller };

// One Bullet object: a Rigidbody with the solid colliders of its object, or a
// single collider that follows its transform.
struct Proxy {
  uint64_t key = 0;
  bool isBody = false;
  Motion motion = Motion::Static;
  bool trigger = false;
  int layer = 0;
  Ref<GameObject> object;
  Ref<Rigidbody> body;  // the body itself, or the attached body of a collider
  std::vector<Ref<Collider>> colliders;  // compound child index -> collider
  std::vector<uint64_t> signature;
  long mark = 0;

  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::unique_ptr<btCollisionShape> root;
  std::unique_ptr<btCollisionObject> co;
  btRigidBody* rb = nullptr;
  btCollisionShape* sweepShape = nullptr;  // convex child used to sweep teleports
  btTransform sweepLocal = btTransform::getIdentity();

  // Surface of the first collider, combined with the other side's per contact.
  float friction = 0, bounce = 0;
  CombineMode frictionMode = CombineMode::Average, bounceMode = CombineMode::Average;

  Vec3 writtenPos;  // dynamic bodies: pose written to the transform after the last step
  Quat writtenRot;
  Vec3 preStepVelocity;

  Collider* colliderAt(int index) const {
    if (colliders.empty()) return nullptr;
    if (colliders.size() == 1 || index < 0 || index >= static_cast<int>(colliders.size()))
      return colliders.front().get();
    return colliders[index].get();
  }
};

Proxy* proxyOf(const btCollisionObject* co) { return co ? static_cast<Proxy*>(co->getUserPointer()) : nullptr; }

// Bullet asks these for every new contact point; our objects combine by their modes.
btScalar combinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const Proxy* pa = proxyOf(a);
  const Proxy* pb = proxyOf(b);
  if (!pa || !pb) return a->getFriction() * b->getFriction();
  return combineSurfaceValues(pa->friction, pa->frictionMode, pb->friction, pb->frictionMode);
}

btScalar combinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
  const Proxy* pa = proxyOf(a);
  const Proxy* pb = proxyOf(b);
  if (!pa || !pb) return a->getRestitution() * b->getRestitution();
  return combineSurfaceValues(pa->bounce, pa->bounceMode, pb->bounce, pb->bounceMode);
}

bool layersIgnored(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (physics_detail::settings().ignore[a] >> b) & 1u;
}

// Which pairs interact: at least one side must move (body or controller); solid
// pairs need a dynamic body or a controller; triggers need only one mover.
bool pairAllowed(const Proxy& a, const Proxy& b) {
  if (&a == &b || a.colliders.empty() || b.colliders.empty()) return false;
  if (a.object == b.object) return false;
  if (a.body && a.body == b.body) return false;
  if (layersIgnored(a.layer, b.layer)) return false;
  if (a.motion == Motion::Static && b.motion == Motion::Static) return false;
  if (a.trigger || b.trigger) return true;
  auto drives = [](Motion m) { return m == Motion::Dynamic || m == Motion::Controller; };
  return drives(a.motion) || drives(b.motion);
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Proxy* a = proxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Proxy* b = proxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    return a && b && pairAllowed(*a, *b);
  }
};

struct PairKey {
  uint64_t a, b;
  bool trigger;
  bool operator<(const PairKey& o) const { return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger); }
};

struct PairPoint {
  Vec3 point;
  Vec3 normal;  // towards `first`
  float separation;
};

struct PairInfo {
  Ref<Collider> first, second;  // first has the lower id
  bool trigger = false;
  std::vector<PairPoint> points;
  Vec3 relativeVelocity;  // first's velocity minus second's
};

// Sweep of a convex shape that keeps the nearest solid hit the shape moves
// into, and every trigger it passes on the way.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  struct Hit {
    const Proxy* proxy = nullptr;
    int child = -1;
    float fraction = 1;
    Vec3 normal, point;
  };
  const Proxy* self;
  Vec3 dir;
  bool wantTriggers;
  bool solidOnlyAgainstAll;  // controllers: any solid counts, not only pair-allowed ones
  Hit solid;
  bool hasSolid = false;
  std::vector<Hit> triggers;

  SweepCallback(const Proxy* s, Vec3 d, bool triggersToo, bool anySolid)
      : self(s), dir(d), wantTriggers(triggersToo), solidOnlyAgainstAll(anySolid) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Proxy* o = proxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!o || o == self || o->colliders.empty()) return false;
    if (o->trigger) return wantTriggers && pairAllowed(*self, *o);
    if (solidOnlyAgainstAll)
      return o->object != self->object && !(self->body && o->body == self->body) &&
             !layersIgnored(self->layer, o->layer);
    return pairAllowed(*self, *o);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const Proxy* o = proxyOf(r.m_hitCollisionObject);
    if (!o) return m_closestHitFraction;
    Hit h;
    h.proxy = o;
    h.child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    h.fraction = float(r.m_hitFraction);
    h.normal = toVec(normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal)
                   .normalized();
    h.point = toVec(r.m_hitPointLocal);
    if (o->trigger) {
      triggers.push_back(h);
      return m_closestHitFraction;
    }
    // Touching or moving away from the surface is not a hit.
    if (dot(h.normal, dir) >= -1e-4f) return m_closestHitFraction;
    if (!hasSolid || h.fraction < solid.fraction) {
      solid = h;
      hasSolid = true;
      m_closestHitFraction = r.m_hitFraction;
    }
    return m_closestHitFraction;
  }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  int mask;
  bool hitTriggers;
  int child = -1;
  RayCallback(const btVector3& from, const btVector3& to, int m, bool t)
      : ClosestRayResultCallback(from, to), mask(m), hitTriggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Proxy* o = proxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!o || o->colliders.empty()) return false;
    if (o->trigger && !hitTriggers) return false;
    const Collider* c = o->colliders.front().get();
    return c && ((mask >> c->gameObject().layer()) & 1);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int idx = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const btScalar f = ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    child = idx;
    return f;
  }
};

std::vector<PhysicsWorld*>& worlds() {
  static std::vector<PhysicsWorld*> w;
  return w;
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::map<uint64_t, std::unique_ptr<Proxy>> proxies;
  std::map<PairKey, PairInfo> previous, current, swept;
  long epoch = 0;
  long steps = 0;
  bool dispatching = false;

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(bt(physics_detail::settings().gravity));
    gCalculateCombinedFrictionCallback = combinedFriction;
    gCalculateCombinedRestitutionCallback = combinedBounce;
  }
  ~Impl() {
    for (auto& [id, p] : proxies) removeFromWorld(*p);
    proxies.clear();
  }

  // ---- building ----

  // Shape of one collider at this scale; null when it has nothing to collide with.
  std::unique_ptr<btCollisionShape> makeShape(Proxy& p, const Collider& c, const Vec3& scale, bool convexOnly,
                                              bool bakeCenter) {
    const Vec3 s = absVec(scale);
    const float maxS = std::max({s.x, s.y, s.z});
    switch (c.shape()) {
      case Collider::Shape::Box: {
        const Vec3 half = Vec3::scale(absVec(static_cast<const BoxCollider&>(c).size()), s) * 0.5f;
        return std::make_unique<btBoxShape>(bt(max(half, Vec3{1e-4f, 1e-4f, 1e-4f})));
      }
      case Collider::Shape::Sphere:
        return std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(static_cast<const SphereCollider&>(c).radius()) * maxS));
      case Collider::Shape::Capsule: {
        const auto& cap = static_cast<const CapsuleCollider&>(c);
        const int axis = cap.direction();
        const float radial = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        const float r = std::max(1e-4f, std::fabs(cap.radius()) * radial);
        const float h = std::max(0.0f, std::fabs(cap.height()) * s[axis] - 2 * r);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
        return std::make_unique<btCapsuleShape>(r, h);
      }
      case Collider::Shape::Controller: {
        const auto& cc = static_cast<const CharacterController&>(c);
        const float r = std::max(1e-4f, std::fabs(cc.radius()) * std::max(s.x, s.z));
        const float h = std::max(0.0f, std::fabs(cc.height()) * s.y - 2 * r);
        return std::make_unique<btCapsuleShape>(r, h);
      }
      case Collider::Shape::Mesh: {
        const auto& m = static_cast<const MeshCollider&>(c);
        if (m.indices().size() < 3) return nullptr;
        const Vec3 offset = bakeCenter ? Vec3::scale(c.center(), scale) : Vec3{};
        auto vert = [&](int i) { return bt(Vec3::scale(m.vertices()[i], scale) + offset); };
        if (convexOnly) {
          auto hull = std::make_unique<btConvexHullShape>();
          for (int i : m.indices()) hull->addPoint(vert(i), false);
          hull->recalcLocalAabb();
          return hull;
        }
        auto mesh = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i + 2 < m.indices().size(); i += 3)
          mesh->addTriangle(vert(m.indices()[i]), vert(m.indices()[i + 1]), vert(m.indices()[i + 2]), false);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        p.meshes.push_back(std::move(mesh));
        return shape;
      }
    }
    return nullptr;
  }

  btTransform poseOf(const Proxy& p) const {
    const Transform& t = p.object->transform();
    const Quat rot = p.motion == Motion::Controller ? Quat::identity() : t.rotation();
    return btTransform(bt(rot), bt(t.position()));
  }

  void build(Proxy& p, const Vec3& scale) {
    const bool convexOnly = p.isBody;
    // A lone mesh keeps its exact triangles; everything else goes in a compound
    // so each collider's centre is a child offset.
    if (!p.isBody && p.colliders.size() == 1 && p.colliders[0]->shape() == Collider::Shape::Mesh) {
      p.root = makeShape(p, *p.colliders[0], scale, false, true);
    } else {
      auto compound = std::make_unique<btCompoundShape>();
      for (auto& cr : p.colliders) {
        auto child = makeShape(p, *cr, scale, convexOnly, false);
        if (!child) child = std::make_unique<btSphereShape>(1e-4f);
        const btTransform local(btQuaternion::getIdentity(), bt(Vec3::scale(cr->center(), scale)));
        if (!p.sweepShape && child->isConvex()) {
          p.sweepShape = child.get();
          p.sweepLocal = local;
        }
        compound->addChildShape(local, child.get());
        p.childShapes.push_back(std::move(child));
      }
      if (p.colliders.empty()) {
        auto dot = std::make_unique<btSphereShape>(0.01f);
        compound->addChildShape(btTransform::getIdentity(), dot.get());
        p.childShapes.push_back(std::move(dot));
      }
      p.root = std::move(compound);
    }
    if (!p.root) p.root = std::make_unique<btSphereShape>(1e-4f);

    const btTransform pose = poseOf(p);
    const Collider* first = p.colliders.empty() ? nullptr : p.colliders.front().get();
    if (p.isBody) {
      Rigidbody& rb = *p.body;
      const bool dynamic = p.motion == Motion::Dynamic;
      const btScalar mass = dynamic ? rb.mass() : 0;
      btVector3 inertia(0, 0, 0);
      if (dynamic) p.root->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p.root.get(), inertia);
      info.m_startWorldTransform = pose;
      auto body = std::make_unique<btRigidBody>(info);
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      if (!dynamic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      if (p.colliders.empty())
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      if (dynamic) {
        body->setLinearVelocity(bt(rb.velocity_));
        body->setAngularVelocity(bt(rb.freezeRotation() ? Vec3{} : rb.angularVelocity_));
        // Continuous detection for fast flight under physics.
        btVector3 centre;
        btScalar radius = 0;
        (p.sweepShape ? p.sweepShape : p.root.get())->getBoundingSphere(centre, radius);
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.9f);
      }
      p.rb = body.get();
      p.co = std::move(body);
    } else {
      p.co = std::make_unique<btCollisionObject>();
      p.co->setCollisionShape(p.root.get());
      p.co->setWorldTransform(pose);
      p.co->setInterpolationWorldTransform(pose);
      int flags = p.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                               : btCollisionObject::CF_KINEMATIC_OBJECT;
      p.co->setCollisionFlags(p.co->getCollisionFlags() | flags);
    }
    if (p.trigger) p.co->setCollisionFlags(p.co->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (first) {
      p.friction = first->friction();
      p.bounce = first->bounciness();
      p.frictionMode = first->frictionCombine();
      p.bounceMode = first->bounceCombine();
      p.co->setFriction(p.friction);
      p.co->setRestitution(p.bounce);
    }
    p.co->setUserPointer(&p);
    p.co->forceActivationState(DISABLE_DEACTIVATION);
    if (p.rb)
      world.addRigidBody(p.rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
      world.addCollisionObject(p.co.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    p.writtenPos = p.object->transform().position();
    p.writtenRot = p.object->transform().rotation();
  }

  void removeFromWorld(Proxy& p) {
    if (!p.co) return;
    if (p.rb)
      world.removeRigidBody(p.rb);
    else
      world.removeCollisionObject(p.co.get());
    p.co->setUserPointer(nullptr);
  }

  void ensure(uint64_t key, std::vector<uint64_t> sig, bool isBody, Motion motion, bool trigger, GameObject& obj,
              Rigidbody* body, std::vector<Collider*> colliders, const Vec3& scale) {
    auto it = proxies.find(key);
    if (it != proxies.end()) {
      if (it->second->signature == sig) {
        it->second->mark = epoch;
        return;
      }
      removeFromWorld(*it->second);
      proxies.erase(it);
    }
    auto p = std::make_unique<Proxy>();
    p->key = key;
    p->isBody = isBody;
    p->motion = motion;
    p->trigger = trigger;
    p->layer = obj.layer();
    p->object = &obj;
    p->body = body;
    for (Collider* c : colliders) p->colliders.emplace_back(c);
    p->signature = std::move(sig);
    p->mark = epoch;
    build(*p, scale);
    proxies.emplace(key, std::move(p));
  }

  // Brings the Bullet objects in line with the live components.
  void reconcile() {
    ++epoch;
    auto& reg = physics_detail::registry();
    std::erase_if(reg.colliders, [](const Ref<Collider>& r) { return !r; });
    std::erase_if(reg.bodies, [](const Ref<Rigidbody>& r) { return !r; });
    auto addScale = [](std::vector<uint64_t>& sig, const Vec3& s) {
      sig.push_back(bits(s.x));
      sig.push_back(bits(s.y));
      sig.push_back(bits(s.z));
    };

    for (const Ref<Rigidbody>& r : reg.bodies) {
      Rigidbody* rb = r.get();
      if (!rb || !rb->isActiveAndEnabled()) continue;
      GameObject& obj = rb->gameObject();
      std::vector<Collider*> cols;
      for (auto& comp : obj.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (c && c->isActiveAndEnabled() && !c->isTrigger() && c->shape() != Collider::Shape::Controller)
          cols.push_back(c);
      }
      const Vec3 scale = obj.transform().lossyScale();
      std::vector<uint64_t> sig{rb->version(), rb->isKinematic(), uint64_t(obj.layer())};
      addScale(sig, scale);
      for (Collider* c : cols) {
        sig.push_back(c->id());
        sig.push_back(c->version());
      }
      ensure(rb->id(), std::move(sig), true, rb->isKinematic() ? Motion::Kinematic : Motion::Dynamic, false, obj, rb,
             cols, scale);
    }

    for (const Ref<Collider>& r : reg.colliders) {
      Collider* c = r.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      GameObject& obj = c->gameObject();
      const bool isController = c->shape() == Collider::Shape::Controller;
      if (!isController && !c->isTrigger())
        if (Rigidbody* own = obj.getComponent<Rigidbody>(); own && own->isActiveAndEnabled()) continue;
      Rigidbody* attached = isController ? nullptr : c->attachedRigidbody();
      const Motion motion = isController ? Motion::Controller : attached ? Motion::Kinematic : Motion::Static;
      const Vec3 scale = obj.transform().lossyScale();
      std::vector<uint64_t> sig{c->version(), uint64_t(obj.layer()), attached ? attached->id() : 0,
                                uint64_t(motion)};
      addScale(sig, scale);
      ensure(c->id(), std::move(sig), false, motion, c->isTrigger(), obj, attached, {c}, scale);
    }

    for (auto it = proxies.begin(); it != proxies.end();) {
      if (it->second->mark != epoch) {
        removeFromWorld(*it->second);
        it = proxies.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Moves everything that follows its transform there.
  void syncFollowers() {
    for (auto& [id, p] : proxies) {
      if (p->motion == Motion::Dynamic || !p->object) continue;
      const btTransform pose = poseOf(*p);
      p->co->setWorldTransform(pose);
      if (p->motion == Motion::Static) p->co->setInterpolationWorldTransform(pose);
    }
  }

  void syncForQueries() {
    reconcile();
    syncFollowers();
    world.updateAabbs();
  }

  // ---- contacts ----

  void addPair(std::map<PairKey, PairInfo>& into, Collider* ca, Collider* cb, bool trigger, const Vec3& point,
               Vec3 normalTowardsA, float separation, const Vec3& velA, const Vec3& velB) {
    if (!ca || !cb || ca == cb) return;
    Vec3 rel = velA - velB;
    if (ca->id() > cb->id()) {
      std::swap(ca, cb);
      normalTowardsA = -normalTowardsA;
      rel = -rel;
    }
    PairInfo& info = into[PairKey{ca->id(), cb->id(), trigger}];
    if (!info.first) {
      info.first = ca;
      info.second = cb;
      info.trigger = trigger;
      info.relativeVelocity = rel;
    }
    if (info.points.size() < kMaxPointsPerPair) info.points.push_back({point, normalTowardsA, separation});
  }

  void gatherContacts() {
    current.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      Proxy* a = proxyOf(m->getBody0());
      Proxy* b = proxyOf(m->getBody1());
      if (!a || !b) continue;
      const bool trigger = a->trigger || b->trigger;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > kContactOffset) continue;
        addPair(current, a->colliderAt(pt.m_index0), b->colliderAt(pt.m_index1), trigger,
                toVec(pt.getPositionWorldOnB()), toVec(pt.m_normalWorldOnB), float(pt.getDistance()),
                a->preStepVelocity, b->preStepVelocity);
      }
    }
    for (auto& [key, info] : swept) {
      auto& dst = current[key];
      if (!dst.first) dst = info;
    }
    swept.clear();
  }

  // ---- teleports ----

  // The body's transform was set by code: move the body there, stopping at
  // the first solid surface on the way and noting the triggers passed.
  void teleport(Proxy& p, const Vec3& newPos, const Quat& newRot) {
    btTransform from = p.rb->getWorldTransform();
    btTransform to(bt(newRot), bt(newPos));
    const Vec3 motion = newPos - toVec(from.getOrigin());
    if (p.sweepShape && motion.sqrMagnitude() > 1e-10f && !p.trigger) {
      const Vec3 dir = motion.normalized();
      SweepCallback cb(&p, dir, true, false);
      const btTransform fromShape = from * p.sweepLocal;
      const btTransform toShape = btTransform(bt(newRot), bt(newPos)) * p.sweepLocal;
      world.convexSweepTest(static_cast<btConvexShape*>(p.sweepShape), fromShape, toShape, cb);
      const float stop = cb.hasSolid ? cb.solid.fraction : 1.0f;
      const float len = motion.magnitude();
      Collider* self = p.colliderAt(0);
      for (const auto& h : cb.triggers)
        if (h.fraction <= stop)
          addPair(swept, self, h.proxy->colliderAt(h.child), true, h.point, h.normal, 0, p.preStepVelocity, {});
      if (cb.hasSolid) {
        const float travel = std::max(0.0f, stop * len - 1e-3f);
        to.setOrigin(from.getOrigin() + bt(dir * travel));
        addPair(swept, self, cb.solid.proxy->colliderAt(cb.solid.child), false, cb.solid.point, cb.solid.normal, 0,
                p.preStepVelocity, cb.solid.proxy->preStepVelocity);
      }
    }
    p.rb->setWorldTransform(to);
    p.rb->setInterpolationWorldTransform(to);
    p.rb->activate(true);
  }

  // ---- the step ----

  void prepareBodies(float dt) {
    const btVector3 g = bt(physics_detail::settings().gravity);
    world.setGravity(g);
    for (auto& [id, p] : proxies) {
      p->preStepVelocity = {};
      if (p->motion != Motion::Dynamic || !p->rb || !p->body) continue;
      Rigidbody& rb = *p->body;
      btRigidBody& body = *p->rb;
      if (rb.velocityDirty_) {
        body.setLinearVelocity(bt(rb.velocity_));
        body.setAngularVelocity(bt(rb.angularVelocity_));
        rb.velocityDirty_ = false;
      }
      Vec3 v = toVec(body.getLinearVelocity()) + rb.pendingAcceleration_ * dt;
      rb.pendingAcceleration_ = {};
      v *= 1.0f / (1.0f + dt * rb.drag());
      Vec3 w = rb.freezeRotation() ? Vec3{} : toVec(body.getAngularVelocity()) * (1.0f / (1.0f + dt * rb.angularDrag()));
      body.setLinearVelocity(bt(v));
      body.setAngularVelocity(bt(w));
      body.setAngularFactor(rb.freezeRotation() ? 0 : 1);
      body.setGravity(rb.useGravity() ? g : btVector3(0, 0, 0));
      p->preStepVelocity = v;

      const Transform& t = p->object->transform();
      const Vec3 pos = t.position();
      const Quat rot = t.rotation();
      if ((pos - p->writtenPos).sqrMagnitude() > 1e-8f || rot != p->writtenRot) teleport(*p, pos, rot);
    }
  }

  void writeBack() {
    for (auto& [id, p] : proxies) {
      if (p->motion != Motion::Dynamic || !p->rb || !p->body || !p->object) continue;
      Rigidbody& rb = *p->body;
      const btTransform& wt = p->rb->getWorldTransform();
      Transform& t = p->object->transform();
      t.setPosition(toVec(wt.getOrigin()));
      if (!rb.freezeRotation()) t.setRotation(toQuat(wt.getRotation()));
      p->writtenPos = t.position();
      p->writtenRot = t.rotation();
      if (!rb.velocityDirty_) {
        rb.velocity_ = toVec(p->rb->getLinearVelocity());
        rb.angularVelocity_ = toVec(p->rb->getAngularVelocity());
      }
    }
  }

  // ---- dispatch ----

  static void sendTo(GameObject& target, const std::function<void(Component&)>& call, const Ref<Collider>& self,
                     const Ref<Collider>& other) {
    std::vector<Ref<Component>> comps;
    for (auto& c : target.components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
      if (!self || !other) return;
      Component* c = r.get();
      if (!c || c->gameObject().isDestroying() || !c->gameObject().activeInHierarchy()) continue;
      call(*c);
    }
  }

  // The collider's object, then the attached body's object when it is another one.
  static void sendToOwners(const Ref<Collider>& self, const Ref<Collider>& other,
                           const std::function<void(Component&)>& call) {
    if (!self) return;
    Ref<GameObject> own = &self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    Ref<GameObject> bodyObj = rb ? &rb->gameObject() : nullptr;
    if (own) sendTo(*own, call, self, other);
    if (bodyObj && bodyObj != own && self && other) sendTo(*bodyObj, call, self, other);
  }

  static Collision makeCollision(const PairInfo& info, bool forFirst) {
    Collider* me = forFirst ? info.first.get() : info.second.get();
    Collider* other = forFirst ? info.second.get() : info.first.get();
    Collision c;
    c.collider = other;
    c.gameObject = &other->gameObject();
    c.rigidbody = other->attachedRigidbody();
    c.transform = &other->transform();
    c.tag = other->gameObject().tag();
    c.name = other->gameObject().name();
    c.relativeVelocity = forFirst ? info.relativeVelocity : -info.relativeVelocity;
    for (const PairPoint& p : info.points)
      c.contacts.push_back({p.point, forFirst ? p.normal : -p.normal, p.separation, me, other});
    return c;
  }

  static void dispatchPair(const PairInfo& info, bool enter) {
    const Ref<Collider> a = info.first, b = info.second;
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    if (info.trigger) {
      sendToOwners(a, b, [&](Component& c) {
        if (enter) c.onTriggerEnter(*b); else c.onTriggerExit(*b);
      });
      sendToOwners(b, a, [&](Component& c) {
        if (enter) c.onTriggerEnter(*a); else c.onTriggerExit(*a);
      });
    } else {
      const Collision ca = makeCollision(info, true);
      const Collision cb = makeCollision(info, false);
      sendToOwners(a, b, [&](Component& c) {
        if (enter) c.onCollisionEnter(ca); else c.onCollisionExit(ca);
      });
      sendToOwners(b, a, [&](Component& c) {
        if (enter) c.onCollisionEnter(cb); else c.onCollisionExit(cb);
      });
    }
  }

  void dispatch() {
    // Exits first, so a body passing from one zone into the next leaves before it enters.
    std::vector<const PairInfo*> exits, enters;
    for (auto& [key, info] : previous)
      if (!current.count(key)) exits.push_back(&info);
    for (auto& [key, info] : current)
      if (!previous.count(key)) enters.push_back(&info);
    dispatching = true;
    for (const PairInfo* info : exits) dispatchPair(*info, false);
    for (const PairInfo* info : enters) dispatchPair(*info, true);
    dispatching = false;
    previous = std::move(current);
    current.clear();
  }

  void step(float dt) {
    reconcile();
    syncFollowers();
    prepareBodies(dt);
    world.stepSimulation(dt, 0, dt);
    writeBack();
    gatherContacts();
    ++steps;
    dispatch();
  }

  // ---- controller ----

  unsigned moveController(CharacterController& cc, const Vec3& motion) {
    syncForQueries();
    auto it = proxies.find(cc.id());
    Transform& t = cc.transform();
    Vec3 pos = t.position();
    const Vec3 start = pos;
    unsigned flags = kCollidedNone;
    if (it != proxies.end() && it->second->root && it->second->root->isCompound()) {
      Proxy& p = *it->second;
      auto* compound = static_cast<btCompoundShape*>(p.root.get());
      auto* capsule = static_cast<btConvexShape*>(compound->getChildShape(0));
      const btTransform local = compound->getChildTransform(0);
      Vec3 remaining = motion;
      for (int iter = 0; iter < 4 && remaining.sqrMagnitude() > 1e-12f; ++iter) {
        const float len = remaining.magnitude();
        const Vec3 dir = remaining / len;
        SweepCallback cb(&p, dir, false, true);
        const btTransform from = btTransform(btQuaternion::getIdentity(), bt(pos)) * local;
        const btTransform to = btTransform(btQuaternion::getIdentity(), bt(pos + remaining)) * local;
        world.convexSweepTest(capsule, from, to, cb);
        if (!cb.hasSolid) {
          pos += remaining;
          break;
        }
        const float travel = std::max(0.0f, cb.solid.fraction * len - cc.skinWidth());
        pos += dir * travel;
        const Vec3 n = cb.solid.normal;
        flags |= n.y > 0.7f ? kCollidedBelow : n.y < -0.7f ? kCollidedAbove : kCollidedSides;
        const Vec3 left = remaining - dir * travel;
        remaining = left - n * dot(left, n);
      }
      t.setPosition(pos);
      p.co->setWorldTransform(poseOf(p));
      world.updateSingleAabb(p.co.get());
    } else {
      t.setPosition(pos + motion);
    }
    cc.velocity_ = t.position() - start;
    cc.lastFlags_ = flags;
    return flags;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { worlds().push_back(this); }

PhysicsWorld::~PhysicsWorld() {
  Engine::get().removeSubsystem(this);
  std::erase(worlds(), this);
}

PhysicsWorld* PhysicsWorld::current() { return worlds().empty() ? nullptr : worlds().back(); }

void PhysicsWorld::onFixedStep(float fixedDeltaTime) {
  if (impl_->dispatching) return;
  try {
    impl_->step(fixedDeltaTime);
  } catch (const std::exception& e) {
    log::error(std::string("Physics step failed: ") + e.what());
  }
}

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask, bool hitTriggers) {
  hit = RaycastHit{};
  const Vec3 dir = ray.direction.normalized();
  if (dir.sqrMagnitude() < 0.5f || !(maxDistance > 0)) return false;
  const float dist = std::min(maxDistance, 1e6f);
  impl_->syncForQueries();
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + dir * dist);
  RayCallback cb(from, to, layerMask, hitTriggers);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  const Proxy* p = proxyOf(cb.m_collisionObject);
  Collider* c = p ? p->colliderAt(cb.child) : nullptr;
  if (!c) return false;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.transform = &c->transform();
  hit.point = toVec(cb.m_hitPointWorld);
  hit.normal = toVec(cb.m_hitNormalWorld).normalized();
  hit.distance = float(cb.m_closestHitFraction) * dist;
  return true;
}

unsigned PhysicsWorld::moveController(CharacterController& cc, const Vec3& motion) {
  return impl_->moveController(cc, motion);
}

int PhysicsWorld::objectCount() const { return impl_->world.getNumCollisionObjects(); }
long PhysicsWorld::stepCount() const { return impl_->steps; }

}  // namespace eng
