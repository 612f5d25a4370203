#include "platform/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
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
  // What the pair filter reads, together.
  Motion motion = Motion::Static;
  bool trigger = false;
  int layer = 0;
  // The body and object it was built for, and its colliders as of the last
  // reconcile, when all were alive. A step reconciles first, which checks
  // them against the handles below, so within a step they are alive.
  Rigidbody* bodySeen = nullptr;
  GameObject* objectSeen = nullptr;
  std::vector<Collider*> raw;

  uint64_t key = 0;
  bool isBody = false;
  Ref<GameObject> object;
  Ref<Rigidbody> body;  // the body itself, or the attached body of a collider
  std::vector<Ref<Collider>> colliders;  // compound child index -> collider
  std::vector<uint64_t> signature;
  long mark = 0;
  // What the proxy was built from, checked when its transform changed (see stillMatches).
  Vec3 scale;
  uint64_t chain = 0;
  // Dynamic bodies: the gravity switch and rotation freeze last handed to Bullet (-1 none yet).
  int gravityMirror = -1, frozenMirror = -1;

  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::shared_ptr<btCollisionShape> root;  // shared with other proxies of the same sphere or box
  std::unique_ptr<btCollisionObject> co;
  btRigidBody* rb = nullptr;
  btCollisionShape* sweepShape = nullptr;  // convex shape (or compound child) used to sweep moves
  btTransform sweepLocal = btTransform::getIdentity();

  // Surface of the first collider, combined with the other side's per contact.
  float friction = 0, bounce = 0;
  CombineMode frictionMode = CombineMode::Average, bounceMode = CombineMode::Average;

  Vec3 writtenPos;  // dynamic bodies: pose written to the transform after the last step
  Quat writtenRot;
  Vec3 drawnFromPos;  // dynamic bodies: the pose before the last step, where drawing starts
  Quat drawnFromRot;
  bool asleepWritten = false;  // asleep, and its last pose and velocity are written back
  Vec3 preStepVelocity;
  // Followers: the pose they were last moved to, to tell a move by code.
  btTransform followed = btTransform::getIdentity();
  bool followedOnce = false;
  bool movedSinceStep = false;

  // The step visits only what is queued (see PhysicsWorld::Impl::reconcile).
  Transform* watched = nullptr;  // the transform it follows or writes, watched while built
  long visitRound = -1;   // dynamic bodies: queued for the round's prepareBodies
  long writeRound = -1;   // dynamic bodies: written back after that step
  bool syncQueued = false;  // followers: queued for syncFollowers
  bool resting = false;     // followers: in the list restFollowers puts to sleep
  bool retired = false;     // out of the world; freed once the lists let go of it

  // What Bullet's narrow phase reads of this object, as of the last step that
  // tested a pair of it, and how many times that changed (see NarrowPhase).
  btTransform narrowPose = btTransform::getIdentity();
  const btCollisionShape* narrowShape = nullptr;
  int narrowRevision = -1, narrowFlags = -1;
  float narrowFriction = 0, narrowBounce = 0;
  long narrowStep = -1;
  uint32_t narrowChanges = 0;

  Collider* colliderAt(int index) const {
    if (raw.empty()) return nullptr;
    if (raw.size() == 1 || index < 0 || index >= static_cast<int>(raw.size())) return raw.front();
    return raw[index];
  }
};

Proxy* proxyOf(const btCollisionObject* co) { return co ? static_cast<Proxy*>(co->getUserPointer()) : nullptr; }

