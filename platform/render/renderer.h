#pragma once
// Components that put something on screen. Every live renderer is listed in
// a registry the RenderSystem walks each frame; a renderer draws when it is
// enabled, its object is active and the camera's culling mask has its layer.
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace eng {

enum class RendererKind { Mesh, SkinnedMesh, Trail, Particles, Text };

class Renderer : public Component {
 public:
  Renderer();
  virtual RendererKind kind() const = 0;

  // The material as given (possibly shared with other renderers).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material: on first use a copy of the shared one
  // (or a new white one) is made, so changes touch only this renderer.
  const std::shared_ptr<Material>& material();
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

  // A soft dark blob on the ground plane under the object (size in world units).
  bool blobShadow() const { return blobShadow_; }
  float blobShadowSize() const { return blobShadowSize_; }
  void setBlobShadow(bool on, float size = 1.0f) {
    blobShadow_ = on;
    blobShadowSize_ = size;
  }

  // True when this renderer would draw at all (enabled, active).
  bool isVisible() const { return isActiveAndEnabled(); }

  // A mesh that never moves (stands, boards, the ground's dressing). The
  // renderer folds the static meshes of one material and layer into one
  // batch drawn in one call; a batch is rebuilt when a static renderer comes,
  // goes, is switched, or changes mesh or material, but not when it moves:
  // clear the flag before moving one. Ignored by trails, particles and text.
  bool isStatic() const { return static_; }
  void setStatic(bool s) { static_ = s; }

  // Every live renderer, in creation order.
  static std::vector<Renderer*> all();
  // The same into `out`, keeping its storage.
  static void all(std::vector<Renderer*>& out);

 private:
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  bool blobShadow_ = false;
  float blobShadowSize_ = 1.0f;
  bool static_ = false;
};

// A mesh drawn with its material at the object's transform. Renderers that
// share one Mesh and one Material object (a crowd, rows of seats) are drawn
// together as instances of one call.
class MeshRenderer : public Renderer {
 public:
  RendererKind kind() const override { return RendererKind::Mesh; }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// A figure's mesh. Nothing is skinned: the clip player moves the transform,
// and the figure swaps sharedMesh (its normal and mirrored forms).
class SkinnedMeshRenderer : public Renderer {
 public:
  RendererKind kind() const override { return RendererKind::SkinnedMesh; }
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace eng
