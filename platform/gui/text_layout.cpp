/*
 * Breaks UTF-8 text into lines and places them in an area. breakTextLines cuts at newlines and
 * breakParagraph wraps each piece, both appending byte ranges and widths with positions left at 0;
 * placeTextLines then sets the positions from the anchor. As the steps are separate, lines already
 * broken can be placed again in another area; layoutText runs both. Without a face, fixed
 * proportions of the font size stand in for its metrics.
 */
#include "platform/gui/text_layout.h"

#include <algorithm>

#include "platform/gui/font_face.h"

namespace eng {

namespace {

float advanceOf(const FontFace* face, char32_t cp, float size) {
  if (cp == '\r') return 0;
  return face ? face->advance(cp, size) : size * 0.5f;
}

// Lines of one paragraph (no '\n' inside), as byte ranges and widths.
void breakParagraph(const FontFace* face, float size, std::string_view text, uint32_t begin, uint32_t end,
                    float maxWidth, std::vector<TextLine>& lines) {
  uint32_t lineStart = begin;
  float width = 0;
  uint32_t spaceAt = 0;  // byte index of the last space on this line (0 = none seen)
  bool haveSpace = false;
  float widthBeforeSpace = 0, widthAfterSpace = 0;
  size_t i = begin;
  while (i < end) {
    const size_t at = i;
    const char32_t cp = decodeUtf8(text.data(), end, i);
    const float adv = advanceOf(face, cp, size);
    // A loop, because what remains after a break at a space can still be too wide and needs a
    // second break. The test on at gives every line at least one character, however narrow
    // maxWidth is; a maxWidth of 0 turns wrapping off.
    while (maxWidth > 0 && width + adv > maxWidth && at > lineStart) {
      if (haveSpace) {
        // A space that opens the line is dropped rather than left as an empty line.
        if (spaceAt > lineStart) lines.push_back({lineStart, spaceAt, 0, 0, widthBeforeSpace});
        lineStart = spaceAt + 1;
        // Keeps the width of what follows the space. At 5 per character and maxWidth 20, "ab cde"
        // overflows at 'd' with width 20: "ab" is pushed with width 10, and 20 - 15 leaves 5 for
        // the 'c' already on the new line.
        width -= widthAfterSpace;
        haveSpace = false;
      } else {
        // No space to break at, so the word is split before the current character.
        lines.push_back({lineStart, static_cast<uint32_t>(at), 0, 0, width});
        lineStart = static_cast<uint32_t>(at);
        width = 0;
      }
    }
    if (cp == ' ') {
      haveSpace = true;
      spaceAt = static_cast<uint32_t>(at);
      widthBeforeSpace = width;
      widthAfterSpace = width + adv;
    }
    width += adv;
  }
  uint32_t lineEnd = end;
  // Drops the '\r' of a "\r\n" ending from the range; it added nothing to the width.
  if (lineEnd > lineStart && text[lineEnd - 1] == '\r') --lineEnd;
  lines.push_back({lineStart, lineEnd, 0, 0, width});
}

}  // namespace

// Measures the string as a single line; a '\n' does not break it and is measured like other
// characters.
float measureTextWidth(const FontFace* face, float size, std::string_view text) {
  float w = 0;
  size_t i = 0;
  while (i < text.size()) w += advanceOf(face, decodeUtf8(text.data(), text.size(), i), size);
  return w;
}

void breakTextLines(const FontFace* face, float size, std::string_view text, float maxWidth,
                    std::vector<TextLine>& lines) {
  uint32_t start = 0;
  const auto n = static_cast<uint32_t>(text.size());
  // Runs one step past the text so the end closes the last paragraph: empty text gives one empty
  // line, and "a\n" gives two lines.
  for (uint32_t k = 0; k <= n; ++k) {
    if (k == n || text[k] == '\n') {
      breakParagraph(face, size, text, start, k, maxWidth, lines);
      start = k + 1;
    }
  }
}

TextLayoutResult layoutText(const FontFace* face, float size, std::string_view text, const Rect& area,
                            TextAnchor anchor, bool wordWrap, std::vector<TextLine>& lines) {
  // Lines already in the vector are left alone; only those appended here are placed.
  const size_t first = lines.size();
  breakTextLines(face, size, text, wordWrap ? area.width : 0.0f, lines);
  return placeTextLines(face, size, area, anchor, lines, first);
}

TextLayoutResult placeTextLines(const FontFace* face, float size, const Rect& area, TextAnchor anchor,
                                std::vector<TextLine>& lines, size_t first) {
  TextLayoutResult r;
  r.lineHeight = face ? face->lineHeight(size) : size * 1.2f;
  r.ascent = face ? face->ascent(size) : size * 0.8f;
  const size_t count = lines.size() - first;
  const float total = r.lineHeight * static_cast<float>(count);
  // The anchor is read as row * 3 + column, so 5 means column 2 (right edge) and row 1 (middle).
  const int col = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  float y = area.y;
  // With height 100 and two lines of 12, the block starts 38 below the top. Text taller than the
  // area gets a negative offset and sticks out equally above and below.
  if (row == 1) y = area.y + (area.height - total) * 0.5f;
  if (row == 2) y = area.yMax() - total;
  float minX = 0, maxX = 0;
  for (size_t k = first; k < lines.size(); ++k) {
    TextLine& line = lines[k];
    float x = area.x;
    if (col == 1) x = area.x + (area.width - line.width) * 0.5f;
    if (col == 2) x = area.xMax() - line.width;
    line.x = x;
    line.y = y + r.lineHeight * static_cast<float>(k - first);
    if (k == first) {
      minX = x;
      maxX = x + line.width;
    } else {
      minX = std::min(minX, x);
      maxX = std::max(maxX, x + line.width);
    }
  }
  r.bounds = {minX, y, maxX - minX, total};
  return r;
}

}  // namespace eng