// Bullet's narrow phase, passing over the pairs whose outcome cannot change.
// A pair with no moving body (static, kinematic, controllers, triggers) is
// tested every step while a side is awake, and a controller is always awake,
// so a fielder standing on the ground or in a zone is tested again and again
// with the same inputs. The test is a function of the two objects' poses and
// shapes and of the pair's contact manifolds: once a test with the same
// inputs has left the manifolds exactly as it found them, every further test
// would too, so it is left out until an input changes. The solver never
// touches such a pair's manifolds (no side has a mass), and pairs with a
// moving body are always tested.
class NarrowPhase {
 public:
  void dispatch(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, long step) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Proxy* pa = nullptr;
    Proxy* pb = nullptr;
    const bool fixedPair = a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() && (pa = proxyOf(a)) &&
                           (pb = proxyOf(b));
    if (!pair.m_algorithm) {
      btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
      // A new algorithm starts a new record, also where a freed one's address is used again.
      if (pair.m_algorithm) {
        if (fixedPair)
          memos_[pair.m_algorithm] = Memo{a, b, 0, 0, false};
        else if (!memos_.empty())
          memos_.erase(pair.m_algorithm);
      }
      return;
    }
    if (!fixedPair || !dispatcher.needsCollision(a, b)) {
      btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
      return;
    }
    const uint32_t ca = changes(*pa, *a, step), cb = changes(*pb, *b, step);
    auto it = memos_.find(pair.m_algorithm);
    const bool known = it != memos_.end() && it->second.a == a && it->second.b == b;
    const bool sameInputs = known && it->second.changesA == ca && it->second.changesB == cb;
    if (sameInputs && it->second.settled) return;
    if (sameInputs) take(pair, before_);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    bool settled = false;
    if (sameInputs) {
      take(pair, after_);
      settled = same(before_, after_);
    }
    memos_[pair.m_algorithm] = Memo{a, b, ca, cb, settled};
  }

 private:
  struct Memo {
    const btCollisionObject* a;
    const btCollisionObject* b;
    uint32_t changesA, changesB;  // the sides' input counts at the last test
    bool settled;                 // that test left the manifolds as they were
  };
  // One contact point, every field a test writes but the lifetime it counts up.
  struct Point {
    float v[27];
    int index[4];
    int flags;
  };
  struct Taken {
    std::vector<const btPersistentManifold*> manifolds;
    std::vector<int> counts;
    std::vector<Point> points;
  };

  // The object's input count, brought up to date once a step.
  static uint32_t changes(Proxy& p, const btCollisionObject& co, long step) {
    if (p.narrowStep == step) return p.narrowChanges;
    p.narrowStep = step;
    const btCollisionShape* shape = co.getCollisionShape();
    const int revision =
        shape && shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getUpdateRevision() : -1;
    const btTransform& t = co.getWorldTransform();
    bool same = shape == p.narrowShape && revision == p.narrowRevision && co.getCollisionFlags() == p.narrowFlags &&
                p.friction == p.narrowFriction && p.bounce == p.narrowBounce;
    for (int r = 0; r < 3 && same; ++r)
      for (int c = 0; c < 3 && same; ++c) same = t.getBasis()[r][c] == p.narrowPose.getBasis()[r][c];
    for (int c = 0; c < 3 && same; ++c) same = t.getOrigin()[c] == p.narrowPose.getOrigin()[c];
    if (!same) {
      p.narrowPose = t;
      p.narrowShape = shape;
      p.narrowRevision = revision;
      p.narrowFlags = co.getCollisionFlags();
      p.narrowFriction = p.friction;
      p.narrowBounce = p.bounce;
      ++p.narrowChanges;
    }
    return p.narrowChanges;
  }

  void take(const btBroadphasePair& pair, Taken& out) {
    out.manifolds.clear();
    out.counts.clear();
    out.points.clear();
    scratch_.resize(0);
    pair.m_algorithm->getAllContactManifolds(scratch_);
    for (int i = 0; i < scratch_.size(); ++i) {
      const btPersistentManifold* m = scratch_[i];
      out.manifolds.push_back(m);
      out.counts.push_back(m->getNumContacts());
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& q = m->getContactPoint(j);
        Point& pt = out.points.emplace_back();
        float* v = pt.v;
        for (const btVector3* vec : {&q.m_localPointA, &q.m_localPointB, &q.m_positionWorldOnA, &q.m_positionWorldOnB,
                                     &q.m_normalWorldOnB, &q.m_lateralFrictionDir1, &q.m_lateralFrictionDir2})
          for (int c = 0; c < 3; ++c) *v++ = float(vec->m_floats[c]);
        for (btScalar x : {q.m_distance1, q.m_combinedFriction, q.m_combinedRollingFriction, q.m_combinedSpinningFriction,
                           q.m_combinedRestitution, q.m_appliedImpulse})
          *v++ = float(x);
        pt.index[0] = q.m_partId0, pt.index[1] = q.m_partId1, pt.index[2] = q.m_index0, pt.index[3] = q.m_index1;
        pt.flags = q.m_contactPointFlags;
      }
    }
  }

  static bool same(const Taken& x, const Taken& y) {
    if (x.manifolds != y.manifolds || x.counts != y.counts || x.points.size() != y.points.size()) return false;
    for (size_t i = 0; i < x.points.size(); ++i) {
      const Point &p = x.points[i], &q = y.points[i];
      if (p.flags != q.flags || std::memcmp(p.index, q.index, sizeof p.index) != 0) return false;
      for (int k = 0; k < 27; ++k)
        if (!(p.v[k] == q.v[k]) && !(p.v[k] != p.v[k] && q.v[k] != q.v[k])) return false;  // NaN meets NaN
    }
    return true;
  }

  std::unordered_map<const btCollisionAlgorithm*, Memo> memos_;
  btManifoldArray scratch_;
  Taken before_, after_;
};

// The dispatcher with the narrow phase above.
struct NarrowDispatcher : btCollisionDispatcher {
  NarrowPhase narrow;
  long step = 0;
  explicit NarrowDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback([](btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
      auto& self = static_cast<NarrowDispatcher&>(d);
      self.narrow.dispatch(pair, d, info, self.step);
    });
  }
};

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
  if (&a == &b || a.raw.empty() || b.raw.empty()) return false;
  if (a.objectSeen == b.objectSeen) return false;
  if (a.bodySeen && a.bodySeen == b.bodySeen) return false;
  if (layersIgnored(a.layer, b.layer)) return false;
  if (a.motion == Motion::Static && b.motion == Motion::Static) return false;
  if (a.trigger || b.trigger) return true;
  auto drives = [](Motion m) { return m == Motion::Dynamic || m == Motion::Controller; };
  return drives(a.motion) || drives(b.motion);
}

// What the pair filter needs of a proxy, kept in its broadphase handle's two
// filter words, so most pairs are decided without reading the proxies. Group:
// layer, motion, trigger, has colliders, and a hash of the body; mask: a hash
// of the object. Bit 31 is set in both, so Bullet's own test of the words
// (group of one side and mask of the other, in its continuous sweeps) always
// passes, as with its default words; PairFilter and every query's
// needsCollision decide.
constexpr uint32_t kFilterTrigger = 1u << 7, kFilterSolidSet = 1u << 8, kFilterAlways = 1u << 31;
constexpr uint32_t kFilterBodyBits = 22, kFilterBodyShift = 9;
uint32_t filterHash(const void* p, uint32_t bits) {
  const uint64_t h = uint64_t(uintptr_t(p)) * 0x9E3779B97F4A7C15ull;
  return p ? uint32_t(h >> (64 - bits)) | 1u : 0u;  // never 0 for a pointer
}
uint32_t bodyHashOf(uint32_t group) { return (group >> kFilterBodyShift) & ((1u << kFilterBodyBits) - 1); }
int filterGroup(const Proxy& p) {
  return int(uint32_t(p.layer & 31) | uint32_t(p.motion) << 5 | (p.trigger ? kFilterTrigger : 0) |
             (p.raw.empty() ? 0 : kFilterSolidSet) | filterHash(p.bodySeen, kFilterBodyBits) << kFilterBodyShift |
             kFilterAlways);
}
int filterMask(const Proxy& p) { return int(filterHash(p.objectSeen, 31) | kFilterAlways); }

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto g0 = uint32_t(p0->m_collisionFilterGroup), g1 = uint32_t(p1->m_collisionFilterGroup);
    if (!(g0 & kFilterSolidSet) || !(g1 & kFilterSolidSet)) return false;
    const bool maybeSame = p0->m_collisionFilterMask == p1->m_collisionFilterMask ||
                           (bodyHashOf(g0) && bodyHashOf(g0) == bodyHashOf(g1));
    if (maybeSame) {  // the same object or body, or hashes that meet: the proxies decide
      const Proxy* a = proxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
      const Proxy* b = proxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
      return a && b && pairAllowed(*a, *b);
    }
    if (layersIgnored(int(g0 & 31), int(g1 & 31))) return false;
    const auto m0 = Motion((g0 >> 5) & 3), m1 = Motion((g1 >> 5) & 3);
    if (m0 == Motion::Static && m1 == Motion::Static) return false;
    if ((g0 | g1) & kFilterTrigger) return true;
    auto drives = [](Motion m) { return m == Motion::Dynamic || m == Motion::Controller; };
    return drives(m0) || drives(m1);
  }
};

