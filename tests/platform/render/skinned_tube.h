#pragma once
// A small skinned test figure: a square tube two units tall around the y
// axis, its lower half on bone 0 ("Lower", the object itself), its upper
// half on bone 1 ("Upper", a child at y = 1), the middle ring shared half
// and half. Bind poses are the rest placements.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace eng::test {

inline std::shared_ptr<Mesh> skinnedTube(const std::string& name = "Tube") {
  std::vector<Vec3> v;
  std::vector<BoneWeight> w;
  for (int ring = 0; ring < 3; ++ring)
    for (auto [x, z] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
      v.push_back({x, float(ring), z});
      BoneWeight bw;
      bw.bone = {0, 1, 0, 0};
      bw.weight = {ring == 0 ? 1.0f : ring == 1 ? 0.5f : 0.0f, ring == 0 ? 0.0f : ring == 1 ? 0.5f : 1.0f, 0, 0};
      w.push_back(bw);
    }
  std::vector<uint32_t> idx;
  for (uint32_t ring = 0; ring < 2; ++ring)
    for (uint32_t s = 0; s < 4; ++s) {
      const uint32_t a = ring * 4 + s, b = ring * 4 + (s + 1) % 4, c = b + 4, d = a + 4;
      idx.insert(idx.end(), {a, d, c, a, c, b});
    }
  auto mesh = Mesh::create(name);
  mesh->set(std::move(v), {}, {}, std::move(idx));
  mesh->setSkin(std::move(w), {Mat4::identity(), Mat4::translate({0, -1, 0})});
  // Two runs: the lower ring of quads and the upper one.
  mesh->setSubMeshes({{0, 24}, {24, 24}});
  return mesh;
}

struct TubeFigure {
  GameObject* lower;
  GameObject* upper;
  SkinnedMeshRenderer* renderer;
};

inline TubeFigure tubeFigure(const std::string& name, Vec3 at, const std::shared_ptr<Mesh>& mesh,
                             const std::shared_ptr<Material>& kit, const std::shared_ptr<Material>& props) {
  TubeFigure f;
  f.lower = GameObject::create(name);
  f.lower->transform().setPosition(at);
  f.upper = GameObject::create("Upper");
  f.upper->transform().setParent(&f.lower->transform(), false);
  f.upper->transform().setLocalPosition({0, 1, 0});
  f.renderer = f.lower->addComponent<SkinnedMeshRenderer>();
  f.renderer->setSharedMesh(mesh);
  f.renderer->setSharedMaterial(kit);
  f.renderer->setExtraMaterials({props});
  f.renderer->setBones({f.lower, f.upper});
  return f;
}

}  // namespace eng::test
