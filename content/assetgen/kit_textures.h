#pragma once
// The 3D textures: team, weekly and fun kits with their props, the umpire's
// kit, the cheerleaders' costume, ground surfaces and the two sky boxes.
#include <string>
#include <utility>
#include <vector>

#include "content/assetgen/raster.h"

namespace assetgen {

// (path under TEXTURES/ without ".png", picture) for every 3D texture.
std::vector<std::pair<std::string, Canvas>> paint3dTextures();

}  // namespace assetgen
