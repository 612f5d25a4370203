/*
 * Keeps a transform's pose as local position, rotation and scale, and derives world values through
 * the parent chain on demand. World matrix, inverse and rotation are cached with stale bits: a
 * change marks the subtree, and a getter recomputes its value and clears its own bit. Watched
 * transforms that change are also queued once in a shared list, which takeChanged() hands over;
 * the watchedBelow_ counts let that walk skip branches with nothing watched.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/object.h"

namespace eng {

namespace {
// The watched transforms changed since the last take.
std::vector<Transform*>& changedWatched() {
  static auto* list = new std::vector<Transform*>;  // outlives every transform, also at exit
  return *list;
}
}  // namespace

Transform::~Transform() {
  if (queued_) std::erase(changedWatched(), this);
}

void Transform::watch() {
  // Only the first watcher counts, so watchedBelow_ is the number of watched transforms in this
  // subtree, itself included, not of watch() calls.
  if (watchers_++ == 0) addWatchedBelow(1);
}

void Transform::unwatch() {
  if (watchers_ == 0) return;
  if (--watchers_ == 0) addWatchedBelow(-1);
}

void Transform::addWatchedBelow(long n) {
  for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ = static_cast<uint32_t>(t->watchedBelow_ + n);
}

void Transform::queueWatched() {
  if (watchers_ && !queued_) {
    queued_ = true;
    changedWatched().push_back(this);
  }
  // Takes out this transform's own count: watched with nothing watched beneath gives 1 > 1, and
  // the children are skipped.
  if (watchedBelow_ > (watchers_ ? 1u : 0u))
    for (Transform* c : children_) c->noteChanged();
}

// Sets a world pose as the watcher's own write: the transform is not queued here, while watched
// descendants still hear of it.
void Transform::setPoseFromWatcher(const Vec3& p, const Quat& q) {
  if (parent_) {
    localPosition_ = parent_->worldToLocalMatrix().multiplyPoint3x4(p);
    localRotation_ = (parent_->rotation().inverse() * q).normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q;
  }
  markStale();
  if (watchedBelow_ > (watchers_ ? 1u : 0u))
    for (Transform* c : children_) c->noteChanged();
}

void Transform::takeChanged(std::vector<Transform*>& out) {
  out.clear();
  out.swap(changedWatched());
  // Lets the next change queue them again. From here the destructor no longer removes them from
  // the list, so use out before any of them is destroyed.
  for (Transform* t : out) t->queued_ = false;
}

void Transform::markSubtreeStale() {
  stale_ = kAllStale;
  for (Transform* c : children_) c->markStale();
}

Mat4 Transform::localToWorldMatrix() const {
  if (stale_ & kWorldMatrix) {
    const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    stale_ &= ~kWorldMatrix;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
  if (stale_ & kWorldInverse) {
    worldInverse_ = localToWorldMatrix().inverse();
    stale_ &= ~kWorldInverse;
  }
  return worldInverse_;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().multiplyPoint3x4(p) : p;
  localChanged();
}

Quat Transform::rotation() const {
  if (stale_ & kWorldRotation) {
    worldRotation_ = parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
    stale_ &= ~kWorldRotation;
  }
  return worldRotation_;
}

void Transform::setRotation(const Quat& q) {
  localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  localChanged();
}

// Multiplies scales axis by axis and ignores rotation: 2 under a parent of 3 gives 6.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::scale(s, t->localScale_);
  return s;
}

void Transform::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDeg, Space space) {
  const Quat r = Quat::euler(eulerDeg);
  if (space == Space::Self) {
    localRotation_ = (localRotation_ * r).normalized();
    localChanged();
  } else {
    setRotation(r * rotation());
  }
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
  const Vec3 dir = target - position();
  // Closer than about 1e-6 there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, up));
}

void Transform::detachFromParent() {
  if (!parent_) return;
  noteChanged();
  // Must run while parent_ is set: the old ancestors give up this whole subtree's count.
  if (watchedBelow_) parent_->addWatchedBelow(-static_cast<long>(watchedBelow_));
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  markStale();
  owner_->updateActiveInHierarchy();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  // Refuses a parent inside this subtree, which would close a loop that the walks up parent_ never
  // leave.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // Read before detaching, while the old parent chain still defines them.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (watchedBelow_) parent_->addWatchedBelow(watchedBelow_);
    owner_->updateActiveInHierarchy();
  }
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A parent scale of 0 cannot be undone, so that axis keeps its world scale; otherwise 6 under
    // 3 becomes 2.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  markStale();
  noteChanged();
}

Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first live match is final, with no going back: if two children are named A and only the
    // second holds B, A/B finds nothing.
    for (Transform* c : t->children_)
      if (c->gameObject().name() == part && !c->gameObject().isDestroying()) {
        next = c;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this transform and gives null.
  return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace eng
