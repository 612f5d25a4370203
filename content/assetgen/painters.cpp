#include "content/assetgen/painters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "content/assetgen/art.h"
#include "content/assetgen/gacha_art.h"
#include "content/assetgen/store_art.h"
#include "content/assetgen/layout_table.h"
#include "content/assetgen/painter_kit.h"
#include "match/bowling_columns.h"

namespace assetgen {

namespace {

// Whether s is matched by the glob [p, pe), '*' standing for any run.
bool globFits(const char* p, const char* pe, const std::string& s) {
  size_t si = 0, starSi = 0;
  const char* star = nullptr;
  while (si < s.size()) {
    if (p < pe && *p == '*') {
      star = p++;
      starSi = si;
    } else if (p < pe && *p == s[si]) {
      ++p;
      ++si;
    } else if (star) {
      p = star + 1;
      si = ++starSi;
    } else {
      return false;
    }
  }
  while (p < pe && *p == '*') ++p;
  return p == pe;
}

bool patternFits(const char* pattern, const Picture& p) {
  for (const char* alt = pattern;;) {
    const char* end = std::strchr(alt, '|');
    if (!end) end = alt + std::strlen(alt);
    if (globFits(alt, end, *alt == '@' ? p.shows : p.name)) return true;
    if (*end == '\0') return false;
    alt = end + 1;
  }
}

// ---------------------------------------------------------------- extra tests

bool listed(const Picture& p) { return p.layout != nullptr; }
bool isStrip(const Picture& p) { return p.layout && p.layout->cols * p.layout->rows > 1; }
bool isFullCanvasBackground(const Picture& p) {
  return isBackgroundName(p.name) && p.width == 960 && p.height == 640;
}
bool isTeamPlate(const Picture& p) { return p.width == 256 && p.height == 160 && teamOfName(p.name) >= 0; }

// ---------------------------------------------------------------- painters

void strip(Canvas& c, const Picture& p) { paintStrip(c, *p.layout, p.fonts); }
// A face-only button drawn partly covered keeps its whole face to the part
// that shows; other buttons keep only their caption there.
void button(Canvas& c, const Picture& p) {
  const Layout* l = p.layout;
  const bool faceOnly = l && (p.shows.rfind("@round", 0) == 0 || p.shows.rfind("@dir_", 0) == 0);
  if (!faceOnly || l->visibleWidth <= 0) return paintButton(c, p.name, l, p.fonts);
  Layout part = *l;
  part.width = l->visibleWidth;
  part.visibleWidth = 0;
  // A round face stays round: a square of the part's width, centred down the picture.
  const bool round = p.shows.rfind("@round", 0) == 0;
  part.height = round ? std::min(part.width, p.height) : p.height;
  Canvas face(part.width, part.height);
  paintButton(face, p.name, &part, p.fonts);
  c.draw(face, l->visibleLeft, (p.height - part.height) / 2);
}
void background(Canvas& c, const Picture& p) { paintBackground(c, p.name, p.fonts, p.shows); }
// A plate that a screen's view shows only in part is painted in that part.
void panel(Canvas& c, const Picture& p) {
  if (!p.layout || p.layout->visibleWidth <= 0) return paintPanel(c, p.shows);
  Canvas shown(p.layout->visibleWidth, p.height);
  paintPanel(shown, p.shows);
  c.draw(shown, p.layout->visibleLeft, 0);
}

// The joystick: a dark ring with a rim and four notches, and a pale knob.
void joyBase(Canvas& c, const Picture& p) {
  const float r = p.width / 2.0f;
  c.fill(circle(r, r, r - 2), radial({r, r}, r, hex(0x0b2140, 0.55f), hex(0x0b2140, 0.85f)));
  c.fill(outline(circle(r, r, r - 3), 2.5f), solid(hex(0x7fb2e6, 0.9f)));
  for (const char* d : {"up", "down", "left", "right"}) {
    const float s = r * 0.3f;
    const bool vertical = d[0] == 'u' || d[0] == 'd';
    const float x = vertical ? r - s / 2 : (d[0] == 'l' ? r * 0.12f : r * 1.88f - s);
    const float y = vertical ? (d[0] == 'u' ? r * 0.12f : r * 1.88f - s) : r - s / 2;
    drawIcon(c, d, x, y, s, s, hex(0xffffff, 0.6f));
  }
}
void joyKnob(Canvas& c, const Picture& p) {
  const float r = p.width / 2.0f;
  c.fill(circle(r, r, r - 2), radial({r * 0.8f, r * 0.7f}, r, hex(0xffffff), hex(0x9fb4cc)));
  c.fill(outline(circle(r, r, r - 2), 1.5f), solid(hex(0x243447)));
}
// A strip laid out past the canvas edge is painted in the part that shows.
void hudPlate(Canvas& c, const Picture& p) {
  if (!p.layout || p.layout->visibleWidth <= 0) return paintHudPlate(c, p.shows);
  Canvas shown(p.layout->visibleWidth, p.height);
  paintHudPlate(shown, p.shows);
  c.draw(shown, p.layout->visibleLeft, 0);
}
void dial(Canvas& c, const Picture& p) { paintDial(c, p.fonts); }
void needle(Canvas& c, const Picture&) { paintNeedle(c); }
void banner(Canvas& c, const Picture& p) { paintTitle(c, "", p.fonts, true); }
void ground(Canvas& c, const Picture& p) { paintGround(c, p.shows.back() - '0'); }
void icon(Canvas& c, const Picture& p) {
  drawIcon(c, p.shows.substr(1), 0, 0, static_cast<float>(p.width), static_cast<float>(p.height));
}
// Listed pictures with a title of their own.
void title(Canvas& c, const Picture& p) { paintTitle(c, p.shows, p.fonts, false); }
// Unlisted titles and result words: the name's words on a banner.
void bannerTitle(Canvas& c, const Picture& p) { paintTitle(c, wordsFromName(p.name), p.fonts, true); }

void dot(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  const bool on = p.shows == "@dot_on";
  c.fill(circle(w / 2.0f, h / 2.0f, w * 0.42f), solid(on ? kGold : hex(0xffffff, 0.45f)));
  c.fill(outline(circle(w / 2.0f, h / 2.0f, w * 0.42f), 0.6f), solid(hex(0x000000, 0.5f)));
}

void achieved(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(0, 0, w, h, h / 2), solid(hex(0x1b5e20, 0.85f)));
  iconTick(c, 4, 2, h - 4, h - 4, hex(0x9cff57));
  drawTextFit(c, *p.fonts.bold, "ACHIEVED", h, 0, w - h - 8, h, h * 0.7f, captionStyle(h), 0);
}

void checkbox(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(1, 1, w - 2, h - 2, w * 0.2f), solid(hex(0xffffff, 0.95f)));
  c.fill(outline(roundRect(1, 1, w - 2, h - 2, w * 0.2f), 1), solid(kNavy));
}

