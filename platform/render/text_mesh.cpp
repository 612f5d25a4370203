/*
 * Lays text out as glyph quads in local space. layout() first decodes the UTF-8 into lines of code
 * points and sums their widths, then walks the lines with a pen and scales atlas pixels to local
 * units. The widths must be complete before any quad is placed, since centred and right-aligned
 * lines start at a negative offset taken from them.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/glyph_atlas.h"

namespace eng {

namespace {
// Decodes one UTF-8 code point at s[i] and advances i; bad bytes give U+FFFD.
char32_t nextCodepoint(const std::string& s, size_t& i) {
  // The caller must ensure i < s.size(), as layout()'s loop does.
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits: 0xE2 has extra 2, so the mask is 0x0F and cp starts as 2.
  char32_t cp = b0 & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // A byte that does not continue the sequence is left unread, so the next call starts with it.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}
}  // namespace

std::shared_ptr<GlyphAtlas> TextMesh::atlas() const {
  if (!atlas_ || atlasFont_ != font_.get()) {
    atlas_ = GlyphAtlas::forFont(font_);
    atlasFont_ = font_.get();
  }
  return atlas_;
}

std::vector<TextMesh::GlyphQuad> TextMesh::layout() const {
  std::vector<GlyphQuad> quads;
  auto a = atlas();
  if (!a || text_.empty()) return quads;
  const float k = emSize() / GlyphAtlas::pixelSize();  // atlas pixels -> local units

  // Lines as code points with their widths.
  std::vector<std::vector<char32_t>> lines(1);
  std::vector<float> widths(1, 0.0f);
  for (size_t i = 0; i < text_.size();) {
    const char32_t cp = nextCodepoint(text_, i);
    if (cp == '\n') {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    if (cp == '\r') continue;
    lines.back().push_back(cp);
    widths.back() += a->glyph(cp).advance;
  }

  const float lineStep = a->lineHeight() * lineSpacing_;
  // The last line counts from ascent to descent instead of a full step, so spacing never alters
  // the height of a single line.
  const float blockHeight = lineStep * static_cast<float>(lines.size() - 1) + a->ascent() - a->descent();
  // Relies on TextAnchor numbering its values row by row, three to a row: 5 gives column 2, row 1.
  const int col = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
  // Baseline of the first line, measured from the anchor point (y up).
  const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;
  float baseline = top - a->ascent();
  for (size_t l = 0; l < lines.size(); ++l, baseline -= lineStep) {
    float pen = col == 0 ? 0.0f : col == 1 ? -widths[l] * 0.5f : -widths[l];
    for (char32_t cp : lines[l]) {
      const auto& g = a->glyph(cp);
      if (g.visible)
        quads.push_back({{(pen + g.x0) * k, (baseline + g.y0) * k}, {(pen + g.x1) * k, (baseline + g.y1) * k}, g.uv});
      pen += g.advance;
    }
  }
  return quads;
}

}  // namespace eng
