#pragma once
// Paints one interface picture by its resource name: the layout table gives
// the size and cells where the screens depend on them; otherwise the name's
// kind (button face, background, title, flag, icon, plate) decides.
#include <string>

#include "content/assetgen/raster.h"
#include "content/assetgen/text.h"

namespace assetgen {

struct Fonts {
  const TextFace* bold = nullptr;     // captions and titles
  const TextFace* regular = nullptr;  // body text on help pages
};

// The pixel size the picture of this name gets.
void pictureSize(const std::string& name, int& w, int& h);
// Paints the picture of this name.
Canvas paintPicture(const std::string& name, const Fonts& fonts);
// The caption a button face of this name carries ("" for icon-only faces).
std::string buttonCaption(const std::string& name);

}  // namespace assetgen