// Over a locked row: the row's word stays readable under a light dim, the
// lock sits at the right end, clear of the centred word.
void disabled(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(0, 0, w, h, 10), solid(hex(0x3a3f47, 0.45f)));
  iconLock(c, w - h * 0.95f, h * 0.1f, h * 0.8f, h * 0.8f, false);
}

void black(Canvas& c, const Picture&) { c.clear(hex(0x000000, 0.8f)); }

// An open round's strip: three empty slots the stars won are shown over.
void stars(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(0, 0, w, h, 14), solid(hex(0x0b2140, 0.9f)));
  for (int i = 0; i < 3; ++i) iconStar(c, w * (0.25f + 0.25f * i), h / 2, h * 0.36f, hex(0x2a3f5f), hex(0x6f8fbf));
}

void lockStrip(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(0, 0, w, h, 14), solid(hex(0x2b2f36, 0.9f)));
  iconLock(c, w / 2 - h * 0.45f, h * 0.05f, h * 0.9f, h * 0.9f, false);
}

// Under the lost banner: the words above the stumps, so the OK button the
// screen puts over the lower right never covers them. The screen draws the
// picture left of the canvas's middle (x 223 of 960, 380 wide), so its words
// and stumps stand around the canvas's middle: 0.676 of the way across.
void lose(Canvas& c, const Picture& p) {
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const float middle = w * (480.0f - 223.0f) / 380.0f, half = w - middle;
  TextStyle ts = captionStyle(h * 0.09f);
  drawTextFit(c, *p.fonts.bold, "BETTER LUCK", middle - half, h * 0.02f, 2 * half, h * 0.11f, 40, ts);
  drawTextFit(c, *p.fonts.bold, "NEXT TIME", middle - half, h * 0.13f, 2 * half, h * 0.11f, 40, ts);
  iconStumps(c, middle - w * 0.22f, h * 0.27f, w * 0.44f, h * 0.47f);
  // A bail knocked to the ground.
  c.fill(roundRect(middle + w * 0.2f, h * 0.72f, w * 0.1f, h * 0.025f, h * 0.012f), solid(hex(0xe9c98a)));
}

