/*
 * Keeps the two registries that renderers are listed in and does the CPU side of skinning. The
 * constructor adds a renderer to the general list, and listAsEffect adds it to the second one as
 * well. For a skinned mesh, updatePalette has to run first: paletteBounds and skinVertices read
 * the palette it leaves behind and do not look at the bones themselves.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/live_list.h"

namespace eng {

namespace {
LiveList<Renderer>& renderers() {
  static LiveList<Renderer> list;
  return list;
}
LiveList<Renderer>& effectRenderers() {
  static LiveList<Renderer> list;
  return list;
}
// The live ones of a list into `out`; the dead are dropped from the list.
void collect(LiveList<Renderer>& list, std::vector<Renderer*>& out) {
  out.clear();
  for (auto& r : list.live()) out.push_back(r.get());
}
}  // namespace

Renderer::Renderer() { renderers().add(this); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  ownMaterial_ = false;
}

// The copy is made once per shared material: setSharedMaterial clears ownMaterial_, so the next
// call here clones again and earlier changes stay with the dropped copy.
const std::shared_ptr<Material>& Renderer::material() {
  if (!ownMaterial_) {
    material_ = material_ ? material_->clone() : Material::create("Default-Material (Instance)");
    ownMaterial_ = true;
  }
  return material_;
}

std::vector<Renderer*> Renderer::all() {
  std::vector<Renderer*> out;
  all(out);
  return out;
}

void Renderer::all(std::vector<Renderer*>& out) { collect(renderers(), out); }

void Renderer::effects(std::vector<Renderer*>& out) { collect(effectRenderers(), out); }

void Renderer::listAsEffect() { effectRenderers().add(this); }

const Material* SkinnedMeshRenderer::materialOf(size_t subMesh) const {
  if (subMesh > 0 && subMesh - 1 < extraMaterials_.size() && extraMaterials_[subMesh - 1])
    return extraMaterials_[subMesh - 1].get();
  return sharedMaterial().get();
}

bool SkinnedMeshRenderer::skins() const { return mesh_ && mesh_->isSkinned() && bones_.size() >= mesh_->bindposes().size(); }

void SkinnedMeshRenderer::updatePalette(const Mat4* correction) {
  if (!skins()) {
    palette_.clear();
    return;
  }
  const auto& binds = mesh_->bindposes();
  palette_.resize(binds.size());
  const Mat4 self = transform().localToWorldMatrix();
  for (size_t i = 0; i < binds.size(); ++i) {
    // A bone that is gone holds its part at the renderer's own placement.
    GameObject* bone = bones_[i].get();
    const Mat4 world = bone ? bone->transform().localToWorldMatrix() : self;
    // Read right to left: the bind pose takes a vertex from mesh space to bone space, the bone
    // places it in the world, and the correction then moves that world result.
    palette_[i] = (correction ? *correction * world : world) * binds[i];
  }
}

void SkinnedMeshRenderer::paletteBounds(Vec3& lo, Vec3& hi) const {
  lo = Vec3{1e30f, 1e30f, 1e30f};
  hi = Vec3{-1e30f, -1e30f, -1e30f};
  if (!mesh_ || palette_.size() != mesh_->bindposes().size()) {
    lo = hi = transform().position();
    return;
  }
  const auto& boxes = mesh_->boneBounds();
  for (size_t b = 0; b < palette_.size(); ++b) {
    const Vec3 bl = boxes[b][0], bh = boxes[b][1];
    if (bl.x > bh.x) continue;  // a bone that moves no vertex
    const Mat4& m = palette_[b];
    const Vec3 c = m.multiplyPoint3x4((bl + bh) * 0.5f), e = (bh - bl) * 0.5f;
    for (int i = 0; i < 3; ++i) {
      // Absolute values give the half-size of the axis-aligned box around the turned one. With e =
      // (1, 2, 0) and a quarter turn about z, row 0 is (0, -1, 0), so r is 2 on x.
      const float r = std::fabs(m(i, 0)) * e.x + std::fabs(m(i, 1)) * e.y + std::fabs(m(i, 2)) * e.z;
      lo[i] = std::min(lo[i], c[i] - r);
      hi[i] = std::max(hi[i], c[i] + r);
    }
  }
  // Still inverted when no bone had a usable box; the bounds then shrink to the object's position.
  if (lo.x > hi.x) lo = hi = transform().position();
}

void SkinnedMeshRenderer::skinVertices(std::vector<Vec3>& out) const {
  out.clear();
  if (!mesh_ || palette_.size() != mesh_->bindposes().size() || palette_.empty()) return;
  const auto& v = mesh_->vertices();
  const auto& w = mesh_->boneWeights();
  out.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    Vec3 p{};
    // Slots with no weight are skipped, so their bone index is never used. The weights are summed
    // as they stand, without normalising.
    for (int k = 0; k < 4; ++k)
      if (w[i].weight[k] > 0) p += palette_[w[i].bone[k]].multiplyPoint3x4(v[i]) * w[i].weight[k];
    out[i] = p;
  }
}

}  // namespace eng
