// The painter table of the asset generator: rows are tried in order, so a
// broad row placed above a narrower one silently takes its pictures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/assetgen/art.h"
#include "content/assetgen/layout_table.h"
#include "content/assetgen/painters.h"

namespace {

using namespace assetgen;

// Every texture the generator paints: the IMAGE_TYPE members and the extra paths.
std::vector<std::string> pictureNames() {
  std::vector<std::string> names = {
#define X(name) #name,
#include "framework/image_type_list.h"
#undef X
  };
  for (const auto& e : extraTextureNames()) names.push_back(e);
  return names;
}

TEST(PainterTable, EveryRowPaintsSomePicture) {
  const auto rows = painterTable();
  std::vector<int> taken(rows.size(), 0);
  const Fonts fonts;
  for (const std::string& name : pictureNames()) {
    int w = 0, h = 0;
    pictureSize(name, w, h);
    const Layout* l = findLayout(name);
    const std::string shows = l ? l->shows : "";
    const Picture p{name, l, shows, w, h, fonts};
    ++taken[static_cast<size_t>(&painterFor(p) - rows.data())];
  }
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_GT(taken[i], 0) << "row " << i << " \"" << rows[i].pattern
                           << "\" paints no picture: an earlier row takes them all, or the row is dead";
}

}  // namespace
