/*
 * Turns strings into coverage masks with stb_truetype and paints them on a canvas. drawTextFit
 * picks a pixel size with the help of lineWidth, finds the first baseline, asks mask for the glyph
 * coverage and makes shadow, outline and fill from that one mask. lineWidth and mask add up the
 * same advances and kerning; if one changes without the other, centred and right-aligned lines
 * shift.
 */
#include "content/assetgen/text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "content/assetgen/split.h"

namespace assetgen {

struct TextFace::Impl {
  // The font info points into these bytes, so they must stay in place and unchanged as long as
  // info is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, gap = 0;
};

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
TextFace::~TextFace() = default;

std::shared_ptr<TextFace> TextFace::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::shared_ptr<TextFace> face(new TextFace());
  face->impl_ = std::make_unique<Impl>();
  face->impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const unsigned char* d = face->impl_->data.data();
  const int offset = stbtt_GetFontOffsetForIndex(d, 0);
  if (offset < 0 || !stbtt_InitFont(&face->impl_->info, d, offset)) return nullptr;
  stbtt_GetFontVMetrics(&face->impl_->info, &face->impl_->ascent, &face->impl_->descent, &face->impl_->gap);
  return face;
}

namespace {
// UTF-8 to code points (the captions are ASCII plus a few symbols).
std::vector<int> decode(const std::string& s) {
  // The lead byte gives the length and the top bits, and each later byte adds six: C3 A9 becomes
  // (3 << 6) | 0x29 = 233. A sequence cut off by the end of the string yields the bits read so
  // far; validity is not checked.
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int cp = c, n = 1;
    if (c >= 0xf0) cp = c & 0x07, n = 4;
    else if (c >= 0xe0) cp = c & 0x0f, n = 3;
    else if (c >= 0xc0) cp = c & 0x1f, n = 2;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::vector<std::string> splitLines(const std::string& text) { return splitAt(text, '\n'); }
}  // namespace

float TextFace::ascent(float px) const {
  return impl_->ascent * stbtt_ScaleForPixelHeight(&impl_->info, px);
}
float TextFace::descent(float px) const {
  return -impl_->descent * stbtt_ScaleForPixelHeight(&impl_->info, px);
}

float TextFace::lineWidth(const std::string& line, float px) const {
  const float scale = stbtt_ScaleForPixelHeight(&impl_->info, px);
  const auto cps = decode(line);
  float w = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, cps[i], &adv, &lsb);
    w += adv * scale;
    if (i + 1 < cps.size()) w += stbtt_GetCodepointKernAdvance(&impl_->info, cps[i], cps[i + 1]) * scale;
  }
  return w;
}

std::vector<float> TextFace::mask(int w, int h, const std::string& text, float px, float x, float baselineY,
                                  int align) const {
  std::vector<float> out(static_cast<size_t>(w) * h, 0.0f);
  const float scale = stbtt_ScaleForPixelHeight(&impl_->info, px);
  const float lineH = (impl_->ascent - impl_->descent + impl_->gap) * scale;
  const auto lines = splitLines(text);
  for (size_t li = 0; li < lines.size(); ++li) {
    const float lw = lineWidth(lines[li], px);
    float pen = align == 0 ? x : align == 1 ? x - lw / 2 : x - lw;
    const float base = baselineY + static_cast<float>(li) * lineH;
    const auto cps = decode(lines[li]);
    for (size_t i = 0; i < cps.size(); ++i) {
      const int cp = cps[i];
      // The pen's fraction goes into the rasterising, its whole part into the placing: at 10.25
      // the glyph is rendered 0.25 to the right and put at column 10 + x0. The box and the bitmap
      // must get the same fractions, or the bitmap's size would not match the glyph.
      const float fx = pen - std::floor(pen), fy = base - std::floor(base);
      int x0, y0, x1, y1;
      stbtt_GetCodepointBitmapBoxSubpixel(&impl_->info, cp, scale, scale, fx, fy, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (gw > 0 && gh > 0) {
        std::vector<unsigned char> bmp(static_cast<size_t>(gw) * gh);
        stbtt_MakeCodepointBitmapSubpixel(&impl_->info, bmp.data(), gw, gh, gw, scale, scale, fx, fy, cp);
        const int ox = static_cast<int>(std::floor(pen)) + x0, oy = static_cast<int>(std::floor(base)) + y0;
        for (int j = 0; j < gh; ++j)
          for (int k = 0; k < gw; ++k) {
            const int tx = ox + k, ty = oy + j;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
            float& m = out[static_cast<size_t>(ty) * w + tx];
            // Boxes of neighbouring glyphs can overlap, so coverage is added and stops at 1
            // instead of being overwritten.
            m = std::min(1.0f, m + bmp[static_cast<size_t>(j) * gw + k] / 255.0f);
          }
      }
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&impl_->info, cp, &adv, &lsb);
      pen += adv * scale;
      if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(&impl_->info, cp, cps[i + 1]) * scale;
    }
  }
  return out;
}

void drawTextFit(Canvas& c, const TextFace& face, const std::string& text, float x, float y, float w, float h,
                 float maxPx, const TextStyle& style, int align) {
  if (text.empty() || w <= 1 || h <= 1) return;
  const auto lines = splitLines(text);
  const float n = static_cast<float>(lines.size());
  const float pad = style.outlineWidth;
  // A single line without descenders is fitted by its cap height, so short
  // captions fill their plate instead of leaving room for letters they lack.
  const bool caps = lines.size() == 1 && text.find_first_of("abcdefghijklmnopqrstuvwxyz,;()[]{}|_/\\") == std::string::npos;
  const float capH = 0.73f;
  // With h 34 and no outline, a caps line gets 34 / 0.85 = 40 px: capitals about 29 high, with
  // some 2.4 free above and below.
  float px = std::min(maxPx, caps ? (h - 2 * pad) / (capH + 0.12f) : (h - 2 * pad) / (n * 1.17f));
  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, face.lineWidth(l, px));
  // Width grows in proportion to px, so one scaling is enough: 200 wide at 40 px with room for 150
  // gives 30 px.
  if (widest > w - 2 * pad) px *= (w - 2 * pad) / widest;
  // This floor wins over the fit, so a long text in a tiny box can run past its edges.
  px = std::max(4.0f, px);
  float base;
  if (caps) {
    base = y + (h + capH * px) / 2;
  } else {
    const float lineH = face.ascent(px) + face.descent(px);
    base = y + (h - lineH * n) / 2 + face.ascent(px);
  }
  const float ax = align == 0 ? x + pad : align == 1 ? x + w / 2 : x + w - pad;
  const int cw = c.width(), ch = c.height();
  const auto m = face.mask(cw, ch, text, px, ax, base, align);
  // The shadow is made from the outlined shape when there is an outline, so it shows beyond it.
  // Painting runs from back to front: shadow, outline, fill.
  if (style.shadowOffset > 0) {
    auto s = shift(style.outlineWidth > 0 ? dilate(m, cw, ch, style.outlineWidth) : m, cw, ch, style.shadowOffset,
                   style.shadowOffset);
    c.fillMask(s, solid(style.shadow));
  }
  if (style.outlineWidth > 0) c.fillMask(dilate(m, cw, ch, style.outlineWidth), solid(style.outline));
  c.fillMask(m, style.fillPaint ? style.fillPaint : solid(style.fill));
}

}  // namespace assetgen