// The lost banner: a dark ribbon for the screen's blue "YOU LOST" and its
// margin line, between two broken wickets. No words: the screen writes them.
void lostBanner(Canvas& c, const Picture& p) {
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const float top = h * 0.18f, bottom = h * 0.8f, tip = h * 0.14f;
  const Sdf ribbon = polygon({{w * 0.12f, top}, {w * 0.88f, top}, {w * 0.88f + tip, (top + bottom) / 2}, {w * 0.88f, bottom},
                              {w * 0.12f, bottom}, {w * 0.12f - tip, (top + bottom) / 2}});
  // Translucent: the tie screen stretches the same picture over the whole canvas as a backdrop.
  c.fill(ribbon, vgradient(top, hex(0x3a3f4a, 0.8f), bottom, hex(0x1e2128, 0.8f)));
  c.fill(outline(ribbon, 2.5f), solid(kGold));
  for (float x : {w * 0.02f, w * 0.86f}) iconStumps(c, x, h * 0.2f, w * 0.12f, h * 0.6f);
}

// The help pages' frame: a panel below the tabs the screen draws at its top
// right, its top 52 px left clear so the tabs show whole.
void helpFrame(Canvas& c, const Picture& p) {
  Canvas body(p.width, p.height - 52);
  paintPanel(body, "");
  c.draw(body, 0, 52);
}

// A column of the eight teams: each team's flag and name.
void sideTeams(Canvas& c, const Picture& p) {
  const float cw = static_cast<float>(p.width), ch = static_cast<float>(p.height) / 8;
  TextStyle ts = captionStyle(ch);
  ts.fill = kGold;
  for (int t = 0; t < 8; ++t) {
    const float y = ch * t, fw = ch * 1.5f;
    paintFlag(c, t, 2, y + 1, fw, ch - 2);
    drawTextFit(c, *p.fonts.bold, teamNames()[static_cast<size_t>(t)], fw + 8, y, cw - fw - 10, ch, ch * 0.8f, ts, 0);
  }
}

// The quick-match team panel: a plain panel with the captions of the stake
// row and of what a win pays, which the screen draws as bare figures.
void setupPanel(Canvas& c, const Picture& p) {
  paintPanel(c, "");
  // Which side each team strip (at (143, 168) and (670, 168), flag and name) is.
  TextStyle side = captionStyle(18);
  side.fill = hex(0x9fc4ff);
  drawTextFit(c, *p.fonts.bold, "YOUR TEAM", 50, 138, 161, 22, 16, side, 0);
  drawTextFit(c, *p.fonts.bold, "OPPONENT", 577, 138, 161, 22, 16, side, 0);
  TextStyle gold = captionStyle(20);
  gold.fill = kGold;
  // Panel at (95, 0): the stake figure is at (435, 425), the winnings at (465, 500).
  drawTextFit(c, *p.fonts.bold, "STAKE", 300, 400, 130, 22, 18, gold);
  drawTextFit(c, *p.fonts.bold, "A WIN PAYS", 270, 476, 190, 22, 18, gold);
}

void happyEye(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(circle(w / 2.0f, h / 2.0f, w * 0.42f), solid(kWhite));
  c.fill(outline(circle(w / 2.0f, h / 2.0f, w * 0.42f), 3), solid(kInk));
  c.fill(circle(w / 2.0f, h / 2.0f, w * 0.18f), solid(hex(0x1e88e5)));
  c.fill(circle(w / 2.0f, h / 2.0f, w * 0.09f), solid(kInk));
  c.fill(circle(w * 0.44f, h * 0.42f, w * 0.05f), solid(kWhite));
}

void sadMouth(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(subtract(circle(w / 2.0f, h * 1.0f, w * 0.42f), circle(w / 2.0f, h * 1.08f, w * 0.36f)), solid(hex(0xc62828)));
}

