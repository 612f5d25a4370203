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
  // Every live trail and particle emitter, in creation order: what moves on
  // each frame whether or not anything is drawn.
  static void effects(std::vector<Renderer*>& out);

 protected:
  // Trails and particle emitters list themselves when made.
  void listAsEffect();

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

// A figure's mesh, bent by its bones. A skinned mesh (Mesh::isSkinned) is
// drawn through a palette: per bone, the bone's world matrix times the
// mesh's bind pose, so the vertices follow the joints the clips turn; bones
// are matched to bind poses by index. Each sub-mesh draws with its material
// (sharedMaterials; the first is the shared material). A rigid mesh, or one
// with no bones set, is drawn at the object's transform like a MeshRenderer.
// The figure swaps sharedMesh for its normal and mirrored forms.
class SkinnedMeshRenderer : public Renderer {
 public:
  RendererKind kind() const override { return RendererKind::SkinnedMesh; }
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  const std::vector<Ref<GameObject>>& bones() const { return bones_; }
  void setBones(std::vector<Ref<GameObject>> bones) { bones_ = std::move(bones); }

  // The material of each sub-mesh after the first (the first is sharedMaterial);
  // a missing or empty entry draws with the shared material.
  const std::vector<std::shared_ptr<Material>>& extraMaterials() const { return extraMaterials_; }
  void setExtraMaterials(std::vector<std::shared_ptr<Material>> m) { extraMaterials_ = std::move(m); }
  const Material* materialOf(size_t subMesh) const;

  // True when the mesh is skinned and there is a bone for every bind pose.
  bool skins() const;
  // Makes the palette from the bones' world matrices, each first carried by
  // `correction` when given (the drawn pose of a moving body). Its storage
  // is kept, so a steady frame allocates nothing.
  void updatePalette(const Mat4* correction = nullptr);
  const std::vector<Mat4>& palette() const { return palette_; }
  // World bounds of the posed mesh from the last palette: each bone's rest
  // box carried by its palette matrix.
  void paletteBounds(Vec3& lo, Vec3& hi) const;
  // The posed mesh on the CPU: world positions of every vertex by the last
  // palette (what the GPU draws), into out (its storage kept).
  void skinVertices(std::vector<Vec3>& out) const;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<GameObject>> bones_;
  std::vector<std::shared_ptr<Material>> extraMaterials_;
  std::vector<Mat4> palette_;
};

}  // namespace eng
