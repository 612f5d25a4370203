#pragma once
// The one table of picture sizes and strip layouts the screens rely on. Every
// entry names the picture, its pixel size, how it is cut into cells (columns
// x rows, read row by row), what each cell or the picture shows, and which
// screen draws or crops it. Pictures not listed get a size from their kind
// (see art.cpp: buttons, full-canvas backgrounds, titles, flags).
#include <string>
#include <vector>

namespace assetgen {

struct Layout {
  const char* name;    // resource name under TEXTURES/
  int width, height;   // pixels
  int cols, rows;      // cells; 1 x 1 for a single picture
  const char* shows;   // strips: the cells' texts, '|' separated ("@teams" = the 8 team names);
                       // pictures: caption or title, "@icon" or "@icon CAPTION"; "" = from the name
  const char* screen;  // who draws it, and how it is cropped
  int visibleWidth = 0;  // buttons a screen draws partly covered or off the canvas: the caption keeps to
                         // the part that shows (pixels; 0 = the whole width); a face-only button ("@round",
                         // "@dir_*") and a strip plate keep their whole face there
  int visibleLeft = 0;   // where that part starts (pixels from the left)
};

// Every listed picture (IMAGE_TYPE members and the literal texture paths
// some screens load, such as the spin-to-win faces).
const std::vector<Layout>& layoutTable();
const Layout* findLayout(const std::string& name);
// Resource names outside IMAGE_TYPE that screens and scenes load by path.
std::vector<std::string> extraTextureNames();
// The team names in team-index order (strips are laid out in this order).
const std::vector<std::string>& teamNames();

// Splits a "shows" text into its cells.
std::vector<std::string> cellTexts(const Layout& l);

}  // namespace assetgen
