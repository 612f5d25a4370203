#pragma once
// Triangle geometry: positions, normals, uvs and indices. Front faces wind
// clockwise as the viewer sees them (our left-handed convention), so
// cross(b - a, c - a) points out of the front. The GL backend keeps its
// buffers in gpuData and re-uploads when version() moved on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/resources/asset.h"

namespace eng {

class Mesh : public Asset {
 public:
  static std::shared_ptr<Mesh> create(std::string name = "Mesh");

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  size_t vertexCount() const { return vertices_.size(); }
  size_t triangleCount() const { return indices_.size() / 3; }

  // Replaces the geometry. Normals and uvs may be empty (then filled with
  // recalculated normals / zeros) or must match the vertex count. Indices
  // must come in threes and point at vertices. False, and nothing changed,
  // when the data does not fit together.
  bool set(std::vector<Vec3> vertices, std::vector<Vec3> normals, std::vector<Vec2> uvs,
           std::vector<uint32_t> indices);
  // Smooth normals from the triangles (area weighted).
  void recalculateNormals();
  void clear();

  // Axis-aligned bounds in mesh space (zero box when empty).
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }
  Vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
  Vec3 boundsSize() const { return boundsMax_ - boundsMin_; }

  // A copy mirrored across the plane through the origin normal to `axis`
  // (0 = x, 1 = y, 2 = z), with the winding turned so it still faces out.
  std::shared_ptr<Mesh> mirrored(int axis, std::string name) const;

  // Starts at 1 and grows with every change.
  unsigned version() const { return version_; }
  // Backend buffers for this mesh (owned here so they go when the mesh goes).
  mutable std::shared_ptr<void> gpuData;
  mutable unsigned gpuVersion = 0;

 private:
  Mesh() = default;
  void updateBounds();
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> indices_;
  Vec3 boundsMin_, boundsMax_;
  unsigned version_ = 1;
};

}  // namespace eng
