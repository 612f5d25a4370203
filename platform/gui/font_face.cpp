/*
 * Turns font bytes into metrics and glyph bitmaps through stb_truetype, and converts between UTF-8
 * and code points. A FontFace keeps its metrics in the font's own units and multiplies them by a
 * pixel size when asked, so one face serves different sizes. FontCache builds a face on the first
 * request for a Font and falls back to the system face, which is tried once and may itself be
 * null.
 */
#include "platform/gui/font_face.h"

#include <fstream>
#include <iterator>

// The implementation comes precompiled in libstb (libstb-dev), linked through platform_resources.
#include <stb/stb_truetype.h>

#include "platform/core/log.h"
#include "platform/resources/font.h"
#include "platform/resources/paths.h"

namespace eng {

struct FontFace::Impl {
  // info points into these bytes, so they must live as long as it does and must not be resized.
  std::vector<uint8_t> ttf;
  stbtt_fontinfo info{};
};

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::create(std::string name, std::vector<uint8_t> ttf) {
  if (ttf.empty()) return nullptr;
  std::shared_ptr<FontFace> face(new FontFace());
  face->name_ = std::move(name);
  face->impl_ = std::make_unique<Impl>();
  face->impl_->ttf = std::move(ttf);
  const unsigned char* data = face->impl_->ttf.data();
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&face->impl_->info, data, offset)) return nullptr;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->impl_->info, &ascent, &descent, &gap);
  face->ascent_ = static_cast<float>(ascent);
  face->descent_ = static_cast<float>(descent);
  face->lineGap_ = static_cast<float>(gap);
  // Pixels per font unit at size 1. With 2048 units to the em, an advance of 1024 at size 16 is
  // 1024 * 16 / 2048 = 8 pixels.
  face->emScale_ = stbtt_ScaleForMappingEmToPixels(&face->impl_->info, 1.0f);
  for (char32_t c = 0; c < face->asciiAdvance_.size(); ++c) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&face->impl_->info, static_cast<int>(c), &adv, &lsb);
    face->asciiAdvance_[c] = static_cast<float>(adv);
  }
  return face;
}

// Asks stb_truetype once per code point beyond ASCII and keeps the answer. Though const, it writes
// to the map, so threads must not measure with one face at the same time.
float FontFace::advanceUnits(char32_t cp) const {
  if (cp < asciiAdvance_.size()) return asciiAdvance_[cp];
  auto it = otherAdvance_.find(cp);
  if (it != otherAdvance_.end()) return it->second;
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
  otherAdvance_.emplace(cp, static_cast<float>(adv));
  return static_cast<float>(adv);
}

GlyphBitmap FontFace::rasterize(char32_t cp, float pixelSize) const {
  GlyphBitmap g;
  const float scale = scaleFor(pixelSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.offsetX = x0;
  g.offsetY = y0;
  // A space has an empty box: it gets no pixels, and the pen still moves by advance().
  if (g.width <= 0 || g.height <= 0) {
    g.width = g.height = 0;
    return g;
  }
  g.pixels.assign(static_cast<size_t>(g.width) * g.height, 0);
  stbtt_MakeCodepointBitmap(&impl_->info, g.pixels.data(), g.width, g.height, g.width, scale, scale,
                            static_cast<int>(cp));
  return g;
}

const std::shared_ptr<FontFace>& FontCache::systemFace() {
  if (!systemTried_) {
    // Set before the attempt, so that a missing font is neither loaded nor logged again.
    systemTried_ = true;
    const std::string path = defaultSystemFontPath();
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    system_ = FontFace::create("system", std::move(bytes));
    if (!system_) log::warning("GUI: no system font found; text is measured with estimates");
  }
  return system_;
}

const std::shared_ptr<FontFace>& FontCache::face(const std::shared_ptr<Font>& font) {
  if (!font) return systemFace();
  auto it = faces_.find(font.get());
  if (it != faces_.end()) {
    // Same address but a different (newer) Font object: rebuild. (The weak
    // handle keeps the old object's control block, so the new one has another.)
    const std::weak_ptr<Font>& known = it->second.font;
    if (!known.owner_before(font) && !font.owner_before(known))
      return it->second.face ? it->second.face : systemFace();
    faces_.erase(it);
  }
  // An unreadable font is stored too, with a null face, so later calls go to the system face
  // without parsing or warning again. The entry holds the Font weakly and doesn't keep it alive.
  auto face = FontFace::create(font->name(), font->data());
  if (!face) log::warning("GUI: font '" + font->name() + "' is unreadable; using the system font");
  const Entry& e = faces_[font.get()] = Entry{font, std::move(face)};
  return e.face ? e.face : systemFace();
}

// i must be below n on entry; it moves on by at least one byte, so a loop over the text ends. In
// hex, E2 82 AC starts with 2 and two bytes to come, then 2 << 6 | 2 = 82, and 82 << 6 | 2C =
// 20AC.
char32_t decodeUtf8(const char* s, size_t n, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + extra >= n) {  // truncated sequence
    i = n;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Stops at the offending byte so that it is decoded next: C3 41 gives U+FFFD and then 'A'.
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// In hex, E9 becomes C3 A9: C0 | 3 from the high bits, 80 | 29 from the low six. Values from
// 0x110000 up append nothing.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace eng