// "@help TITLE|BODY|SCENE"
void helpPage(Canvas& c, const Picture& p) {
  const std::string rest = p.shows.size() > 6 ? p.shows.substr(6) : "";
  const size_t bar = rest.find('|');
  const std::string body = bar == std::string::npos ? "" : rest.substr(bar + 1);
  const size_t bar2 = body.find('|');
  paintHelpPage(c, rest.substr(0, bar), body.substr(0, bar2), bar2 == std::string::npos ? "" : body.substr(bar2 + 1),
                p.fonts);
}

// "@guide TITLE": a panel with the title and a bat, ball and stumps.
void guidePage(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  paintPanel(c, "");
  const std::string text = p.shows.size() > 7 ? p.shows.substr(7) : "";
  Canvas t(w - 80, 90);
  paintTitle(t, text, p.fonts, false);
  c.draw(t, 40, 30);
  iconBat(c, w * 0.12f, h * 0.35f, w * 0.3f, h * 0.5f);
  iconBall(c, w * 0.72f, h * 0.6f, h * 0.12f);
  iconStumps(c, w * 0.45f, h * 0.35f, w * 0.12f, h * 0.5f);
}

// Effect words: the listed title over a banner of its own.
void effect(Canvas& c, const Picture& p) {
  paintTitle(c, "", p.fonts, true);
  Canvas t(p.width, p.height);
  paintTitle(t, p.shows, p.fonts, false);
  c.draw(t, 0, 0);
}

void flag(Canvas& c, const Picture& p) {
  paintFlag(c, teamOfName(p.name), 0, 0, static_cast<float>(p.width), static_cast<float>(p.height));
}

// A team's flag with its name below, on a plate.
void teamPlate(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(0, 0, w, h, 14), solid(hex(0x0b2140, 0.92f)));
  paintFlag(c, teamOfName(p.name), 24, 12, w - 48, h * 0.62f);
  drawTextFit(c, *p.fonts.bold, teamNames()[teamOfName(p.name)], 8, h * 0.72f, w - 16, h * 0.26f, 30,
              captionStyle(h * 0.26f));
}

void openLock(Canvas& c, const Picture& p) {
  iconLock(c, 0, 0, static_cast<float>(p.width), static_cast<float>(p.height), true);
}
void closedLock(Canvas& c, const Picture& p) {
  iconLock(c, 0, 0, static_cast<float>(p.width), static_cast<float>(p.height), false);
}
void trophy(Canvas& c, const Picture& p) {
  iconTrophy(c, 0, 0, static_cast<float>(p.width), static_cast<float>(p.height));
}
void coin(Canvas& c, const Picture& p) {
  iconCoin(c, p.width / 2.0f, p.height / 2.0f, std::min(p.width, p.height) * 0.42f);
}

// A soft round glow, yellow or warm white.
void glow(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  const Rgba col = p.name.find("YELLOW") != std::string::npos ? hex(0xffeb3b) : hex(0xfff8e1);
  c.fill(circle(w / 2.0f, h / 2.0f, w / 2.0f), radial({w / 2.0f, h / 2.0f}, w / 2.0f, withAlpha(col, 0.9f), withAlpha(col, 0)));
}

void ball(Canvas& c, const Picture& p) { iconBall(c, p.width / 2.0f, p.height / 2.0f, p.width * 0.4f); }

void gameIcon(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  c.fill(roundRect(4, 4, w - 8, h - 8, 20), solid(hex(0x0b2140, 0.92f)));
  iconTrophy(c, w * 0.15f, h * 0.1f, w * 0.7f, h * 0.8f);
}

void logo(Canvas& c, const Picture& p) {
  const bool game = p.name.find("X_GAME") != std::string::npos || p.name == "TEX_LOGO";
  paintLogo(c, game ? "ZEPHYR INNINGS" : wordsFromName(p.name), p.fonts);
}

// League leaderboard tabs: TEX_T20_LEADERBOARD_<WHAT>_ACTIVE / _NORMAL.
void leaderboardTab(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  const bool active = p.name.size() >= 7 && p.name.compare(p.name.size() - 7, 7, "_ACTIVE") == 0;
  buttonFace(c, 0, 0, static_cast<float>(w), static_cast<float>(h), active ? Tone::Orange : Tone::Purple, false, false);
  std::string cap = wordsFromName(p.name).substr(15);  // drops "T20 LEADERBOARD "
  cap = cap.substr(0, cap.rfind(' '));
  drawTextFit(c, *p.fonts.bold, cap, 10, 6, w - 20, h - 16, 28, captionStyle(h));
}

