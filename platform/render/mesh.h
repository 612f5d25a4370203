#pragma once
// Triangle geometry: positions, normals, uvs and indices. Front faces wind
// clockwise as the viewer sees them (our left-handed convention), so
// cross(b - a, c - a) points out of the front. The GL backend keeps its
// buffers in gpuData and re-uploads when version() moved on.
//
// A skinned mesh adds, per vertex, up to four bones and their weights, and
// per bone its bind pose (mesh space to the bone's space at rest). Its
// indices may be cut into sub-meshes, each drawn with its own material.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/vector.h"
#include "platform/resources/asset.h"

namespace eng {

// Up to four bones of a vertex; weights sum to 1, unused slots weigh 0.
struct BoneWeight {
  std::array<uint8_t, 4> bone{};
  std::array<float, 4> weight{};
};

// A run of the index list, drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0, indexCount = 0;
};

class Mesh : public Asset {
 public:
  static constexpr int kMaxBones = 32;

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
  // Bone weights (one per vertex) and bind poses (one per bone, at most
  // kMaxBones). Weights are normalised; false, and nothing changed, when the
  // counts do not fit or a weight names a missing bone. Empty lists make the
  // mesh rigid again.
  bool setSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindposes);
  bool isSkinned() const { return !bindposes_.empty(); }
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  const std::vector<Mat4>& bindposes() const { return bindposes_; }
  // Per bone, the box in mesh space around every vertex it moves. A skinned
  // vertex is a weighted mean of its bones' palette matrices applied to it,
  // so it lies within the union of its bones' boxes carried by their
  // palette matrices: that bounds the posed mesh without skinning it.
  const std::vector<std::array<Vec3, 2>>& boneBounds() const { return boneBounds_; }

  // Sub-meshes in index order; none means one run of every index. False, and
  // nothing changed, when a run leaves the index list or is not whole triangles.
  bool setSubMeshes(std::vector<SubMesh> subMeshes);
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }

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
  // A skinned mesh keeps its weights and sub-meshes; its bind poses are
  // mirrored with it, so each bone carries the mirrored vertices.
  std::shared_ptr<Mesh> mirrored(int axis, std::string name) const;

  // Starts at 1 and grows with every change.
  unsigned version() const { return version_; }
  // Backend buffers for this mesh (owned here so they go when the mesh goes).
  mutable std::shared_ptr<void> gpuData;
  mutable unsigned gpuVersion = 0;

 private:
  Mesh() = default;
  void updateBounds();
  void updateBoneBounds();
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Mat4> bindposes_;
  std::vector<std::array<Vec3, 2>> boneBounds_;
  std::vector<SubMesh> subMeshes_;
  Vec3 boundsMin_, boundsMax_;
  unsigned version_ = 1;
};

}  // namespace eng
