#pragma once
// Assembles a Mesh from vertices and triangles: content code builds figures
// and props with it, the primitives are made with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/render/mesh.h"

namespace eng {

class MeshBuilder {
 public:
  uint32_t addVertex(const Vec3& position, const Vec3& normal, const Vec2& uv = {});
  // Clockwise as seen from the front.
  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  // a b c d clockwise as seen from the front (triangles a b c and a c d).
  void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // Appends mesh with every vertex moved by m (normals by its inverse
  // transpose); a mirroring m turns the winding so faces still face out.
  void addMesh(const Mesh& mesh, const Mat4& m = Mat4::identity());
  // Turns every triangle whose winding disagrees with its vertex normals.
  void orientToNormals();

  size_t vertexCount() const { return positions_.size(); }
  size_t indexCount() const { return indices_.size(); }
  // nullptr (and a logged error) when a triangle names a missing vertex.
  std::shared_ptr<Mesh> build(std::string name) const;
  void clear();

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> indices_;
};

}  // namespace eng