struct PairKey {
  uint64_t a, b;
  bool trigger;
  bool operator<(const PairKey& o) const { return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger); }
  bool operator==(const PairKey& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

struct PairPoint {
  Vec3 point;
  Vec3 normal;  // towards `first`
  float separation;
};

struct PairInfo {
  PairKey key{};
  Collider* rawFirst = nullptr;  // this step's colliders, until the handles are taken
  Collider* rawSecond = nullptr;
  Ref<Collider> first, second;  // first has the lower id
  bool trigger = false;
  bool swept = false;  // found by a teleport's sweep rather than by Bullet
  uint8_t count = 0;     // points kept, in the step's point list under `tag`
  uint32_t tag = 0;
  Vec3 relativeVelocity;  // first's velocity minus second's
};

struct TaggedPoint {
  uint32_t tag;
  PairPoint point;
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

// Bullet's world, hooked where its step ends with a pass over its moving
// bodies (which it makes in any case): the awake ones are noted there, so the
// layer never looks at a sleeping body to find them.
struct NotingWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // The bodies to write back this round, each once.
  std::vector<Proxy*> written;
  long round = 0;
  void noteWritten(Proxy& p) {
    if (p.writeRound == round) return;
    p.writeRound = round;
    written.push_back(&p);
  }
  void synchronizeMotionStates() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
      if (Proxy* p = proxyOf(body)) noteWritten(*p);
    }
  }
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  NarrowDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  NotingWorld world{&dispatcher, &broadphase, &solver, &config};

  std::map<uint64_t, std::unique_ptr<Proxy>> proxies;
  std::vector<Proxy*> dynamics, followers;  // the proxies by motion, in key order
  // Followers Bullet may keep awake without a move: kinematic bodies and controllers.
  std::vector<Proxy*> selfWaking;
  bool listsStale = false;
  // What each step visits. Transforms of proxies are watched (Transform::watch);
  // a changed one queues its proxies. Dynamic bodies: those queued (awake
  // after the last step, moved, pushed or woken) are prepared; those prepared
  // and those Bullet left awake are written back. Followers: those queued are
  // synced; those moved are put to sleep once they stay put.
  struct Watch {
    Transform* transform = nullptr;
    std::vector<Proxy*> proxies;
  };
  std::vector<Watch> watches;  // by a transform's watch slot - 1
  std::vector<uint32_t> freeWatches;
  std::vector<Transform*> changedScratch;
  std::vector<Proxy*> visit, stepping, stepped, syncQueue, syncing, restList;
  std::vector<Proxy*>& written = world.written;
  std::vector<std::unique_ptr<Proxy>> retiredProxies;
  long round = 0;  // steps' rounds of queueing: what is queued in one is visited by the next prepare
  bool followerMoved = false;  // this step synced a moved follower
  bool rebuilt = false;        // proxies were made or dropped since the last gather
  std::vector<uint64_t> sigScratch;
  size_t seenComponents = size_t(-1);
  uint64_t seenChanges = 0;
  std::vector<Collider*> colScratch;
  // Touching pairs: last step's and this step's ordered by key, and this
  // step's as gathered; all keep their storage between steps.
  std::vector<PairInfo> previous, current, gathered;
  std::vector<TaggedPoint> points, previousPoints;  // the contact points of current and previous
  std::vector<uint32_t> order;
  std::vector<uint32_t> exits, enters;
  bool contactsUnchanged = false;  // this step's pairs are last step's (see contactsAsBefore)
  bool lastQuiet = false;          // no manifold had an awake side after the last step
  uint64_t quietManifolds = 0;     // hash of the last step's manifolds
  // Dispatch scratch: what callbacks receive, and the components being called.
  Collision collisionA, collisionB;
  std::vector<Ref<Component>> sendScratch;
  long epoch = 0;
  long steps = 0;
  bool dispatching = false;
  bool wakeAll = false;  // gravity changed: every body falls again
  float lastStepTime = 0;  // game time of the last step
  std::vector<PhysicsWorld::DrawnPose> drawn;
  long drawnFrame = -1;
  float drawnAt = -1;
  // How far game time has run from the last step towards the next, 0..1.
  float drawFraction() const;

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

  // ---- what a step visits ----

  void queueVisit(Proxy& p) {
    if (p.visitRound == round || p.motion != Motion::Dynamic || p.retired) return;
    p.visitRound = round;
    visit.push_back(&p);
  }
  void queueSync(Proxy& p) {
    if (p.syncQueued || p.motion == Motion::Dynamic || p.retired) return;
    p.syncQueued = true;
    syncQueue.push_back(&p);
  }
  void queue(Proxy& p) {
    if (p.motion == Motion::Dynamic)
      queueVisit(p);
    else
      queueSync(p);
  }

  void watch(Proxy& p, Transform& t) {
    p.watched = &t;
    t.watch();
    uint32_t slot = t.watchSlot();
    if (slot == 0 || slot > watches.size() || watches[slot - 1].transform != &t) {
      if (freeWatches.empty()) {
        watches.emplace_back();
        slot = uint32_t(watches.size());
      } else {
        slot = freeWatches.back();
        freeWatches.pop_back();
      }
      watches[slot - 1].transform = &t;
      t.setWatchSlot(slot);
    }
    watches[slot - 1].proxies.push_back(&p);
  }

  Watch* watchOf(const Transform& t) {
    const uint32_t slot = t.watchSlot();
    if (slot == 0 || slot > watches.size() || watches[slot - 1].transform != &t) return nullptr;
    return &watches[slot - 1];
  }

  // `alive`: the proxy's object is still there (its transform may be touched).
  void unwatch(Proxy& p, bool alive) {
    if (!p.watched) return;
    Transform* t = p.watched;
    p.watched = nullptr;
    // The slot is read from a live transform; a gone one's record is searched for.
    const uint32_t known = alive ? t->watchSlot() : 0;
    for (uint32_t slot = known ? known : 1; slot <= watches.size(); ++slot) {
      Watch& w = watches[slot - 1];
      if (w.transform != t || !std::erase(w.proxies, &p)) continue;
      if (w.proxies.empty()) {
        w.transform = nullptr;
        freeWatches.push_back(slot);
        if (alive) t->setWatchSlot(0);
      }
      break;
    }
    if (alive) t->unwatch();
  }

  // Whether a proxy still matches what it was built from, for what the
  // registry's change count does not see (layer, scale, parents, destroys).
  static bool stillMatches(const Proxy& p) {
    const GameObject* o = p.object.get();
    if (!o || o->isDestroying() || o->layer() != p.layer || p.body.get() != p.bodySeen) return false;
    const Transform& t = o->transform();
    return t.lossyScale() == p.scale && parentChain(t) == p.chain;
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
      case Collider::Shape::Plane:
        return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), bakeCenter ? c.center().y * scale.y : 0);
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

  // A sphere or box like one already made is that one (Bullet's shapes hold
  // no state of the objects using them), so many like bodies share one.
  std::map<std::array<uint64_t, 4>, std::weak_ptr<btCollisionShape>> sharedShapes;
  std::shared_ptr<btCollisionShape> shareShape(std::unique_ptr<btCollisionShape> made) {
    if (!made) return nullptr;
    std::array<uint64_t, 4> key{uint64_t(made->getShapeType()), 0, 0, 0};
    if (key[0] == SPHERE_SHAPE_PROXYTYPE) {
      key[1] = bits(float(static_cast<const btSphereShape&>(*made).getRadius()));
    } else if (key[0] == BOX_SHAPE_PROXYTYPE) {
      const btVector3 h = static_cast<const btBoxShape&>(*made).getHalfExtentsWithMargin();
      key = {key[0], bits(float(h.x())), bits(float(h.y())), bits(float(h.z()))};
    } else {
      return made;
    }
    std::weak_ptr<btCollisionShape>& slot = sharedShapes[key];
    if (auto known = slot.lock()) return known;
    std::shared_ptr<btCollisionShape> shape = std::move(made);
    slot = shape;
    return shape;
  }

  void build(Proxy& p, const Vec3& scale) {
    const bool convexOnly = p.isBody;
    const Collider* only = p.colliders.size() == 1 ? p.colliders[0].get() : nullptr;
    const bool bakes = only && !p.isBody && (only->shape() == Collider::Shape::Mesh || only->shape() == Collider::Shape::Plane);
    // A lone mesh keeps its exact triangles and a plane stays a plane; a lone
    // collider at the origin is its shape; everything else goes in a compound
    // so each collider's centre is a child offset.
    if (bakes) {
      p.root = makeShape(p, *only, scale, false, true);
    } else if (only && only->center() == Vec3{}) {
      p.root = shareShape(makeShape(p, *only, scale, convexOnly, false));
      if (p.root && p.root->isConvex()) p.sweepShape = p.root.get();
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
    // Controllers report every step, so they never sleep; dynamic bodies sleep
    // as Bullet lets them; the rest sleep until moved (see syncFollowers).
    if (p.motion == Motion::Controller)
      p.co->forceActivationState(DISABLE_DEACTIVATION);
    else if (p.rb && p.motion == Motion::Dynamic)
      p.rb->setSleepingThresholds(PhysicsWorld::kSleepLinearSpeed, PhysicsWorld::kSleepAngularSpeed);
    if (p.rb)
      world.addRigidBody(p.rb, filterGroup(p), filterMask(p));
    else
      world.addCollisionObject(p.co.get(), filterGroup(p), filterMask(p));
    p.writtenPos = p.drawnFromPos = p.object->transform().position();
    p.writtenRot = p.drawnFromRot = p.object->transform().rotation();
    watch(p, p.object->transform());
    queue(p);
    rebuilt = true;
  }

  void removeFromWorld(Proxy& p) {
    unwatch(p, p.object.get() != nullptr);
    if (!p.co) return;
    // What rested on a solid that goes must not hang asleep in the air.
    if (!p.trigger && p.motion != Motion::Dynamic) wakeAround(*p.co);
    if (p.rb)
      world.removeRigidBody(p.rb);
    else
      world.removeCollisionObject(p.co.get());
    p.co->setUserPointer(nullptr);
  }

  // Keeps the proxy of `key` when its signature (sigScratch) is unchanged,
  // else builds it anew.
  void ensure(uint64_t key, bool isBody, Motion motion, bool trigger, GameObject& obj, Rigidbody* body,
              const std::vector<Collider*>& colliders, const Vec3& scale) {
    auto it = proxies.find(key);
    if (it != proxies.end()) {
      if (it->second->signature == sigScratch) {
        it->second->mark = epoch;
        return;
      }
      retire(std::move(it->second));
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
    p->raw = colliders;
    p->signature = sigScratch;
    p->mark = epoch;
    p->scale = obj.transform().lossyScale();
    p->chain = parentChain(obj.transform());
    p->bodySeen = body;
    p->objectSeen = &obj;
    build(*p, scale);
    proxies.emplace(key, std::move(p));
    listsStale = true;
  }

  void addScale(const Vec3& s) {
    sigScratch.push_back(bits(s.x));
    sigScratch.push_back(bits(s.y));
    sigScratch.push_back(bits(s.z));
  }

  // Hash of the chain of parents, to tell a collider moved under another body.
  static uint64_t parentChain(const Transform& t) {
    uint64_t h = 0;
    for (const Transform* q = t.parent(); q; q = q->parent()) h = h * 0x9E3779B97F4A7C15ull + uint64_t(uintptr_t(q));
    return h;
  }

  // Takes a proxy out of the world; it is freed once no list of the step holds it.
  void retire(std::unique_ptr<Proxy> p) {
    removeFromWorld(*p);
    p->retired = true;
    retiredProxies.push_back(std::move(p));
    listsStale = true;
    rebuilt = true;
  }

  // Brings the Bullet objects in line with the live components, and queues
  // what changed for the step. Only what was queued is looked at: the
  // registry's change count (components made, switched or set) and the
  // watched transforms that changed (moves, scale, parents, layers, destroys).
  void reconcile() {
    auto& reg = physics_detail::registry();
    Transform::takeChanged(changedScratch);
    bool same = reg.colliders.size() + reg.bodies.size() == seenComponents && reg.changes == seenChanges;
    for (size_t i = 0; i < changedScratch.size() && same; ++i)
      if (const Watch* w = watchOf(*changedScratch[i]))
        for (const Proxy* p : w->proxies) same = same && stillMatches(*p);
    if (!same) rebuild();
    for (Transform* t : changedScratch)
      if (const Watch* w = watchOf(*t))
        for (Proxy* p : w->proxies) queue(*p);
  }

  void rebuild() {
    auto& reg = physics_detail::registry();
    std::erase_if(reg.colliders, [](const Ref<Collider>& r) { return !r; });
    std::erase_if(reg.bodies, [](const Ref<Rigidbody>& r) { return !r; });
    seenComponents = reg.colliders.size() + reg.bodies.size();
    seenChanges = reg.changes;
    ++epoch;

    for (const Ref<Rigidbody>& r : reg.bodies) {
      Rigidbody* rb = r.get();
      if (!rb || !rb->isActiveAndEnabled()) continue;
      GameObject& obj = rb->gameObject();
      colScratch.clear();
      for (auto& comp : obj.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (c && c->isActiveAndEnabled() && !c->isTrigger() && c->shape() != Collider::Shape::Controller &&
            c->shape() != Collider::Shape::Plane)
          colScratch.push_back(c);
      }
      const Vec3 scale = obj.transform().lossyScale();
      sigScratch.assign({rb->version(), rb->isKinematic(), uint64_t(obj.layer())});
      addScale(scale);
      for (Collider* c : colScratch) {
        sigScratch.push_back(c->id());
        sigScratch.push_back(c->version());
      }
      ensure(rb->id(), true, rb->isKinematic() ? Motion::Kinematic : Motion::Dynamic, false, obj, rb, colScratch,
             scale);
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
      sigScratch.assign({c->version(), uint64_t(obj.layer()), attached ? attached->id() : 0, uint64_t(motion)});
      addScale(scale);
      colScratch.assign(1, c);
      ensure(c->id(), false, motion, c->isTrigger(), obj, attached, colScratch, scale);
    }

    for (auto it = proxies.begin(); it != proxies.end();) {
      if (it->second->mark != epoch) {
        retire(std::move(it->second));
        it = proxies.erase(it);
      } else {
        ++it;
      }
    }
    if (listsStale) {
      listsStale = false;
      dynamics.clear();
      followers.clear();
      selfWaking.clear();
      for (auto& [id, p] : proxies) {
        (p->motion == Motion::Dynamic ? dynamics : followers).push_back(p.get());
        if (p->motion == Motion::Controller || (p->rb && p->motion == Motion::Kinematic)) selfWaking.push_back(p.get());
      }
    }
    if (!retiredProxies.empty()) {
      for (auto* list : {&visit, &syncQueue, &restList})
        std::erase_if(*list, [](const Proxy* p) { return p->retired; });
      retiredProxies.clear();
    }
  }

  // Moves everything that follows its transform there. What did not move
  // sleeps, so pairs with sleeping bodies cost nothing; what moved is awake
  // for the next step and wakes the bodies around it.
  void syncFollowers() {
    syncing.swap(syncQueue);
    syncQueue.clear();
    for (Proxy* p : syncing) {
      p->syncQueued = false;
      if (!p->object) continue;
      const btTransform pose = poseOf(*p);
      if (p->followedOnce && pose == p->followed) continue;
      const bool solid = !p->trigger && p->motion != Motion::Controller;
      if (solid && p->followedOnce) wakeAround(*p->co);
      p->co->setWorldTransform(pose);
      if (p->motion == Motion::Static) p->co->setInterpolationWorldTransform(pose);
      p->followed = pose;
      p->followedOnce = true;
      followerMoved = true;
      if (p->motion == Motion::Controller) continue;
      if (p->rb) {
        p->rb->activate(true);
      } else {
        p->co->forceActivationState(ACTIVE_TAG);
        p->movedSinceStep = true;
        if (!p->resting) {
          p->resting = true;
          restList.push_back(p);
        }
      }
      if (solid) {
        world.updateSingleAabb(p->co.get());
        wakeAround(*p->co);
      }
    }
    syncing.clear();
  }

  // After a step: followers that did not move since the last one go to sleep.
  void restFollowers() {
    std::erase_if(restList, [](Proxy* p) {
      if (p->movedSinceStep) {
        p->movedSinceStep = false;
        return false;
      }
      if (p->co->getActivationState() != ISLAND_SLEEPING) p->co->forceActivationState(ISLAND_SLEEPING);
      p->resting = false;
      return true;
    });
  }

  struct WakeCallback : btBroadphaseAabbCallback {
    Impl* impl;
    explicit WakeCallback(Impl* i) : impl(i) {}
    bool process(const btBroadphaseProxy* proxy) override {
      auto* co = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* rb = btRigidBody::upcast(co);
      if (rb && !rb->isStaticOrKinematicObject() && !rb->isActive()) {
        rb->activate();
        if (Proxy* p = proxyOf(co)) impl->queueVisit(*p);
      }
      return true;
    }
  };

  // Wakes the sleeping dynamic bodies near a collision object.
  void wakeAround(const btCollisionObject& co) {
    btVector3 lo, hi;
    co.getCollisionShape()->getAabb(co.getWorldTransform(), lo, hi);
    const btVector3 margin(kContactOffset, kContactOffset, kContactOffset);
    WakeCallback cb(this);
    broadphase.aabbTest(lo - margin, hi + margin, cb);
  }

  void syncForQueries() {
    reconcile();
    syncFollowers();
    world.updateAabbs();
  }

  // ---- contacts ----

  // Adds a contact point to the pair of ca and cb, looking for the pair from
  // `from` on (the entries of the same manifold).
  void addPair(size_t from, Collider* ca, Collider* cb, bool trigger, bool swept, const Vec3& point,
               Vec3 normalTowardsA, float separation, const Vec3& velA, const Vec3& velB) {
    if (!ca || !cb || ca == cb) return;
    Vec3 rel = velA - velB;
    if (ca->id() > cb->id()) {
      std::swap(ca, cb);
      normalTowardsA = -normalTowardsA;
      rel = -rel;
    }
    const PairKey key{ca->id(), cb->id(), trigger};
    PairInfo* info = nullptr;
    for (size_t i = from; i < gathered.size() && !info; ++i)
      if (gathered[i].key == key && gathered[i].swept == swept) info = &gathered[i];
    if (!info) {
      info = &gathered.emplace_back();
      info->key = key;
      info->rawFirst = ca;
      info->rawSecond = cb;
      info->trigger = trigger;
      info->swept = swept;
      info->relativeVelocity = rel;
      info->tag = uint32_t(gathered.size() - 1);
    }
    if (info->count < kMaxPointsPerPair) {
      ++info->count;
      points.push_back({info->tag, {point, normalTowardsA, separation}});
    }
  }

  // This step's touching pairs (Bullet's manifolds and the sweeps of teleports)
  // into `current`, ordered by key, with the handles of pairs that already
  // touched taken over from `previous`; notes which pairs enter and exit.
  // True when no manifold can have changed since the last step: the same
  // manifolds as then, and none with an awake side after that step or this
  // one (so Bullet tested none of them in this step), and no sweeps.
  bool contactsAsBefore() {
    // Nothing awake before or after the step, nothing moved or made: Bullet
    // tested no pair, so its manifolds are the ones the last step saw.
    bool still = lastQuiet && gathered.empty() && stepped.empty() && written.empty() && !followerMoved && !rebuilt;
    for (size_t i = 0; i < selfWaking.size() && still; ++i) still = !selfWaking[i]->co->isActive();
    followerMoved = rebuilt = false;
    if (still) return true;
    const int n = dispatcher.getNumManifolds();
    uint64_t h = uint64_t(n);
    bool quiet = gathered.empty();
    for (int i = 0; i < n && quiet; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      quiet = !m->getBody0()->isActive() && !m->getBody1()->isActive();
      h = (h ^ uint64_t(uintptr_t(m))) * 0x100000001B3ull;
    }
    const bool same = quiet && lastQuiet && h == quietManifolds;
    lastQuiet = quiet;
    quietManifolds = h;
    return same;
  }

  void gatherContacts() {
    if (contactsAsBefore()) {
      contactsUnchanged = true;
      exits.clear();
      enters.clear();
      return;
    }
    contactsUnchanged = false;
    // Teleports ran first and left their swept pairs in `gathered`.
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      Proxy* a = proxyOf(m->getBody0());
      Proxy* b = proxyOf(m->getBody1());
      if (!a || !b) continue;
      const bool trigger = a->trigger || b->trigger;
      const size_t from = gathered.size();
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > kContactOffset) continue;
        addPair(from, a->colliderAt(pt.m_index0), b->colliderAt(pt.m_index1), trigger, false,
                toVec(pt.getPositionWorldOnB()), toVec(pt.m_normalWorldOnB), float(pt.getDistance()),
                a->preStepVelocity, b->preStepVelocity);
      }
    }
    // Key order; of a pair both touched and swept, the touch counts.
    order.resize(gathered.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
      const PairInfo& a = gathered[x];
      const PairInfo& b = gathered[y];
      if (a.key == b.key) return !a.swept && b.swept;
      return a.key < b.key;
    });
    current.clear();
    enters.clear();
    exits.clear();
    size_t pi = 0;
    for (uint32_t idx : order) {
      PairInfo& g = gathered[idx];
      if (!current.empty() && current.back().key == g.key) continue;
      while (pi < previous.size() && previous[pi].key < g.key) exits.push_back(uint32_t(pi++));
      PairInfo& c = current.emplace_back(std::move(g));
      if (pi < previous.size() && previous[pi].key == c.key) {
        std::swap(c.first, previous[pi].first);
        std::swap(c.second, previous[pi].second);
        ++pi;
      } else {
        c.first = c.rawFirst;
        c.second = c.rawSecond;
        enters.push_back(uint32_t(current.size() - 1));
      }
    }
    while (pi < previous.size()) exits.push_back(uint32_t(pi++));
    gathered.clear();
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
          addPair(0, self, h.proxy->colliderAt(h.child), true, true, h.point, h.normal, 0, p.preStepVelocity, {});
      if (cb.hasSolid) {
        const float travel = std::max(0.0f, stop * len - 1e-3f);
        to.setOrigin(from.getOrigin() + bt(dir * travel));
        addPair(0, self, cb.solid.proxy->colliderAt(cb.solid.child), false, true, cb.solid.point, cb.solid.normal, 0,
                p.preStepVelocity, cb.solid.proxy->preStepVelocity);
      }
    }
    p.rb->setWorldTransform(to);
    p.rb->setInterpolationWorldTransform(to);
    p.rb->activate(true);
    // Drawn from where it was put, not swept across the jump.
    p.writtenPos = toVec(to.getOrigin());
    p.writtenRot = newRot;
  }

  // ---- the step ----

  void prepareBodies(float dt) {
    const btVector3 g = bt(physics_detail::settings().gravity);
    if (g != world.getGravity()) {
      world.setGravity(g);
      wakeAll = true;
    }
    if (wakeAll)
      for (Proxy* p : dynamics) queueVisit(*p);
    // This round's queue; what is queued from here on is for the next step.
    stepping.swap(visit);
    visit.clear();
    world.round = ++round;
    stepped.clear();
    for (Proxy* p : stepping) {
      if (!p->rb || !p->bodySeen) continue;
      Rigidbody& rb = *p->bodySeen;
      btRigidBody& body = *p->rb;
      const Transform& t = p->objectSeen->transform();
      const Vec3 pos = t.parent() ? t.position() : t.localPosition();
      const Quat rot = t.parent() ? t.rotation() : t.localRotation();
      const bool moved = (pos - p->writtenPos).sqrMagnitude() > 1e-8f || rot != p->writtenRot;
      const btVector3 gravity = rb.useGravity() ? g : btVector3(0, 0, 0);
      const bool pushed = rb.velocityDirty_ || rb.pendingAcceleration_ != Vec3{};
      // A sleeping body costs nothing until a force, a velocity or a move wakes it.
      if (!body.isActive() && !pushed && !moved && !wakeAll && p->gravityMirror == int(rb.useGravity()) &&
          p->frozenMirror == int(rb.freezeRotation())) {
        p->preStepVelocity = {};
        continue;
      }
      if (!body.isActive() || pushed || moved) body.activate();
      p->asleepWritten = false;
      if (rb.velocityDirty_) {
        body.setLinearVelocity(bt(rb.velocity_));
        body.setAngularVelocity(bt(rb.angularVelocity_));
        rb.velocityDirty_ = false;
      }
      Vec3 v = toVec(body.getLinearVelocity()) + rb.pendingAcceleration_ * dt;
      rb.pendingAcceleration_ = {};
      if (rb.drag() > 0) v *= 1.0f / (1.0f + dt * rb.drag());
      Vec3 w = rb.freezeRotation() ? Vec3{} : toVec(body.getAngularVelocity());
      if (rb.angularDrag() > 0) w *= 1.0f / (1.0f + dt * rb.angularDrag());
      body.setLinearVelocity(bt(v));
      body.setAngularVelocity(bt(w));
      if (p->frozenMirror != int(rb.freezeRotation())) body.setAngularFactor(rb.freezeRotation() ? 0 : 1);
      if (wakeAll || p->gravityMirror != int(rb.useGravity())) body.setGravity(gravity);
      p->gravityMirror = rb.useGravity();
      p->frozenMirror = rb.freezeRotation();
      p->preStepVelocity = v;
      stepped.push_back(p);
      if (moved) teleport(*p, pos, rot);
    }
    stepping.clear();
    wakeAll = false;
    // Written back after the step: these, and whatever Bullet leaves awake (noted as it ends the step).
    written.clear();
    for (Proxy* p : stepped) world.noteWritten(*p);
  }

  void writeBack() {
    for (Proxy* p : written) {
      queueVisit(*p);  // looked at again next step: still awake, or its velocity to clear
      if (!p->rb || !p->bodySeen) continue;
      p->drawnFromPos = p->writtenPos;
      p->drawnFromRot = p->writtenRot;
      // Woken in the step by an awake body it touched: written again.
      if (p->asleepWritten && !p->rb->isActive()) continue;
      Rigidbody& rb = *p->bodySeen;
      const btTransform& wt = p->rb->getWorldTransform();
      Transform& t = p->objectSeen->transform();
      const Watch* w = watchOf(t);
      Quat rot = t.localRotation();
      if (t.parent()) rot = t.rotation();
      if (!rb.freezeRotation()) {
        const btQuaternion q = wt.getRotation();  // of unit length: Bullet keeps its basis orthonormal
        rot = {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
      }
      // A transform another proxy follows too (a trigger on the body) is queued for it.
      if (w && w->proxies.size() > 1) {
        t.setPosition(toVec(wt.getOrigin()));
        t.setRotation(rot);
      } else {
        t.setPoseFromWatcher(toVec(wt.getOrigin()), rot);
      }
      if (t.parent()) {
        p->writtenPos = t.position();  // as the transform gives it back, rounding and all
        p->writtenRot = t.rotation();
      } else {
        p->writtenPos = t.localPosition();
        p->writtenRot = t.localRotation();
      }
      if (!rb.velocityDirty_) {
        rb.velocity_ = toVec(p->rb->getLinearVelocity());
        rb.angularVelocity_ = toVec(p->rb->getAngularVelocity());
      }
      p->asleepWritten = !p->rb->isActive();
    }
  }

  // ---- dispatch ----

  // Calls `call` on every component of the target that is still there, in
  // order, as long as both colliders live.
  void sendTo(GameObject& target, const std::function<void(Component&)>& call, const Ref<Collider>& self,
              const Ref<Collider>& other) {
    const size_t from = sendScratch.size();  // the scratch is a stack: a call may send too
    for (auto& c : target.components()) sendScratch.emplace_back(c.get());
    const size_t to = sendScratch.size();
    for (size_t i = from; i < to; ++i) {
      if (!self || !other) break;
      Component* c = sendScratch[i].get();
      if (!c || c->gameObject().isDestroying() || !c->gameObject().activeInHierarchy()) continue;
      call(*c);
    }
    sendScratch.resize(from);
  }

  // The collider's object, then the attached body's object when it is another one.
  void sendToOwners(const Ref<Collider>& self, const Ref<Collider>& other, const std::function<void(Component&)>& call) {
    if (!self) return;
    Ref<GameObject> own = &self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    Ref<GameObject> bodyObj = rb ? &rb->gameObject() : nullptr;
    if (own) sendTo(*own, call, self, other);
    if (bodyObj && bodyObj != own && self && other) sendTo(*bodyObj, call, self, other);
  }

  // Fills `c` (keeping its storage) with the pair as `forFirst`'s side sees it.
  static void fillCollision(Collision& c, const PairInfo& info, const std::vector<TaggedPoint>& pool, bool forFirst) {
    Collider* me = forFirst ? info.first.get() : info.second.get();
    Collider* other = forFirst ? info.second.get() : info.first.get();
    c.collider = other;
    c.gameObject = &other->gameObject();
    c.rigidbody = other->attachedRigidbody();
    c.transform = &other->transform();
    c.tag.assign(other->gameObject().tag());
    c.name.assign(other->gameObject().name());
    c.relativeVelocity = forFirst ? info.relativeVelocity : -info.relativeVelocity;
    c.contacts.clear();
    for (const TaggedPoint& tp : pool) {
      if (tp.tag != info.tag) continue;
      const PairPoint& p = tp.point;
      c.contacts.push_back({p.point, forFirst ? p.normal : -p.normal, p.separation, me, other});
    }
  }

  void dispatchPair(const PairInfo& info, const std::vector<TaggedPoint>& pool, bool enter) {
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
      fillCollision(collisionA, info, pool, true);
      fillCollision(collisionB, info, pool, false);
      const Collision& ca = collisionA;
      const Collision& cb = collisionB;
      sendToOwners(a, b, [&](Component& c) {
        if (enter) c.onCollisionEnter(ca); else c.onCollisionExit(ca);
      });
      sendToOwners(b, a, [&](Component& c) {
        if (enter) c.onCollisionEnter(cb); else c.onCollisionExit(cb);
      });
    }
  }

  void dispatch() {
    // This step's pairs become the previous ones even when a callback throws,
    // so the next step derives its enters and exits from what Bullet saw.
    struct Finish {
      Impl& w;
      ~Finish() {
        w.dispatching = physics_detail::registry().dispatching = false;
        if (!w.contactsUnchanged) {
          std::swap(w.previous, w.current);
          std::swap(w.previousPoints, w.points);
        }
        w.current.clear();
        w.points.clear();
      }
    } finish{*this};
    dispatching = physics_detail::registry().dispatching = true;
    // Exits first, so a body passing from one zone into the next leaves before it enters.
    for (uint32_t i : exits) dispatchPair(previous[i], previousPoints, false);
    for (uint32_t i : enters) dispatchPair(current[i], points, true);
  }

  void step(float dt) {
    reconcile();
    syncFollowers();
    prepareBodies(dt);
    dispatcher.step = steps;
    world.stepSimulation(dt, 0, dt);
    writeBack();
    lastStepTime = Time::time();
    gatherContacts();
    restFollowers();  // after gathering, which must see who was awake in the step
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
    if (it != proxies.end() && it->second->sweepShape) {
      Proxy& p = *it->second;
      auto* capsule = static_cast<btConvexShape*>(p.sweepShape);
      const btTransform local = p.sweepLocal;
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
      p.followed = p.co->getWorldTransform();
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

// The subsystem base takes it out of the engine.
PhysicsWorld::~PhysicsWorld() { std::erase(worlds(), this); }

PhysicsWorld* PhysicsWorld::current() { return worlds().empty() ? nullptr : worlds().back(); }

void PhysicsWorld::onFixedStep(float fixedDeltaTime) {
  if (impl_->dispatching) return;
  // A throw comes from a contact or trigger callback (game code throws
  // nothing): it is logged with the step, the step's remaining callbacks are
  // skipped, and builds with checks pass it on so the fault is seen.
  try {
    impl_->step(fixedDeltaTime);
  } catch (const std::exception& e) {
    log::error("Physics step " + std::to_string(impl_->steps) + " failed in a callback: " + e.what());
    if constexpr (kChecksOn) throw;
  } catch (...) {
    log::error("Physics step " + std::to_string(impl_->steps) + " failed in a callback (not a std::exception)");
    if constexpr (kChecksOn) throw;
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

int PhysicsWorld::awakeBodyCount() const {
  int n = 0;
  for (const Proxy* p : impl_->dynamics) n += p->rb && p->rb->isActive();
  return n;
}

bool PhysicsWorld::isAsleep(const Rigidbody& body) const {
  auto it = impl_->proxies.find(body.id());
  return it != impl_->proxies.end() && it->second->rb && it->second->motion == Motion::Dynamic &&
         !it->second->rb->isActive();
}

float PhysicsWorld::Impl::drawFraction() const {
  return std::clamp((Time::time() - lastStepTime) / Time::kFixedDeltaTime, 0.0f, 1.0f);
}

bool PhysicsWorld::drawnPose(const Transform& t, Vec3& position, Quat& rotation) const {
  position = t.position();
  rotation = t.rotation();
  for (const Proxy* p : impl_->dynamics) {
    if (!p->object || &p->object->transform() != &t) continue;
    if (p->asleepWritten || position != p->writtenPos || rotation != p->writtenRot) return false;
    const float f = impl_->drawFraction();
    position = Vec3::lerp(p->drawnFromPos, p->writtenPos, f);
    rotation = slerp(p->drawnFromRot, p->writtenRot, f);
    return true;
  }
  return false;
}

const std::vector<PhysicsWorld::DrawnPose>& PhysicsWorld::drawnPoses() {
  Impl& m = *impl_;
  if (m.drawnFrame == Time::frameCount() && m.drawnAt == Time::time()) return m.drawn;
  m.drawnFrame = Time::frameCount();
  m.drawnAt = Time::time();
  m.drawn.clear();
  const float f = m.drawFraction();
  for (const Proxy* p : m.dynamics) {
    if (!p->object || p->asleepWritten) continue;
    const Transform& t = p->object->transform();
    // Moved by code since the step: drawn where the code put it.
    if (t.position() != p->writtenPos || t.rotation() != p->writtenRot) continue;
    if (p->drawnFromPos == p->writtenPos && p->drawnFromRot == p->writtenRot) continue;
    const Vec3 pos = Vec3::lerp(p->drawnFromPos, p->writtenPos, f);
    const Quat rot = slerp(p->drawnFromRot, p->writtenRot, f);
    const Mat4 physics = Mat4::trs(p->writtenPos, p->writtenRot, Vec3::one());
    m.drawn.push_back({&t, Mat4::trs(pos, rot, Vec3::one()) * physics.inverse()});
  }
  std::sort(m.drawn.begin(), m.drawn.end(),
            [](const DrawnPose& a, const DrawnPose& b) { return std::less<>()(a.transform, b.transform); });
  return m.drawn;
}

}  // namespace eng
