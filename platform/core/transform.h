#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// ordered children. World values are derived from the parent chain when first
// read and kept until a local value or a parent above changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    localChanged();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = q.normalized();
    localChanged();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    localChanged();
  }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vec3& e) {
    localRotation_ = Quat::euler(e);
    localChanged();
  }

  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vec3& e) { setRotation(Quat::euler(e)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& eulerDeg, Space space = Space::Self);
  void lookAt(const Vec3& target, const Vec3& up = Vec3::up());

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(const Vec3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
  Vec3 inverseTransformPoint(const Vec3& p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return rotation().inverse() * d; }

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void setParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* getChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  Transform* root();
  bool isChildOf(const Transform& other) const;
  size_t siblingIndex() const;

  // Watching, for a system that mirrors transforms (the physics world), so it
  // visits only what changed: a watched transform is queued, once until
  // taken, when its world pose, scale or parent may have changed (set on it
  // or on a transform above it) or its mirror must look again (noteChanged).
  // watch and unwatch nest, one pair per mirror record.
  void watch();
  void unwatch();
  bool watched() const { return watchers_ > 0; }
  // Queues this transform and the watched ones under it (a no-op when none is).
  void noteChanged() {
    if (watchedBelow_) queueWatched();
  }
  // Sets the world pose for the watching system that computed it (rotation
  // of unit length): only the watched transforms under this one are queued,
  // not this one.
  void setPoseFromWatcher(const Vec3& position, const Quat& rotation);
  // Moves the watched transforms queued since the last take into out (each once).
  static void takeChanged(std::vector<Transform*>& out);
  // A number the watching system keeps here to find its own record (0 none).
  uint32_t watchSlot() const { return watchSlot_; }
  void setWatchSlot(uint32_t slot) { watchSlot_ = slot; }

 private:
  friend class ObjectWorld;
  // What of the world values is kept: each bit stale here is stale below too,
  // so marking a subtree stops where it meets one marked already.
  enum : uint8_t { kWorldMatrix = 1, kWorldInverse = 2, kWorldRotation = 4, kAllStale = 7 };
  void localChanged() {
    markStale();
    noteChanged();
  }
  void markStale() {
    if (stale_ != kAllStale) markSubtreeStale();
  }
  void markSubtreeStale();
  void detachFromParent();
  void queueWatched();
  void addWatchedBelow(long n);  // on this transform and every one above it
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = Quat::identity();
  Vec3 localScale_{1, 1, 1};
  uint32_t watchers_ = 0;      // watch() calls not yet undone
  uint32_t watchedBelow_ = 0;  // watched transforms in this subtree, this one included
  uint32_t watchSlot_ = 0;
  bool queued_ = false;
  mutable uint8_t stale_ = kAllStale;
  mutable Quat worldRotation_;
  mutable Mat4 world_, worldInverse_;
};

}  // namespace eng
