/*
 * Turns the bytes of a .mesh file into a Mesh. meshFromBytes checks the magic, version and total
 * size, then reads vertices, indices, bind poses and runs in the order they lie in the file, and
 * leaves checking the values to Mesh's setters. registerMeshLoader ties this to the extension and
 * takes the mesh name from the path.
 */
#include "platform/render/mesh_file.h"

#include <cstring>

#include "platform/core/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_file_format.h"
#include "platform/resources/resources.h"

namespace eng {

namespace {

// Reads little-endian values off the front of the bytes; fails once past the end.
struct Reader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  // Stays false after the first short read, so one look at the end covers them all; reads past the
  // end give 0.
  bool ok = true;
  bool has(size_t n) {
    ok = ok && at <= bytes.size() && bytes.size() - at >= n;
    return ok;
  }
  uint32_t u32() {
    if (!has(4)) return 0;
    const uint8_t* p = &bytes[at];
    at += 4;
    // Bytes 2C 01 00 00 give 0x2C + 0x01 * 256 = 300, whatever the machine's own byte order.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
  float f32() {
    const uint32_t u = u32();
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  uint8_t u8() {
    if (!has(1)) return 0;
    return bytes[at++];
  }
};

}  // namespace

std::shared_ptr<Mesh> meshFromBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  auto fail = [&](const std::string& why) {
    log::error("Mesh " + name + ": " + why);
    return std::shared_ptr<Mesh>();
  };
  if (bytes.size() < mesh_file::kHeaderBytes || std::memcmp(bytes.data(), mesh_file::kMagic, 4) != 0)
    return fail("not a mesh file");
  Reader r{bytes, 4};
  const uint32_t version = r.u32(), nv = r.u32(), ni = r.u32(), nb = r.u32(), ns = r.u32();
  if (version != mesh_file::kVersion) return fail("version " + std::to_string(version) + " is not read here");
  // Computed in 64 bits, so large counts do not wrap at 4 GiB. Since the sum must equal the real
  // size, wrong counts stop here, before the vectors below are sized by them.
  const uint64_t need = mesh_file::kHeaderBytes + uint64_t(nv) * mesh_file::kVertexBytes + uint64_t(ni) * 4 +
                        uint64_t(nb) * mesh_file::kBoneBytes + uint64_t(ns) * mesh_file::kRunBytes;
  if (need != bytes.size()) return fail("its size does not match its counts");
  if (nb > mesh_file::kMaxBones) return fail("more bones than a mesh may have");
  std::vector<Vec3> pos(nv), nrm(nv);
  std::vector<Vec2> uv(nv);
  std::vector<BoneWeight> weights(nb ? nv : 0);
  for (uint32_t i = 0; i < nv; ++i) {
    for (int k = 0; k < 3; ++k) pos[i][k] = r.f32();
    for (int k = 0; k < 3; ++k) nrm[i][k] = r.f32();
    uv[i].x = r.f32();
    uv[i].y = r.f32();
    // Read even without bones, since the file holds these bytes for every vertex and skipping them
    // would shift all that follows.
    BoneWeight w;
    for (auto& b : w.bone) b = r.u8();
    for (auto& x : w.weight) x = r.f32();
    if (nb) weights[i] = w;
  }
  std::vector<uint32_t> indices(ni);
  for (auto& i : indices) i = r.u32();
  std::vector<Mat4> binds(nb);
  for (auto& b : binds)
    for (float& x : b.m) x = r.f32();
  std::vector<SubMesh> runs(ns);
  for (auto& s : runs) {
    s.firstIndex = r.u32();
    s.indexCount = r.u32();
  }
  auto mesh = Mesh::create(name);
  if (!r.ok || !mesh->set(std::move(pos), std::move(nrm), std::move(uv), std::move(indices)) ||
      !mesh->setSkin(std::move(weights), std::move(binds)) || !mesh->setSubMeshes(std::move(runs)))
    return fail("its data does not fit together");
  return mesh;
}

void registerMeshLoader() {
  Resources::registerLoader<Mesh>({".mesh"}, [](const std::string& fullPath, const std::vector<uint8_t>& bytes) {
    // Without a slash, npos + 1 is 0 and the whole path is taken.
    std::string name = fullPath.substr(fullPath.find_last_of('/') + 1);
    if (name.ends_with(".mesh")) name.resize(name.size() - 5);
    return meshFromBytes(bytes, name);
  });
}

}  // namespace eng
