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
  const bool needNormals = normals.empty();
  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  indices_ = std::move(indices);
  if (uvs_.empty()) uvs_.assign(n, Vec2{});
  if (needNormals) recalculateNormals();
  updateBounds();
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
  for (auto& n : normals_) n = n.sqrMagnitude() > 0 ? n.normalized() : Vec3::up();
  ++version_;
}

void Mesh::clear() {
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
    for (size_t t = 0; t + 2 < idx.size(); t += 3) std::swap(idx[t + 1], idx[t + 2]);
  }
  m->set(std::move(v), std::move(n), uvs_, std::move(idx));
  return m;
}

}  // namespace eng
