#pragma once
// The figures' bodies: one smooth skinned mesh per kind of figure, made from
// a body description (proportions, clothes, gear) and written as a ".mesh"
// file (platform/render/mesh_file_format.h) under Meshes/.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/figure_rig.h"

namespace assetgen {

// Proportions and dress of one kind of figure, in scene units.
struct BodyDesc {
  figure_rig::FigureKind kind;
  float girth = 1;         // torso width and depth
  float limbs = 1;         // arm and leg thickness
  float chest = 1;         // chest over waist
  bool pads = false;       // batting pads over the shins and knees
  bool gloves = false;     // batting gloves
  bool keeperGloves = false;
  bool helmet = false;
  bool cap = false;
  bool hat = false;        // the umpire's brimmed hat
  bool coat = false;       // the umpire's long coat
  bool skirt = false;      // a short flared skirt
  bool ponytail = false;
  bool pompoms = false;
  bool shortSleeves = false;
};

const std::vector<BodyDesc>& bodyDescs();

// A built body: vertices with up to four bone weights, indices per body part.
struct BodyVertex {
  float p[3], n[3], uv[2];
  uint8_t bone[4];
  float weight[4];
};
struct BodyMesh {
  std::vector<BodyVertex> vertices;
  std::vector<uint32_t> indices[figure_rig::kBodyPartCount];
};

BodyMesh buildBody(const BodyDesc& d);
// The mesh file's bytes.
std::vector<uint8_t> bodyMeshFile(const BodyMesh& m);
// (path under the asset folder, bytes) of every body.
std::vector<std::pair<std::string, std::vector<uint8_t>>> bodyMeshFiles();

}  // namespace assetgen