// The bowling list's heads, each centred over its column.
void bowlingHeads(Canvas& c, const Picture& p) {
  using namespace bowling_columns;
  TextStyle gold = captionStyle(p.height);
  gold.fill = kGold;
  for (int i = 0; i < kCount; ++i)
    drawTextFit(c, *p.fonts.bold, kHeads[i], kX[i] - kHeaderX, 4, kWidth, p.height - 8.0f, 22, gold);
}

// The bowler's card: the plate, and on its right half (the chooser writes the
// bowler's figures on the left) a bowler in his delivery stride.
void bowlerCard(Canvas& c, const Picture& p) {
  panel(c, p);
  const float left = static_cast<float>(p.layout->visibleLeft), w = static_cast<float>(p.layout->visibleWidth);
  const float h = static_cast<float>(p.height);
  const float x = left + w * 0.6f, s = h * 0.78f;
  c.fill(circle(x + s * 0.5f, h * 0.55f, s * 0.55f), radial({x + s * 0.5f, h * 0.55f}, s * 0.55f, hex(0x7fb2e6, 0.25f), hex(0x7fb2e6, 0)));
  iconBowler(c, x, (h - s) / 2, s, s);
  iconStumps(c, left + w * 0.86f, h * 0.3f, w * 0.07f, h * 0.5f);
}

// Behind a new best: light rays from the title and falling confetti, no words
// (the title picture over it says what it is).
void celebrate(Canvas& c, const Picture& p) {
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const Pt centre{w / 2, h * 0.22f};
  for (int i = 0; i < 24; i += 2) {
    const float a0 = i * 3.14159265f / 12, a1 = (i + 1) * 3.14159265f / 12, r = w * 1.2f;
    c.fill(polygon({centre, {centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)},
                    {centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)}}),
           solid(hex(0xffe082, 0.07f)));
  }
  const Rgba colours[5] = {kGold, hex(0xe53935), hex(0x43a047), hex(0x1e88e5), kWhite};
  uint32_t seed = hashName(p.name.c_str());
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 90; ++i) {
    const float x = next() * w, y = next() * h, s = 4 + next() * 6, a = next() * 3.14159265f;
    const Pt d{std::cos(a) * s, std::sin(a) * s * 0.5f};
    c.fill(polygon({{x - d.x, y - d.y}, {x + d.y, y - d.x}, {x + d.x, y + d.y}, {x - d.y, y + d.x}}),
           solid(withAlpha(colours[i % 5], 0.8f)));
  }
}

// The cup and challenge team plate: the screen puts the team picker on its
// right half; the left half says what it picks.
void teamPanel(Canvas& c, const Picture& p) {
  paintPanel(c, "");
  TextStyle gold = captionStyle(40);
  gold.fill = kGold;
  drawTextFit(c, *p.fonts.bold, "YOUR TEAM", 40, 0, 320, p.height, 40, gold);
}

// The coin band under the result: the screen writes the figures (the power
// multiplier under the bat, the runs, their product, the stake bonus and the
// total); the band carries what they mean.
void coinBand(Canvas& c, const Picture& p) {
  paintHudPlate(c, "@strip");
  const TextFace& f = *p.fonts.bold;
  TextStyle gold = captionStyle(20);
  gold.fill = kGold;
  drawTextFit(c, f, "RUNS", 137, 12, 60, 24, 16, gold);
  drawTextFit(c, f, "COINS", 256, 12, 70, 24, 16, gold);
  drawTextFit(c, f, "x", 112, 40, 24, 24, 20, gold);
  drawTextFit(c, f, "=", 216, 40, 26, 24, 20, gold);
  drawTextFit(c, f, "STAKE BONUS", 110, 70, 146, 22, 15, gold, 2);
  drawTextFit(c, f, "TOTAL", 110, 97, 146, 22, 15, gold, 2);
  c.fill(segment({256, 96}, {340, 96}, 1), solid(kGold));
}

