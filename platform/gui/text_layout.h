#pragma once
// Breaks text into lines ("\n", and word wrap at the rect's width) and places
// them by a 9-way anchor. Shared by the GUI core (recorded text bounds) and
// the GL backend (glyph positions), so both agree.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gui/gui_style.h"
#include "platform/math/rect.h"

namespace eng {

class FontFace;

// One laid-out line: bytes [begin, end) of the text; x, y its top-left.
struct TextLine {
  uint32_t begin = 0, end = 0;
  float x = 0, y = 0;
  float width = 0;
};

struct TextLayoutResult {
  Rect bounds;  // union of the line boxes
  float lineHeight = 0;
  float ascent = 0;
};

// Width of text (one line, no breaks) at size.
float measureTextWidth(const FontFace* face, float size, std::string_view text);

// Breaks text into lines (byte ranges and widths; positions left at 0) and
// appends them; maxWidth <= 0 never wraps.
void breakTextLines(const FontFace* face, float size, std::string_view text, float maxWidth,
                    std::vector<TextLine>& lines);
// Places the lines from `first` on in area by the anchor; the layout's result.
TextLayoutResult placeTextLines(const FontFace* face, float size, const Rect& area, TextAnchor anchor,
                                std::vector<TextLine>& lines, size_t first);

// Appends the lines of text laid out in area to `lines`. wordWrap breaks at
// spaces (inside a word only when the word alone is too wide); area widths of
// 0 or less never wrap. A null face measures every character as size/2 wide.
TextLayoutResult layoutText(const FontFace* face, float size, std::string_view text, const Rect& area,
                            TextAnchor anchor, bool wordWrap, std::vector<TextLine>& lines);

}  // namespace eng
