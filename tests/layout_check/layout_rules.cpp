#include "tests/layout_check/layout_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "platform/resources/texture.h"

namespace layout {

namespace {

constexpr float kCanvasW = 960, kCanvasH = 640;
constexpr float kSlack = 1.5f;  // pixels of rounding any edge may be off

// clang-format off
const std::vector<Intended> kTable = {
  // Controls whose rectangles meet where their round faces do not.
  {"SELECT_TEAM", "control-over-control", "Button:BTN_BLACK_*ARROW_NORMAL", "Button:BTN_BLACK_*ARROW_NORMAL",
   "the team arrows' squares reach 18 px into the overs arrows' row; the round faces inside stay apart"},
  {"SELECT_TEAM|TOUR_TEAMS_MATCH", "control-over-control", "Button:BTN_BLACK_*ARROW_NORMAL", "Button:BTN_BET*_NORMAL",
   "an overs arrow's square reaches into the stake button's; the round faces inside stay apart"},
  {"GAME_DECISION", "control-over-control", "Button:BTN_OK_NORMAL", "Button:BTN_FB_NORMAL",
   "OK's rectangle ends 2 px inside the share button's; both faces are inset from their edges"},
  {"HUD", "control-over-control", "RepeatButton:BTN_INGAME_*_ARROW_NORMAL", "Button:BTN_*_MID_NORMAL",
   "a middle shot pad's square reaches over the side-step arrow; the pad's face keeps to the 88 px clear of it"},
  {"HUD", "control-over-control", "Button:BTN_LOFT_NORMAL", "Button:BTN_HUD_PLAY_SHOT_NORMAL",
   "LOFT's square reaches 10 px under SHOT; the LOFT face keeps to its left 70 px"},
  // Pictures laid out past the canvas edge on purpose.
  {"*", "off-canvas", "TEX_STRIP_POWERUP", "",
   "the coin strip runs past the right edge; its picture keeps its content in the 462 px that show"},
  {"*", "off-canvas", "TEX_STRIP_MAINMENU_POWERUP", "",
   "the result strip ends 17 px past the edge; its picture keeps its content in the 454 px that show"},
  {"*", "off-canvas", "TEX_WEEKLY_TOUR_BG", "",
   "the result backdrop is drawn shifted by 25 or 33 px; its sides are plain sky"},
  {"COMPLETE_PREVIOUS_QUICK_CHALLANGES|SPIN_TO_WIN", "off-canvas", "TEX_PAUSE_MENU_BG", "",
   "the dim backdrop is drawn 670 high; its last 30 px are the same dim"},
  {"SPIN_TO_WIN_MACHINE", "off-canvas", "TEX_TOTAL_SCORE_BG_GACHA", "",
   "the total-runs plate ends 2 px past the edge; its rim is all that is lost"},
  {"HUD", "off-canvas", "BTN_*_SIDE_ACTIVE", "",
   "the bowling-side toggle is 341 wide at x 795; its caption keeps to the 165 px that show"},
  {"HUD", "off-canvas", "TEX_GROUNDSELECTIONBG", "",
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

// A control's own rectangle: its background, or a toggle's face (toggles
// draw their picture as content).
bool isControl(const eng::DrawCommand& c) {
  using G = eng::GuiControl;
  const bool face = c.kind == eng::DrawKind::Background || (c.control == G::Toggle && c.kind == eng::DrawKind::Texture);
  return face && (c.control == G::Button || c.control == G::RepeatButton || c.control == G::Toggle ||
                  c.control == G::TextField) &&
         c.rect.width > 0 && c.rect.height > 0;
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
  if (!c.image || c.rotation != 0 || c.rect.width <= 0 || c.rect.height <= 0) return c.rect;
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
      // Lines that run past the group or view that clips them, or past the
      // picture they are drawn on, show cut (a text already past its own box
      // is reported once, above).
      const eng::Rect ink{c.textBounds.x, c.textBounds.y + gap, c.textBounds.width, c.textBounds.height - 2 * gap};
      const eng::Rect shownInk = shown(c, ink);
      eng::Rect panel;
      const eng::DrawCommand* under = nullptr;
      if (c.clipped && !inside(ink, c.clip))
        report("text-cut", c, c.textBounds, nullptr, c.clip, " by its group ");
      else if (!outside && (under = panelUnder(cmds, i, shownInk, panel)) && !inside(shownInk, panel))
        report("text-cut", c, r, under, panel);
      for (size_t j = i + 1; j < cmds.size(); ++j) {
        const eng::DrawCommand& d = cmds[j];
        if (!visible(d) || !isText(d)) continue;
        const eng::Rect rd = shown(d, d.textBounds);
        if (!meets(r, rd)) continue;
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
  }
  return out;
}

}  // namespace layout