// Frames, boards and boxes: a HUD strip, titled with the name's words
// except for lines and boards.
void namedPlate(Canvas& c, const Picture& p) {
  const int w = p.width, h = p.height;
  paintHudPlate(c, "@strip");
  if (p.name.find("_LINE") == std::string::npos && p.name.find("_BOARD") == std::string::npos) {
    Canvas t(w - 20, std::max(8, h / 3));
    paintTitle(t, wordsFromName(p.name), p.fonts, false);
    c.draw(t, 10, 6);
  }
}

// clang-format off
// pattern, extra test, painter; tried top to bottom.
const PainterRow kRows[] = {
  // Pictures the layout table lists.
  {"@sideteams*", nullptr, sideTeams},
  {"@teams", nullptr, strip},
  {"*", isStrip, strip},
  {"BTN_*|@bat_tab*|@ball_tab*", nullptr, button},
  {"@dot_on|@dot_off", nullptr, dot},
  {"@dim", nullptr, background},
  {"*", isFullCanvasBackground, background},
  {"@spinpacks", nullptr, paintSpinPacks},
  {"@storecard*", nullptr, paintStoreCard},
  {"@gachamachine", nullptr, paintGachaMachine},
  {"@gachabackdrop", nullptr, paintGachaBackdrop},
  {"@gachaend*", nullptr, paintGachaEnd},
  {"@celebrate", nullptr, celebrate},
  {"@bowlheads", nullptr, bowlingHeads},
  {"@bowlercard", nullptr, bowlerCard},
  {"@panel|@grid2x2|@rows|@spinrows|@card|@frame", nullptr, panel},
  {"@coinband", nullptr, coinBand},
  {"@teampanel", nullptr, teamPanel},
  {"@scoreboard|@hudplate|@powerstrip|@strip", nullptr, hudPlate},
  {"@dial", nullptr, dial},
  {"@needle", nullptr, needle},
  {"@banner", nullptr, banner},
  {"@achieved", nullptr, achieved},
  {"@checkbox", nullptr, checkbox},
  {"@disable", nullptr, disabled},
  {"@black", nullptr, black},
  {"@stars", nullptr, stars},
  {"@lockstrip", nullptr, lockStrip},
  {"@lose", nullptr, lose},
  {"@lostbanner", nullptr, lostBanner},
  {"@joybase", nullptr, joyBase},
  {"@joyknob", nullptr, joyKnob},
  {"@helpframe", nullptr, helpFrame},
  {"@setuppanel", nullptr, setupPanel},
  {"@eye_happy", nullptr, happyEye},
  {"@mouth_sad", nullptr, sadMouth},
  {"@ground*", nullptr, ground},
  {"@help*", nullptr, helpPage},
  {"@guide*", nullptr, guidePage},
  {"@*", nullptr, icon},
  {"*TEX_EFFECT_*", listed, effect},
  {"*", listed, title},
  // Pictures known by their name alone.
  {"*_FLAG", nullptr, flag},
  {"*", isTeamPlate, teamPlate},
  {"*UNLOCK*", nullptr, openLock},
  {"*LOCK*", nullptr, closedLock},
  {"*TROPHY*", nullptr, trophy},
  {"*COIN_BG*|TEX_COINS", nullptr, coin},
  {"*GLOW*|*PATCH*", nullptr, glow},
  {"*SHOT_ACCURACY_BALL*", nullptr, ball},
  {"*ICONS*|*GAME_ICON*", nullptr, gameIcon},
  {"*LOGO*|*HOLMVARE*", nullptr, logo},
  {"TEX_T20_LEADERBOARD_*_ACTIVE|TEX_T20_LEADERBOARD_*_NORMAL", nullptr, leaderboardTab},
  {"*_FRAME*|*_PLATE*|*_BOARD*|*_BOX*|*_POPUP*|*_LINE*|*DETAIL*|*_BACKSTRIP*|*_ACCURACY*|*SUMMARY*|*SUPPORT*", nullptr, namedPlate},
  {"*", nullptr, bannerTitle},
};
// clang-format on

}  // namespace

std::span<const PainterRow> painterTable() { return kRows; }

bool rowTakes(const PainterRow& row, const Picture& p) {
  return patternFits(row.pattern, p) && (!row.also || row.also(p));
}

const PainterRow& painterFor(const Picture& p) {
  for (const PainterRow& row : kRows)
    if (rowTakes(row, p)) return row;
  return std::end(kRows)[-1];
}

}  // namespace assetgen
