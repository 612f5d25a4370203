#pragma once
// The glyph quads of one laid-out text, made by the back-end that draws it
// and kept with the text's cached layout (GuiSystem), so an unchanged text
// costs the back-end one copy of its quads per frame.
#include <cstdint>
#include <vector>

namespace eng {

struct GlyphQuad {
  float x0, y0, x1, y1;  // GUI space, relative to the top-left of the glyph's line
  float u0, v0, u1, v1;
  uint32_t page;  // of the atlas they were made with
};

struct TextGlyphs {
  uint64_t atlas = 0;       // serial of the atlas (face and pixel size) they were made with; 0 none yet
  uint32_t generation = 0;  // of that atlas (it starts over when it has grown too big)
  float scale = 0;          // the GUI matrix's scale they were made for
  bool onePage = true;      // every quad on the page of the first
  std::vector<GlyphQuad> quads;   // in line order
  std::vector<uint32_t> lineEnd;  // the quads of line k are [lineEnd[k-1], lineEnd[k])
};

}  // namespace eng
