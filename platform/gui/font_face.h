#pragma once
// A TrueType font ready for measuring and rasterising (stb_truetype), and the
// cache that turns Font resources (or the system font) into faces. Text layout
// uses the same metrics headless and in the window, so recorded rects match
// what is drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Font;

// One glyph rasterised at a pixel size: an 8-bit coverage bitmap and where it
// sits relative to the pen position on the baseline (y down).
struct GlyphBitmap {
  int width = 0, height = 0;
  int offsetX = 0, offsetY = 0;
  std::vector<uint8_t> pixels;
};

class FontFace {
 public:
  // nullptr when the bytes are not a font stb_truetype can read.
  static std::shared_ptr<FontFace> create(std::string name, std::vector<uint8_t> ttf);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& name() const { return name_; }
  // Metrics for a font size in pixels (the em size).
  float ascent(float size) const { return ascent_ * scaleFor(size); }
  float descent(float size) const { return descent_ * scaleFor(size); }  // negative
  float lineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * scaleFor(size); }
  float advance(char32_t codepoint, float size) const { return advanceUnits(codepoint) * scaleFor(size); }
  float scaleFor(float size) const { return size * emScale_; }
  GlyphBitmap rasterize(char32_t codepoint, float pixelSize) const;

 private:
  struct Impl;
  FontFace() = default;
  float advanceUnits(char32_t codepoint) const;

  std::string name_;
  std::unique_ptr<Impl> impl_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0, emScale_ = 0;
  std::array<float, 128> asciiAdvance_{};  // unscaled, the common case without a lookup
  mutable std::unordered_map<char32_t, float> otherAdvance_;
};

// Faces by Font resource; keeps a face while its Font lives.
class FontCache {
 public:
  // The face for font, or the system face when font is null or unreadable.
  // May return nullptr when no font at all can be read (layout then uses
  // fixed-width estimates). The reference holds until the next call.
  const std::shared_ptr<FontFace>& face(const std::shared_ptr<Font>& font);
  const std::shared_ptr<FontFace>& systemFace();

 private:
  struct Entry {
    std::weak_ptr<Font> font;
    std::shared_ptr<FontFace> face;
  };
  std::unordered_map<const Font*, Entry> faces_;
  std::shared_ptr<FontFace> system_;
  bool systemTried_ = false;
};

// Decodes one UTF-8 code point at text[i] and advances i; invalid bytes give U+FFFD.
char32_t decodeUtf8(const char* text, size_t length, size_t& i);
// Appends the UTF-8 encoding of cp.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace eng
