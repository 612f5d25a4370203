#include "tests/layout_check/layout_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gui/font_face.h"
#include "platform/gui/text_layout.h"
#include "platform/resources/texture.h"

namespace layout {

namespace {

constexpr float kCanvasW = 960, kCanvasH = 640;
constexpr float kSlack = 1.5f;  // pixels of rounding any edge may be off
// The least contrast of a heading (24 px and up) with what it stands on:
// below it the heading reads as a greyed-out one.
constexpr float kContrast = 3.5f;
constexpr int kHeadingSize = 24;
constexpr float kEdge = 3;      // a text's ends keep this far in from its picture's edge and the canvas's

// clang-format off
const std::vector<Intended> kTable = {
  // Pictures laid out past the canvas edge on purpose.
  {"*", "off-canvas", "TEX_STRIP_POWERUP", "",
   "the coin strip runs past the right edge; its picture keeps its content in the 462 px that show"},
  {"*", "off-canvas", "TEX_STRIP_MAINMENU_POWERUP", "",
   "the result strip ends 17 px past the edge; its picture keeps its content in the 454 px that show"},
  {"*", "off-canvas", "TEX_WEEKLY_TOUR_BG", "",
   "the result backdrop is drawn shifted by 25 or 33 px; its sides are plain sky"},
  {"COMPLETE_PREVIOUS_QUICK_CHALLANGES|SPIN_TO_WIN|STORE|GAME_DECISION", "off-canvas", "TEX_PAUSE_MENU_BG", "",
   "the dim backdrop is drawn 670 high; its last 30 px are the same dim"},
  {"SPIN_TO_WIN_MACHINE", "off-canvas", "TEX_TOTAL_SCORE_BG_GACHA", "",
   "the total-runs plate ends 2 px past the edge; its rim is all that is lost"},
  {"HUD|INGAME", "off-canvas", "TEXT_NIDDLE", "",
   "the bowling dial's needle turns about a point left of the canvas; its tip, in the dial, is the part that shows"},
  {"HUD|INGAME", "flat", "TEXT_NIDDLE", "", "a needle is one colour"},
  {"GAME_DECISION", "stretched", "TEX_LOSE", "",
   "the tie draws the lost banner as its whole frame (as the result screen has it): its rim thickens at the top "
   "and bottom but stays sharp"},
  {"HUD|INGAME", "off-canvas", "BTN_*_SIDE_ACTIVE", "",
   "the bowling-side toggle is 341 wide at x 795; its caption keeps to the 165 px that show"},
  {"HUD|INGAME", "off-canvas", "TEX_GROUNDSELECTIONBG", "",
   "the field plate ends 3 px past the edge; its rim is all that is lost"},
};
// clang-format on

// One screen name, or several separated by '|'.
bool screenFits(const std::string& pattern, const std::string& screen) {
  size_t start = 0;
  while (start <= pattern.size()) {
    const size_t bar = std::min(pattern.find('|', start), pattern.size());
    if (globFits(pattern.substr(start, bar - start), screen)) return true;
    start = bar + 1;
  }
  return false;
}

bool visible(const eng::DrawCommand& c) { return c.color.a > 0.05f; }

// The part of r that shows after the command's clip.
eng::Rect shown(const eng::DrawCommand& c, const eng::Rect& r) {
  if (!c.clipped) return r;
  const float x0 = std::max(r.x, c.clip.x), y0 = std::max(r.y, c.clip.y);
  const float x1 = std::min(r.xMax(), c.clip.xMax()), y1 = std::min(r.yMax(), c.clip.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool meets(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

// A pressable control's own rectangle: its background, or a toggle's face
// (toggles draw their picture as content). A press anywhere in it is the
// control's, whatever its picture shows there; a disabled one takes none.
bool isControl(const eng::DrawCommand& c) {
  using G = eng::GuiControl;
  const bool face = c.kind == eng::DrawKind::Background || (c.control == G::Toggle && c.kind == eng::DrawKind::Texture);
  return face && c.enabled &&
         (c.control == G::Button || c.control == G::RepeatButton || c.control == G::Toggle ||
          c.control == G::TextField) &&
         c.rect.width > 0 && c.rect.height > 0;
}

// A picture as large as the canvas: a screen's backdrop or a popup's dim.
bool isPage(const eng::DrawCommand& c) {
  return c.kind == eng::DrawKind::Texture && c.rect.width >= kCanvasW - kSlack && c.rect.height >= kCanvasH - kSlack;
}

// The canvas a screen's pages leave bare (sampled every 4 px), as the box
// around the bare samples; empty when they cover it or there is no page.
eng::Rect bareCanvas(const std::vector<eng::DrawCommand>& cmds) {
  std::vector<eng::Rect> pages;
  for (const eng::DrawCommand& c : cmds)
    if (visible(c) && isPage(c)) pages.push_back(c.rect);
  if (pages.empty()) return {};
  float x0 = kCanvasW, y0 = kCanvasH, x1 = 0, y1 = 0;
  for (float y = 1; y < kCanvasH; y += 4)
    for (float x = 1; x < kCanvasW; x += 4) {
      bool covered = false;
      for (const eng::Rect& r : pages) covered = covered || r.contains(eng::Vec2{x, y});
      if (covered) continue;
      x0 = std::min(x0, x - 1), y0 = std::min(y0, y - 1);
      x1 = std::max(x1, x + 3), y1 = std::max(y1, y + 3);
    }
  if (x1 <= x0) return {};
  return {x0, y0, std::min(x1, kCanvasW) - x0, std::min(y1, kCanvasH) - y0};
}

// A page that dims the scene beneath where the point is (neither clear nor
// opaque there): a popup's dim.
bool seeThroughAt(const eng::DrawCommand& page, eng::Vec2 point) {
  if (!page.image || page.image->width() <= 0 || page.image->height() <= 0) return false;
  const eng::Texture& t = *page.image;
  const float fx = std::clamp((point.x - page.rect.x) / page.rect.width, 0.0f, 1.0f);
  const float fy = std::clamp((point.y - page.rect.y) / page.rect.height, 0.0f, 1.0f);
  const int x = std::clamp(static_cast<int>((page.uv.x + fx * page.uv.width) * t.width()), 0, t.width() - 1);
  const int y = std::clamp(static_cast<int>((page.uv.y + fy * page.uv.height) * t.height()), 0, t.height() - 1);
  const float alpha = static_cast<float>(t.pixel(x, y)[3]) * page.color.a;
  return alpha >= 32 && alpha < 230;
}

// A wrapped line that holds nothing but a mark ("?", "!"): the line break
// left it alone, apart from the words it ends.
bool leavesAMarkAlone(const eng::DrawList& frame, const eng::DrawCommand& c, std::string& mark) {
  const auto lines = frame.linesOf(c);
  for (size_t k = 1; k < lines.size(); ++k) {
    const std::string line = c.text.substr(lines[k].begin, lines[k].end - lines[k].begin);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    if (line.find_first_not_of("?!.:;, \t\r", first) != std::string::npos) continue;
    if (lines[k].begin > 0 && c.text[lines[k].begin - 1] == '\n') continue;  // the text's own line feed
    mark = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
    return true;
  }
  return false;
}

bool isText(const eng::DrawCommand& c) {
  return c.kind == eng::DrawKind::Text && c.text.find_first_not_of(" \n\r\t") != std::string::npos;
}

std::string rectText(const eng::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f, %.0f)", r.x, r.y, r.width, r.height);
  return buf;
}

// Pictures a screen shows for what they depict, not as a plate, panel or
// backdrop: those are checked for flat placeholders.
bool isIllustration(const eng::DrawCommand& c, const eng::Rect& r) {
  if (c.kind != eng::DrawKind::Texture || c.control != eng::GuiControl::DrawTexture || !c.image) return false;
  if (r.width < 40 || r.height < 40 || r.width >= 900) return false;  // full-width pages and frames are plates
  static constexpr const char* kPlates[] = {"_BG", "BG_",   "PLATE", "FRAME", "STRIP", "BOX",    "LINE",
                                            "PANEL", "POPUP", "DISABLE", "BLACK", "GLOW", "PATCH", "SHADOW",
                                            "DOTS", "SCREEN", "BACKSTRIP", "BOARD", "LIST"};
  for (const char* word : kPlates)
    if (c.texture.find(word) != std::string::npos) return false;
  return true;
}

// One colour, or one colour with a caption on it (at most two further
// colours: the letters and their outline).
bool isFlat(const eng::DrawCommand& c) {
  const eng::Texture& t = *c.image;
  const int x0 = static_cast<int>(c.uv.x * t.width()), y0 = static_cast<int>(c.uv.y * t.height());
  const int x1 = static_cast<int>((c.uv.x + c.uv.width) * t.width());
  const int y1 = static_cast<int>((c.uv.y + c.uv.height) * t.height());
  const int lo_x = std::max(0, std::min(x0, x1)), hi_x = std::min(t.width(), std::max(x0, x1));
  const int lo_y = std::max(0, std::min(y0, y1)), hi_y = std::min(t.height(), std::max(y0, y1));
  std::map<int, int> bins;
  int opaque = 0;
  const int step = std::max(1, std::max(hi_x - lo_x, hi_y - lo_y) / 160);
  for (int y = lo_y; y < hi_y; y += step)
    for (int x = lo_x; x < hi_x; x += step) {
      const auto p = t.pixel(x, y);
      if (p[3] < 128) continue;
      ++opaque;
      ++bins[(p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5)];
    }
  if (opaque == 0) return true;
  std::vector<int> counts;
  for (const auto& [bin, n] : bins)
    if (n * 50 >= opaque) counts.push_back(n);
  std::sort(counts.rbegin(), counts.rend());
  if (counts.size() <= 1) return true;
  return counts.size() <= 3 && counts[0] * 10 >= opaque * 6;
}

// Where a picture's opaque pixels fall on screen (its rectangle when it is
// turned, has no image or is transparent throughout). Kept per image and
// crop, since a frame draws the same panels many times.
eng::Rect opaqueArea(const eng::DrawCommand& c) {
  if (!c.image || c.image->pixels().empty() || c.rotation != 0 || c.rect.width <= 0 || c.rect.height <= 0)
    return c.rect;
  const eng::Texture& t = *c.image;
  const float u0 = c.uv.x * t.width(), u1 = (c.uv.x + c.uv.width) * t.width();
  const float v0 = c.uv.y * t.height(), v1 = (c.uv.y + c.uv.height) * t.height();
  if (u1 == u0 || v1 == v0) return c.rect;
  // The opaque bounds in texels, as fractions of the crop.
  struct Key {
    const eng::Texture* t;
    unsigned version;
    float u0, u1, v0, v1;
    bool operator<(const Key& o) const {
      return std::tie(t, version, u0, u1, v0, v1) < std::tie(o.t, o.version, o.u0, o.u1, o.v0, o.v1);
    }
  };
  struct Entry {
    std::weak_ptr<const eng::Texture> image;  // expired: another picture may have its address now
    std::array<float, 4> f;
  };
  static std::map<Key, Entry> cache;
  const Key key{&t, t.version(), u0, u1, v0, v1};
  auto found = cache.find(key);
  if (found == cache.end() || found->second.image.expired()) {
    const int x0 = std::max(0, static_cast<int>(std::min(u0, u1)));
    const int x1 = std::min(t.width(), static_cast<int>(std::ceil(std::max(u0, u1))));
    const int y0 = std::max(0, static_cast<int>(std::min(v0, v1)));
    const int y1 = std::min(t.height(), static_cast<int>(std::ceil(std::max(v0, v1))));
    const auto& px = t.pixels();
    const auto w = static_cast<size_t>(t.width());
    int lo_x = x1, hi_x = x0 - 1, lo_y = y1, hi_y = y0 - 1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (px[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4 + 3] >= 128) {
          lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
          lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
        }
    std::array<float, 4> f{0, 1, 0, 1};  // fractions of the crop along u and v, ends sorted below
    if (hi_x >= lo_x) {
      f = {(static_cast<float>(lo_x) - u0) / (u1 - u0), (static_cast<float>(hi_x + 1) - u0) / (u1 - u0),
           (static_cast<float>(lo_y) - v0) / (v1 - v0), (static_cast<float>(hi_y + 1) - v0) / (v1 - v0)};
    }
    found = cache.insert_or_assign(key, Entry{c.image, f}).first;
  }
  const auto& f = found->second.f;
  const float fx0 = std::clamp(std::min(f[0], f[1]), 0.0f, 1.0f), fx1 = std::clamp(std::max(f[0], f[1]), 0.0f, 1.0f);
  const float fy0 = std::clamp(std::min(f[2], f[3]), 0.0f, 1.0f), fy1 = std::clamp(std::max(f[2], f[3]), 0.0f, 1.0f);
  return {c.rect.x + fx0 * c.rect.width, c.rect.y + fy0 * c.rect.height, (fx1 - fx0) * c.rect.width,
          (fy1 - fy0) * c.rect.height};
}

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMax() <= outer.yMax() + kSlack;
}

// A picture drawn at full strength that is opaque (at least 94 %) at every sampled texel of
// the part of it over `area`: whatever was drawn there before is hidden.
bool hides(const eng::DrawCommand& p, const eng::Rect& area) {
  if (p.kind != eng::DrawKind::Texture || !p.image || p.rotation != 0 || p.color.a < 0.95f) return false;
  if (p.rect.width <= 0 || p.rect.height <= 0 || !inside(area, shown(p, p.rect))) return false;
  const eng::Texture& t = *p.image;
  if (t.width() <= 0 || t.height() <= 0) return false;
  constexpr int kSteps = 8;
  for (int iy = 0; iy <= kSteps; ++iy)
    for (int ix = 0; ix <= kSteps; ++ix) {
      const float fx = (area.x + area.width * static_cast<float>(ix) / kSteps - p.rect.x) / p.rect.width;
      const float fy = (area.y + area.height * static_cast<float>(iy) / kSteps - p.rect.y) / p.rect.height;
      const int x = std::clamp(static_cast<int>((p.uv.x + std::clamp(fx, 0.0f, 1.0f) * p.uv.width) * t.width()), 0,
                               t.width() - 1);
      const int y = std::clamp(static_cast<int>((p.uv.y + std::clamp(fy, 0.0f, 1.0f) * p.uv.height) * t.height()), 0,
                               t.height() - 1);
      if (t.pixel(x, y)[3] < 240) return false;
    }
  return true;
}

// The picture a text is drawn on: the topmost one beneath it that covers the
// middle of its lines, pages as wide and tall as the canvas aside (their
// edge is the canvas edge, which off-canvas checks). Null when none.
const eng::DrawCommand* panelUnder(const std::vector<eng::DrawCommand>& cmds, size_t text, const eng::Rect& lines,
                                   eng::Rect& area) {
  const eng::Vec2 middle = lines.center();
  for (size_t j = text; j-- > 0;) {
    const eng::DrawCommand& d = cmds[j];
    if (!visible(d) || d.kind == eng::DrawKind::Text) continue;
    if (d.rect.width >= kCanvasW - kSlack && d.rect.height >= kCanvasH - kSlack) continue;
    const eng::Rect a = shown(d, opaqueArea(d));
    if (a.width <= 0 || a.height <= 0 || !a.contains(middle)) continue;
    area = a;
    return &d;
  }
  return nullptr;
}

// The runs of three spaces or more inside a text's laid-out lines: a slot
// the screen fills with a number or a picture of its own.
std::vector<eng::Rect> spaceRuns(const eng::DrawList& frame, const eng::DrawCommand& c) {
  std::vector<eng::Rect> runs;
  if (c.rotation != 0) return runs;
  const eng::FontFace* face = c.font.get();
  const float size = static_cast<float>(c.fontSize);
  const float height = face ? face->lineHeight(size) : size * 1.2f;
  for (const eng::TextLine& line : frame.linesOf(c)) {
    const std::string_view text(c.text.data() + line.begin, line.end - line.begin);
    size_t at = 0;
    while ((at = text.find("   ", at)) != std::string_view::npos) {
      size_t end = text.find_first_not_of(' ', at);
      if (end == std::string_view::npos) break;  // trailing spaces: no slot
      if (at > 0) {
        const float x = line.x + eng::measureTextWidth(face, size, text.substr(0, at));
        runs.push_back({x, line.y, eng::measureTextWidth(face, size, text.substr(at, end - at)), height});
      }
      at = end;
    }
  }
  return runs;
}

// How much of a slot's width the other draws of the frame fill.
float filledPart(const std::vector<eng::DrawCommand>& cmds, size_t text, const eng::Rect& slot) {
  std::vector<std::pair<float, float>> spans;
  for (size_t j = 0; j < cmds.size(); ++j) {
    const eng::DrawCommand& d = cmds[j];
    if (j == text || !visible(d) || isPage(d)) continue;
    const eng::Rect r = isText(d) ? d.textBounds : d.kind == eng::DrawKind::Texture ? opaqueArea(d) : eng::Rect{};
    if (r.width <= 0 || r.yMax() <= slot.y + kSlack || r.y >= slot.yMax() - kSlack) continue;
    if (r.width >= slot.width * 3) continue;  // a plate under the whole line fills no slot
    const float x0 = std::max(r.x, slot.x), x1 = std::min(r.xMax(), slot.xMax());
    if (x1 > x0) spans.push_back({x0, x1});
  }
  std::sort(spans.begin(), spans.end());
  float filled = 0, reach = slot.x;
  for (const auto& [x0, x1] : spans) {
    filled += std::max(0.0f, x1 - std::max(x0, reach));
    reach = std::max(reach, x1);
  }
  return slot.width > 0 ? filled / slot.width : 1;
}

// Magnified more than half again along an axis and pulled out of its shape
// by as much: a picture made for another size, its edges blurred. (A turned
// picture's box is its turned bounds, which say nothing of its scale: the
// dial's needle.)
bool stretched(const eng::DrawCommand& c) {
  if (c.kind != eng::DrawKind::Texture || !c.image || c.image->width() <= 0 || c.image->height() <= 0) return false;
  if (c.rotation != 0) return false;
  const float sx = std::abs(c.rect.width / (c.uv.width * static_cast<float>(c.image->width())));
  const float sy = std::abs(c.rect.height / (c.uv.height * static_cast<float>(c.image->height())));
  if (!(sx > 0 && sy > 0)) return false;
  return std::max(sx, sy) > 1.5f && std::max(sx, sy) / std::min(sx, sy) > 1.5f;
}

// The relative luminance of a colour (sRGB, as the contrast of text is judged).
float luminance(float r, float g, float b) {
  auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// The colour under the middle of a text's ink, from the topmost picture drawn
// opaque there (its texel times its tint); false when no picture is under it.
bool colourUnder(const std::vector<eng::DrawCommand>& cmds, size_t text, const eng::Rect& ink, float& lum) {
  float sum = 0;
  int n = 0;
  for (int iy = 1; iy <= 3; ++iy)
    for (int ix = 1; ix <= 5; ++ix) {
      const eng::Vec2 p{ink.x + ink.width * static_cast<float>(ix) / 6, ink.y + ink.height * static_cast<float>(iy) / 4};
      for (size_t j = text; j-- > 0;) {
        const eng::DrawCommand& d = cmds[j];
        if (!visible(d) || d.kind != eng::DrawKind::Texture || !d.image || d.rotation != 0) continue;
        if (!shown(d, d.rect).contains(p) || d.image->width() <= 0 || d.image->height() <= 0) continue;
        const eng::Texture& t = *d.image;
        const float fx = (p.x - d.rect.x) / d.rect.width, fy = (p.y - d.rect.y) / d.rect.height;
        const int x = std::clamp(static_cast<int>((d.uv.x + fx * d.uv.width) * t.width()), 0, t.width() - 1);
        const int y = std::clamp(static_cast<int>((d.uv.y + fy * d.uv.height) * t.height()), 0, t.height() - 1);
        const auto px = t.pixel(x, y);
        if (px[3] < 200) continue;
        sum += luminance(px[0] / 255.0f * d.color.r, px[1] / 255.0f * d.color.g, px[2] / 255.0f * d.color.b);
        ++n;
        break;
      }
    }
  if (n < 8) return false;
  lum = sum / static_cast<float>(n);
  return true;
}

// The topmost picture under a point, pages included; null when none.
const eng::DrawCommand* topmostUnder(const std::vector<eng::DrawCommand>& cmds, size_t text, eng::Vec2 point) {
  for (size_t j = text; j-- > 0;) {
    const eng::DrawCommand& d = cmds[j];
    if (!visible(d) || d.kind == eng::DrawKind::Text) continue;
    const eng::Rect a = isPage(d) ? shown(d, d.rect) : shown(d, opaqueArea(d));
    if (a.width > 0 && a.height > 0 && a.contains(point)) return &d;
  }
  return nullptr;
}

// A wrapped line that ends where the next one begins, with no space or line
// feed taken out between them: a word broken inside itself.
bool breaksAWord(const eng::DrawList& frame, const eng::DrawCommand& c, std::string& where) {
  const auto lines = frame.linesOf(c);
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    if (lines[k].end != lines[k + 1].begin || lines[k].end <= lines[k].begin) continue;
    const size_t from = lines[k].begin, cut = lines[k].end;
    size_t to = cut;
    while (to < c.text.size() && c.text[to] != ' ' && c.text[to] != '\n') ++to;
    size_t start = cut;
    while (start > from && c.text[start - 1] != ' ') --start;
    where = c.text.substr(start, cut - start) + "|" + c.text.substr(cut, to - cut);
    return true;
  }
  return false;
}

}  // namespace

const std::vector<Intended>& intendedOverlaps() { return kTable; }

eng::Rect inkOf(const eng::DrawCommand& c) { return opaqueArea(c); }

bool globFits(const std::string& pattern, const std::string& s) {
  size_t p = 0, i = 0, star = std::string::npos, mark = 0;
  while (i < s.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = i;
    } else if (p < pattern.size() && pattern[p] == s[i]) {
      ++p;
      ++i;
    } else if (star != std::string::npos) {
      p = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string nameOf(const eng::DrawCommand& c) {
  if (c.kind == eng::DrawKind::Text) return "text:" + c.text;
  if (c.kind == eng::DrawKind::Background) return std::string(eng::guiControlName(c.control)) + ":" + c.texture;
  return c.texture;
}

std::vector<std::string> faults(const eng::DrawList& frame, const std::string& screen, const std::string& state) {
  std::vector<std::string> out;
  auto excused = [&](const char* rule, const eng::DrawCommand& a, const eng::DrawCommand* b) {
    const std::string na = nameOf(a), nb = b ? nameOf(*b) : std::string();
    for (const Intended& row : kTable) {
      if (std::string(row.rule) != rule || !screenFits(row.screen, screen)) continue;
      const bool fits = b ? (globFits(row.a, na) && globFits(row.b, nb)) || (globFits(row.a, nb) && globFits(row.b, na))
                          : globFits(row.a, na);
      if (fits) return true;
    }
    return false;
  };
  auto report = [&](const char* rule, const eng::DrawCommand& a, const eng::Rect& ra, const eng::DrawCommand* b,
                    const eng::Rect& rb, const std::string& where = " in its box ") {
    if (excused(rule, a, b)) return;
    std::string line = screen + " [" + state + "] " + rule + ": \"" + nameOf(a) + "\" " + rectText(ra);
    if (b) line += " and \"" + nameOf(*b) + "\" " + rectText(rb);
    else if (rb.width > 0) line += where + rectText(rb);
    out.push_back(line);
  };

  const auto& cmds = frame.commands;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const eng::DrawCommand& c = cmds[i];
    if (!visible(c)) continue;
    const eng::Rect r = shown(c, isText(c) ? c.textBounds : c.rect);
    if (r.width <= 0 || r.height <= 0) continue;

    if (r.x < -kSlack || r.y < -kSlack || r.xMax() > kCanvasW + kSlack || r.yMax() > kCanvasH + kSlack)
      report("off-canvas", c, r, nullptr, {});

    if (isText(c)) {
      // The box the label was laid out in, against the lines as laid out; a
      // line's gap over the capitals and under the last line does not count.
      const float gap = static_cast<float>(c.fontSize) * 0.2f;
      const eng::Rect& b = c.rect;
      const bool outside = c.textBounds.x < b.x - kSlack || c.textBounds.xMax() > b.xMax() + kSlack ||
                           c.textBounds.y < b.y - kSlack - gap || c.textBounds.yMax() > b.yMax() + kSlack + gap;
      if (outside) report("text-outside-box", c, c.textBounds, nullptr, b);
      std::string broken;
      if (breaksAWord(frame, c, broken))
        report("word-broken", c, c.textBounds, nullptr, b, " as \"" + broken + "\" in its box ");
      // A heading too close in brightness to what it stands on.
      const eng::Rect ink{c.textBounds.x, c.textBounds.y + gap, c.textBounds.width, c.textBounds.height - 2 * gap};
      if (float under = 0; c.fontSize >= kHeadingSize && colourUnder(cmds, i, ink, under)) {
        const float text = luminance(c.color.r, c.color.g, c.color.b);
        const float ratio = (std::max(text, under) + 0.05f) / (std::min(text, under) + 0.05f);
        if (ratio < kContrast) {
          char buf[64];
          std::snprintf(buf, sizeof buf, " at a contrast of %.1f to 1 on what is under it ", ratio);
          report("low-contrast", c, c.textBounds, nullptr, c.textBounds, buf);
        }
      }
      const std::vector<eng::Rect> slots = spaceRuns(frame, c);
      for (const eng::Rect& slot : slots)
        if (filledPart(cmds, i, slot) < 0.75f)
          report("empty-gap", c, c.textBounds, nullptr, slot, " leaves an empty gap at ");
      std::string mark;
      if (leavesAMarkAlone(frame, c, mark))
        report("mark-alone", c, c.textBounds, nullptr, b, " leaves \"" + mark + "\" alone on a line in its box ");
      // A popup's words on its dim alone, with no plate of their own, stand
      // on whatever the screen beneath shows there.
      if (const eng::DrawCommand* page = topmostUnder(cmds, i, c.textBounds.center());
          page && isPage(*page) && seeThroughAt(*page, c.textBounds.center()))
        report("no-panel", c, r, page, page->rect);
      // Lines that run past the group or view that clips them, or past the
      // picture they are drawn on, show cut (a text already past its own box
      // is reported once, above).
      const eng::Rect shownInk = shown(c, ink);
      eng::Rect panel;
      const eng::DrawCommand* under = nullptr;
      if (c.clipped && !inside(ink, c.clip))
        report("text-cut", c, c.textBounds, nullptr, c.clip, " by its group ");
      else if (!outside && (under = panelUnder(cmds, i, shownInk, panel)) && !inside(shownInk, panel))
        report("text-cut", c, r, under, panel);
      else if (!outside && under && (shownInk.x < panel.x + kEdge || shownInk.xMax() > panel.xMax() - kEdge))
        report("text-at-edge", c, r, under, panel);
      else if (!outside && shownInk.x >= -kSlack && shownInk.xMax() <= kCanvasW + kSlack &&
               (shownInk.x < kEdge || shownInk.xMax() > kCanvasW - kEdge))  // past the edge is off-canvas
        report("text-at-edge", c, r, nullptr, {0, 0, kCanvasW, kCanvasH}, " on the canvas ");
      for (size_t j = i + 1; j < cmds.size(); ++j) {
        const eng::DrawCommand& d = cmds[j];
        if (!visible(d) || !isText(d)) continue;
        const eng::Rect rd = shown(d, d.textBounds);
        if (!meets(r, rd)) continue;
        // A number or picture in a slot the text leaves for it.
        bool slotted = false;
        for (const eng::Rect& slot : slots) slotted = slotted || inside(rd, slot);
        if (slotted) continue;
        // A panel drawn between the two (a popup's plate) hides the first.
        bool hidden = false;
        for (size_t k = i + 1; k < j && !hidden; ++k) hidden = visible(cmds[k]) && hides(cmds[k], r);
        if (!hidden) report("text-over-text", c, r, &d, rd);
      }
    } else if (isControl(c)) {
      for (size_t j = i + 1; j < cmds.size(); ++j) {
        const eng::DrawCommand& d = cmds[j];
        if (!visible(d) || !isControl(d)) continue;
        const eng::Rect rd = shown(d, d.rect);
        if (meets(r, rd)) report("control-over-control", c, r, &d, rd);
      }
    } else if (isIllustration(c, r) && isFlat(c)) {
      report("flat", c, r, nullptr, {});
    }
    if (stretched(c) && !isFlat(c)) report("stretched", c, r, nullptr, {});
  }
  // A backdrop drawn shifted leaves a strip where the scene beneath shows.
  const eng::Rect bare = bareCanvas(cmds);
  if (bare.width > kSlack && bare.height > kSlack) {
    for (const eng::DrawCommand& c : cmds)
      if (visible(c) && isPage(c) && !inside({0, 0, kCanvasW, kCanvasH}, c.rect)) {
        report("bare-strip", c, c.rect, nullptr, bare, " leaves the canvas bare at ");
        break;
      }
  }
  return out;
}

std::vector<std::string> underThePress(const eng::DrawList& frame, eng::Vec2 pressedAt, const std::string& screen,
                                       const std::string& state) {
  std::vector<std::string> out;
  for (const eng::DrawCommand& c : frame.commands)
    if (visible(c) && isControl(c) && c.rect.contains(pressedAt)) {
      char at[48];
      std::snprintf(at, sizeof at, "(%.0f, %.0f)", pressedAt.x, pressedAt.y);
      const std::string line = screen + " [" + state + "] under-the-press: \"" + nameOf(c) + "\" " + rectText(c.rect) +
                               " comes up under the press at " + at + " that led here";
      bool excused = false;
      for (const Intended& row : kTable)
        excused = excused || (std::string(row.rule) == "under-the-press" && screenFits(row.screen, screen) &&
                              globFits(row.a, nameOf(c)));
      if (!excused) out.push_back(line);
    }
  return out;
}

std::vector<std::string> matchViewFaults(const eng::DrawList& frame, int camerasDrawn, const std::string& screen,
                                         const std::string& state) {
  std::vector<std::string> out = faults(frame, screen, state);
  if (camerasDrawn > 0) return out;
  bool covered = false;
  for (const eng::DrawCommand& c : frame.commands) covered = covered || (visible(c) && isPage(c));
  if (!covered) out.push_back(screen + " [" + state + "] nothing-drawn: no camera drew the match, and the screen's " +
                              std::to_string(frame.commands.size()) + " draws stand on black");
  return out;
}

}  // namespace layout
