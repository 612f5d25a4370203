#pragma once
// Collision shapes on a scene object. A collider on an object with a
// Rigidbody moves with that body; any other collider follows its transform
// (so colliders moved by animation or by code still produce contacts). A
// trigger reports onTriggerEnter/Exit instead of colliding. Switch a collider
// off with setEnabled(false): it then takes no part at all.
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/vector.h"

namespace eng {

class Rigidbody;

// How the friction or bounciness of two touching surfaces makes the contact's
// value. When the two sides choose different modes, the later one in this
// list wins (so a surface set to Maximum is bouncy against anything).
enum class CombineMode {
  Average,  // (a + b) / 2, the default
  Minimum,
  Product,  // a * b
  Maximum,
};
// The contact's value of two surfaces' values and modes.
float combineSurfaceValues(float a, CombineMode modeA, float b, CombineMode modeB);

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh, Controller, Plane };

  explicit Collider(Shape shape);
  ~Collider() override;

  Shape shape() const { return shape_; }
  uint64_t id() const { return id_; }

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t);
  // Offset of the shape from the object's origin, in local space.
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& c);
  // Surface response, combined with the other side's by the combine modes
  // (the average unless a side chooses otherwise).
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);
  CombineMode frictionCombine() const { return frictionCombine_; }
  void setFrictionCombine(CombineMode m);
  CombineMode bounceCombine() const { return bounceCombine_; }
  void setBounceCombine(CombineMode m);

  // The Rigidbody on this object or the nearest ancestor, or null.
  Rigidbody* attachedRigidbody() const;
  int layer() const { return gameObject().layer(); }

  // Bumped by every change that needs the physics shape rebuilt.
  uint32_t version() const { return version_; }

 protected:
  void changed();
  void onEnable() override;
  void onDisable() override;

 private:
  Shape shape_;
  uint64_t id_;
  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  CombineMode frictionCombine_ = CombineMode::Average;
  CombineMode bounceCombine_ = CombineMode::Average;
  uint32_t version_ = 0;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  Vec3 size() const { return size_; }
  void setSize(const Vec3& s) {
    size_ = s;
    changed();
  }

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }

 private:
  float radius_ = 0.5f;
};

// The radius and height of a capsule, shared by the capsule collider and the
// character controller (two separate kinds: looking one up never finds the other).
class CapsuleShape : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    changed();
  }
  // Total height, caps included; never less than twice the radius in effect.
  float height() const { return height_; }
  void setHeight(float h) {
    height_ = h;
    changed();
  }

 protected:
  explicit CapsuleShape(Shape shape) : Collider(shape) {}

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

// Direction: the local axis the capsule runs along (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public CapsuleShape {
 public:
  CapsuleCollider() : CapsuleShape(Shape::Capsule) {}
  int direction() const { return direction_; }
  void setDirection(int axis) {
    direction_ = (axis >= 0 && axis <= 2) ? axis : 1;
    changed();
  }

 private:
  int direction_ = 1;
};

// An endless flat ground through the collider's centre, facing the object's
// local up. It never moves with a body: on an object with a Rigidbody it takes
// no part. The cheapest ground there is.
class PlaneCollider : public Collider {
 public:
  PlaneCollider() : Collider(Shape::Plane) {}
};

// A triangle mesh in local space: three vertices per triangle (or indexed).
// On a dynamic body its convex hull is used instead.
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(Shape::Mesh) {}
  // Every three vertices make a triangle.
  void setTriangles(std::vector<Vec3> vertices);
  void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
