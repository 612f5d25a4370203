#pragma once
// The skinned mesh file ("<path>.mesh"), written by the asset generator and
// read by the mesh loader. Dependency-free so both sides share it. All
// numbers little-endian:
//   header   kMagic, then uint32 version, vertexCount, indexCount, boneCount, subMeshCount
//   vertices float position[3], normal[3], uv[2]; uint8 bone[4]; float weight[4]
//   indices  uint32 each, clockwise front faces
//   bones    float bindpose[16] each, column-major (mesh space to the bone's rest space)
//   runs     uint32 firstIndex, indexCount per sub-mesh
#include <cstddef>
#include <cstdint>

namespace mesh_file {

inline constexpr char kMagic[4] = {'S', 'K', 'M', 'S'};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderBytes = 4 + 5 * 4;
inline constexpr size_t kVertexBytes = 8 * 4 + 4 + 4 * 4;
inline constexpr size_t kBoneBytes = 16 * 4;
inline constexpr size_t kRunBytes = 2 * 4;
inline constexpr uint32_t kMaxBones = 32;

}  // namespace mesh_file
