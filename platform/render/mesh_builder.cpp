/*
 * Collects vertices and triangles in plain lists and turns them into a Mesh. Indices are not
 * checked as they are added; Mesh::set does that in build, which copies the lists, so the builder
 * can go on growing afterwards.
 */
#include "platform/render/mesh_builder.h"

#include <utility>

namespace eng {

uint32_t MeshBuilder::addVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  positions_.push_back(position);
  normals_.push_back(normal.normalized());
  uvs_.push_back(uv);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void MeshBuilder::addMesh(const Mesh& mesh, const Mat4& m) {
  // Read before vertices are added: with 24 present, index 3 of the added mesh becomes 27.
  const auto base = static_cast<uint32_t>(positions_.size());
  // Keeps normals at right angles to the surface under uneven scaling; addVertex brings them back
  // to unit length.
  const Mat4 normalMatrix = m.inverse().transpose();
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    const Vec3 n = i < mesh.normals().size() ? normalMatrix.multiplyVector(mesh.normals()[i]) : Vec3::up();
    addVertex(m.multiplyPoint3x4(mesh.vertices()[i]), n, i < mesh.uvs().size() ? mesh.uvs()[i] : Vec2{});
  }
  const bool flip = m.determinant() < 0;
  const auto& idx = mesh.indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    if (flip)
      addTriangle(base + idx[t], base + idx[t + 2], base + idx[t + 1]);
    else
      addTriangle(base + idx[t], base + idx[t + 1], base + idx[t + 2]);
  }
}

void MeshBuilder::orientToNormals() {
  const auto n = static_cast<uint32_t>(positions_.size());
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    if (a >= n || b >= n || c >= n) continue;
    const Vec3 face = cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The cross product points out of the front, so a negative dot with the summed normals means
    // the triangle faces in; zero leaves it alone.
    if (dot(face, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(indices_[t + 1], indices_[t + 2]);
  }
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
  auto mesh = Mesh::create(std::move(name));
  if (!mesh->set(positions_, normals_, uvs_, indices_)) return nullptr;
  return mesh;
}

void MeshBuilder::clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  indices_.clear();
}

}  // namespace eng
