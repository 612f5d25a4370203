/*
 * Rasterises glyphs into one RGBA pixel buffer and hands out their boxes and uvs. forFont finds or
 * builds an atlas, create fills it with printable ASCII and makes the texture, and glyph looks a
 * character up, calling addGlyph on a miss. addGlyph packs bitmaps left to right on shelves and
 * raises dirty_, which tells glyph to pass the whole buffer on to the texture.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

// The implementation comes precompiled in libstb, linked through platform_resources.
#include <stb/stb_truetype.h>

#include "platform/core/log.h"
#include "platform/resources/font.h"
#include "platform/resources/paths.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 512;
}  // namespace

// ttf has to outlive info, since stbtt_fontinfo keeps a pointer into the font bytes instead of
// copying them.
struct GlyphAtlas::Impl {
  std::vector<uint8_t> ttf;
  stbtt_fontinfo info{};
  float scale = 1;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

std::shared_ptr<GlyphAtlas> GlyphAtlas::create(std::vector<uint8_t> ttf) {
  if (ttf.empty()) return nullptr;
  std::shared_ptr<GlyphAtlas> a(new GlyphAtlas());
  a->impl_ = std::make_unique<Impl>();
  a->impl_->ttf = std::move(ttf);
  const unsigned char* data = a->impl_->ttf.data();
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&a->impl_->info, data, offset)) return nullptr;
  a->impl_->scale = stbtt_ScaleForMappingEmToPixels(&a->impl_->info, pixelSize());
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&a->impl_->info, &asc, &desc, &gap);
  a->ascent_ = static_cast<float>(asc) * a->impl_->scale;
  a->descent_ = static_cast<float>(desc) * a->impl_->scale;
  a->lineGap_ = static_cast<float>(gap) * a->impl_->scale;
  a->pixels_.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight * 4, 0);
  // White everywhere, coverage in alpha, so the sampler's colour is the tint.
  for (size_t i = 0; i < a->pixels_.size(); i += 4) a->pixels_[i] = a->pixels_[i + 1] = a->pixels_[i + 2] = 255;
  // texture_ is still null here, so these glyphs just gather in pixels_ and reach the texture in
  // one go below.
  for (char32_t c = 32; c < 127; ++c) a->glyph(c);
  a->texture_ = Texture::create("GlyphAtlas", kAtlasWidth, kAtlasHeight, a->pixels_);
  a->dirty_ = false;
  return a;
}

std::shared_ptr<GlyphAtlas> GlyphAtlas::forFont(const std::shared_ptr<Font>& font) {
  struct Entry {
    std::weak_ptr<Font> font;
    std::weak_ptr<GlyphAtlas> atlas;
  };
  static std::map<const Font*, Entry> cache;
  static std::shared_ptr<GlyphAtlas> system;
  static bool systemTried = false;
  if (font) {
    auto it = cache.find(font.get());
    // A new Font can land at the address of a dead one, so the key alone proves nothing; the weak
    // pointer must still lead to this very font.
    if (it != cache.end() && it->second.font.lock() == font)
      if (auto a = it->second.atlas.lock()) return a;
    if (auto a = create(font->data())) {
      cache[font.get()] = Entry{font, a};
      // Held by the font's users through the text meshes; forget dead entries.
      for (auto i = cache.begin(); i != cache.end();) i = i->second.font.expired() ? cache.erase(i) : std::next(i);
      return a;
    }
    log::warning("TextMesh: font '" + font->name() + "' is unreadable; using the system font");
  }
  if (!systemTried) {
    // Set before the attempt, so a missing system font is looked for and logged once.
    systemTried = true;
    std::ifstream in(defaultSystemFontPath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    system = create(std::move(bytes));
    if (!system) log::warning("TextMesh: no system font found; 3D text without a font is not drawn");
  }
  return system;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  addGlyph(cp, g);
  // Failed glyphs are stored too, with visible false, so they are not tried again. The reference
  // stays good as more glyphs arrive, because unordered_map does not move its elements on a
  // rehash.
  const Glyph& stored = glyphs_[cp] = g;
  if (dirty_ && texture_) {
    texture_->setPixels(pixels_);
    dirty_ = false;
  }
  return stored;
}

bool GlyphAtlas::addGlyph(char32_t cp, Glyph& g) {
  const auto& info = impl_->info;
  const float scale = impl_->scale;
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &adv, &lsb);
  // Written before the early returns, so spaces and missing characters still have an advance.
  g.advance = static_cast<float>(adv) * scale;
  if (cp != ' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) return false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return false;
  // One pixel stays free between neighbours, which linear filtering at a glyph's edge reads
  // instead of the next glyph. With penX_ 1000 and w 30, 1031 passes 1024: after a shelf 40 high
  // at penY_ 1, the glyph goes to (1, 42).
  if (penX_ + w + 1 > kAtlasWidth) {  // next shelf
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h + 1 > kAtlasHeight) {
    log::warning("TextMesh: glyph atlas full; a character is not drawn");
    return false;
  }
  std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
  stbtt_MakeCodepointBitmap(&info, coverage.data(), w, h, w, scale, scale, static_cast<int>(cp));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels_[(static_cast<size_t>(penY_ + y) * kAtlasWidth + penX_ + x) * 4 + 3] = coverage[static_cast<size_t>(y) * w + x];
  // stb's boxes are y down from the baseline; ours are y up.
  g.x0 = static_cast<float>(x0);
  g.x1 = static_cast<float>(x1);
  // A descending glyph with y0 = -30 and y1 = 5 gets g.y0 = -5 and g.y1 = 30.
  g.y0 = static_cast<float>(-y1);
  g.y1 = static_cast<float>(-y0);
  g.uv = {static_cast<float>(penX_) / kAtlasWidth, static_cast<float>(penY_) / kAtlasHeight,
          static_cast<float>(w) / kAtlasWidth, static_cast<float>(h) / kAtlasHeight};
  g.visible = true;
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  dirty_ = true;
  return true;
}

}  // namespace eng
