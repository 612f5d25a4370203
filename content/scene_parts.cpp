/*
 * Creates the objects scene builders are made of. The visible meshes, zones and cameras all start
 * in empty(), which hangs a new object under its parent and places it in that parent's space, and
 * each helper then adds its own component. Callers get a raw pointer back to set up further, and
 * no state is kept here between calls.
 */
#include "content/scene_parts.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace content::parts {

eng::GameObject* empty(const std::string& name, eng::GameObject* parent, eng::Vec3 pos, eng::Vec3 euler) {
  auto* go = eng::GameObject::create(name);
  if (parent) go->transform().setParent(&parent->transform(), false);
  go->transform().setLocalPosition(pos);
  go->transform().setLocalEulerAngles(euler);
  return go;
}

eng::GameObject* mesh(const std::string& name, eng::GameObject* parent, std::shared_ptr<eng::Mesh> m,
                      std::shared_ptr<eng::Material> material, eng::Vec3 pos) {
  auto* go = empty(name, parent, pos);
  auto* r = go->addComponent<eng::MeshRenderer>();
  r->setMesh(std::move(m));
  r->setSharedMaterial(std::move(material));
  return go;
}

eng::GameObject* boxZone(const std::string& name, const std::string& tag, eng::Vec3 pos, eng::Vec3 size,
                         eng::GameObject* parent, bool trigger) {
  auto* go = empty(name, parent, pos);
  go->setTag(tag);
  auto* c = go->addComponent<eng::BoxCollider>();
  c->setSize(size);
  c->setIsTrigger(trigger);
  if (trigger) go->setLayer(eng::LayerMask::kIgnoreRaycast);
  return go;
}

eng::GameObject* sphereZone(const std::string& name, const std::string& tag, eng::Vec3 pos, float radius,
                            eng::GameObject* parent) {
  auto* go = empty(name, parent, pos);
  go->setTag(tag);
  auto* c = go->addComponent<eng::SphereCollider>();
  c->setRadius(radius);
  c->setIsTrigger(true);
  go->setLayer(eng::LayerMask::kIgnoreRaycast);
  return go;
}

// Yaw is measured from +z towards +x, and pitch is negated so that down comes out positive. From
// (0, 5, 0) to (0, 0, 5) the difference is (0, -5, 5), which gives yaw 0 and pitch 45. Two equal
// points give zero angles.
eng::Vec3 lookAngles(eng::Vec3 pos, eng::Vec3 target) {
  const eng::Vec3 d = target - pos;
  const float yaw = std::atan2(d.x, d.z) * 57.2957795f;
  const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.2957795f;
  return {pitch, yaw, 0};
}

eng::Camera* camera(const std::string& name, eng::Vec3 pos, eng::Vec3 target, float fov, bool on, eng::GameObject* parent) {
  auto* go = empty(name, parent, pos);
  go->transform().setEulerAngles(lookAngles(pos, target));
  auto* cam = go->addComponent<eng::Camera>();
  cam->setFieldOfView(fov);
  cam->setFarClipPlane(3000);
  cam->setNearClipPlane(0.5f);
  // Shifting by layer 10 gives 0x400; the complement clears that one bit and leaves the other 31
  // layers visible.
  cam->setCullingMask(~(1u << kCarouselLayer));
  cam->setEnabled(on);
  return cam;
}

std::shared_ptr<eng::Material> flat(const std::string& name, eng::Color colour, bool lit) {
  auto m = eng::Material::create(name, colour);
  m->setLit(lit);
  return m;
}

}  // namespace content::parts
