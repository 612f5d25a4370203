/*
 * Keeps a mesh's arrays consistent with one another and with the bounds derived from them. The
 * setters check their arguments first and store them only when they fit, then refresh the bounds
 * they affect and raise version_, by which stale GL buffers are recognised. Geometry goes in
 * before skin and sub-meshes, since those are checked against the vertices and indices present.
 */
#include "platform/render/mesh.h"

#include <utility>

#include "platform/core/log.h"

namespace eng {

std::shared_ptr<Mesh> Mesh::create(std::string name) {
  std::shared_ptr<Mesh> m(new Mesh());
  m->setName(std::move(name));
  return m;
}

bool Mesh::set(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
               std::vector<uint32_t> indices) {
  const size_t n = vertices.size();
  bool ok = (normals.empty() || normals.size() == n) && (uvs.empty() || uvs.size() == n) &&
            indices.size() % 3 == 0;
  for (uint32_t i : indices) ok = ok && i < n;
  if (!ok) {
    log::error("Mesh '" + name() + "': vertex data does not fit together; left unchanged");
    return false;
  }
  // Noted before normals is moved from, as the answer is needed after the move.
  const bool needNormals = normals.empty();
  // With both counts unchanged, skin and sub-meshes stay, and updateBoneBounds below refits the
  // bone boxes to the moved vertices.
  if (n != vertices_.size() || indices.size() != indices_.size()) {
    // New geometry of another shape: the skin and the runs no longer fit it.
    boneWeights_.clear();
    bindposes_.clear();
    boneBounds_.clear();
    subMeshes_.clear();
  }
  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  indices_ = std::move(indices);
  if (uvs_.empty()) uvs_.assign(n, Vec2{});
  if (needNormals) recalculateNormals();
  updateBounds();
  updateBoneBounds();
  ++version_;
  return true;
}

bool Mesh::setSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindposes) {
  bool ok = bindposes.size() <= size_t(kMaxBones) &&
            (weights.empty() ? bindposes.empty() : weights.size() == vertices_.size() && !bindposes.empty());
  for (auto& w : weights) {
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
      // An unused slot may hold any bone number, since weight 0 is tested first.
      ok = ok && w.weight[k] >= 0 && (w.weight[k] == 0 || w.bone[k] < bindposes.size());
      sum += w.weight[k];
    }
    ok = ok && sum > 0;
    // Weights 2, 1, 1, 0 sum to 4 and become 0.5, 0.25, 0.25, 0.
    if (ok)
      for (float& x : w.weight) x /= sum;
  }
  if (!ok) {
    log::error("Mesh '" + name() + "': bone weights do not fit the vertices and bones; left unchanged");
    return false;
  }
  boneWeights_ = std::move(weights);
  bindposes_ = std::move(bindposes);
  updateBoneBounds();
  ++version_;
  return true;
}

void Mesh::updateBoneBounds() {
  // Boxes start inside out, so the first vertex sets both corners; a bone that moves nothing keeps
  // min above max, which readers of boneBounds must expect.
  boneBounds_.assign(bindposes_.size(), {Vec3{1e30f, 1e30f, 1e30f}, Vec3{-1e30f, -1e30f, -1e30f}});
  if (boneWeights_.size() != vertices_.size()) return;
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const BoneWeight& w = boneWeights_[i];
    for (int k = 0; k < 4; ++k) {
      if (w.weight[k] <= 0) continue;
      auto& box = boneBounds_[w.bone[k]];
      box[0] = min(box[0], vertices_[i]);
      box[1] = max(box[1], vertices_[i]);
    }
  }
}

bool Mesh::setSubMeshes(std::vector<SubMesh> subMeshes) {
  bool ok = true;
  // The sum is taken in size_t, so with 64-bit sizes a huge firstIndex cannot wrap round to a
  // small end.
  for (const SubMesh& s : subMeshes)
    ok = ok && s.firstIndex % 3 == 0 && s.indexCount % 3 == 0 && size_t(s.firstIndex) + s.indexCount <= indices_.size();
  if (!ok) {
    log::error("Mesh '" + name() + "': a sub-mesh leaves the index list; left unchanged");
    return false;
  }
  subMeshes_ = std::move(subMeshes);
  ++version_;
  return true;
}

void Mesh::recalculateNormals() {
  normals_.assign(vertices_.size(), Vec3{});
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    // Unnormalised cross product: larger triangles weigh more.
    const Vec3 n = cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  // Vertices in no triangle, or only in zero-area ones, have a zero sum and no direction, so they
  // get up.
  for (auto& n : normals_) n = n.sqrMagnitude() > 0 ? n.normalized() : Vec3::up();
  ++version_;
}

void Mesh::clear() {
  boneWeights_.clear();
  bindposes_.clear();
  boneBounds_.clear();
  subMeshes_.clear();
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  indices_.clear();
  updateBounds();
  ++version_;
}

void Mesh::updateBounds() {
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = Vec3{};
    return;
  }
  boundsMin_ = boundsMax_ = vertices_[0];
  for (const auto& v : vertices_) {
    boundsMin_ = min(boundsMin_, v);
    boundsMax_ = max(boundsMax_, v);
  }
}

std::shared_ptr<Mesh> Mesh::mirrored(int axis, std::string name) const {
  auto m = create(std::move(name));
  std::vector<Vec3> v = vertices_, n = normals_;
  std::vector<uint32_t> idx = indices_;
  if (axis >= 0 && axis <= 2) {
    for (auto& p : v) p[axis] = -p[axis];
    for (auto& p : n) p[axis] = -p[axis];
    // A mirror reverses the winding; swapping two corners restores it and keeps triangles in their
    // runs.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
  }
  m->set(std::move(v), std::move(n), uvs_, std::move(idx));
  if (isSkinned()) {
    // B' = S B S for the mirror S: the bone's rest space mirrored with the mesh.
    Vec3 flip{1, 1, 1};
    if (axis >= 0 && axis <= 2) flip[axis] = -1;
    const Mat4 s = Mat4::scale(flip);
    std::vector<Mat4> binds;
    binds.reserve(bindposes_.size());
    // If a bone's pose M is mirrored to S M S, its palette matrix becomes S M S S B S = S (M B) S,
    // as S S is the identity: the mirrored pose of the mirrored mesh.
    for (const Mat4& b : bindposes_) binds.push_back(s * b * s);
    m->setSkin(boneWeights_, std::move(binds));
  }
  m->setSubMeshes(subMeshes_);
  return m;
}

}  // namespace eng
