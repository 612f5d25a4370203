#pragma once
// Loads skinned meshes from ".mesh" files (format: mesh_file_format.h):
// Resources::load<Mesh>("Meshes/Figure_Batsman") after registerMeshLoader().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Mesh;

// The mesh in bytes, or nullptr (logged, naming it) when they are not a whole, valid mesh file.
std::shared_ptr<Mesh> meshFromBytes(const std::vector<uint8_t>& bytes, const std::string& name);
void registerMeshLoader();

}  // namespace eng
