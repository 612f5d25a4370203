#pragma once
// Glyphs of one font rasterised (stb_truetype) into a texture for 3D text:
// white RGBA with the coverage in alpha, printable ASCII up front and other
// characters added when first asked for. No GL here; the texture is uploaded
// by whoever draws it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/rect.h"

namespace eng {

class Font;
class Texture;

class GlyphAtlas {
 public:
  // Where a glyph sits, in pixels at pixelSize(): box relative to the pen on
  // the baseline (y up), uv in the atlas (v from the top, as the pixels lie).
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Rect uv;
    float advance = 0;
    bool visible = false;  // false for spaces and characters the font lacks
  };

  // The atlas for font (the system font when font is null or unreadable),
  // shared while the font lives. nullptr when no font can be read at all.
  static std::shared_ptr<GlyphAtlas> forFont(const std::shared_ptr<Font>& font);
  // From TrueType bytes; nullptr when unreadable.
  static std::shared_ptr<GlyphAtlas> create(std::vector<uint8_t> ttf);
  ~GlyphAtlas();

  // Pixel size of the em the glyphs are rasterised at.
  static constexpr float pixelSize() { return 48.0f; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  const Glyph& glyph(char32_t codepoint);
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  struct Impl;
  GlyphAtlas();
  bool addGlyph(char32_t codepoint, Glyph& out);

  std::unique_ptr<Impl> impl_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> texture_;
  std::vector<uint8_t> pixels_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  bool dirty_ = false;
};

}  // namespace eng
