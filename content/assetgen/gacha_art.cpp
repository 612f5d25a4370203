#include "content/assetgen/gacha_art.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "content/assetgen/art.h"
#include "content/assetgen/painter_kit.h"
#include "content/assetgen/painters.h"
#include "content/gacha_layout.h"

namespace assetgen {

namespace {

TextStyle goldCaption(float h) {
  TextStyle s = captionStyle(h);
  s.fill = kGold;
  return s;
}

// A title in the game's warm gradient.
TextStyle titleStyle(float y0, float y1) {
  TextStyle s = captionStyle(y1 - y0);
  s.fillPaint = vgradient(y0, hex(0xfff3b0), y1, kGold);
  s.outline = hex(0x2a1300, 0.95f);
  return s;
}

}  // namespace

// The pack plate (drawn at (108, 108)): the title, then the headings of the
// three columns the screen writes at x 282, 449 and 567 from y 248.
void paintSpinPacks(Canvas& c, const Picture& p) {
  paintPanel(c, "@spinrows");
  const TextFace& f = *p.fonts.bold;
  drawTextFit(c, f, "SPIN TO WIN", 180, 22, 400, 58, 52, titleStyle(22, 80));
  const float y = 104, h = 26;
  TextStyle head = goldCaption(h);
  iconCoin(c, 174 + 10, y + h / 2, 10);
  drawTextFit(c, f, "COST", 174 + 24, y, 120, h, 20, head, 0);
  drawTextFit(c, f, "SPINS", 341, y, 110, h, 20, head, 0);
  drawTextFit(c, f, "COINS PER RUN", 459, y, 240, h, 20, head, 0);
  c.fillRect(60, y + h + 6, 640, 2, solid(withAlpha(kGold, 0.6f)));
}

// The machine's cabinet on the plan of gacha_layout.h, at twice the canvas
// size: a marquee, the dark window the face shows in, the plate under the
// spins-left number and a lever on the right.
void paintGachaMachine(Canvas& c, const Picture& p) {
  using namespace gacha_layout;
  const float s = kPictureScale;
  auto X = [&](float canvasX) { return (canvasX - kCabinet.x) * s; };
  auto Y = [&](float canvasY) { return (canvasY - kCabinet.y) * s; };
  const TextFace& f = *p.fonts.bold;
  const float bw = kBodyWidth * s, bh = kCabinet.h * s;

  // Lever first, so the body covers its foot.
  const float lx = bw + 18 * s, top = 58 * s;
  c.fill(segment({lx, top}, {lx, 215 * s}, 4 * s), vgradient(top, hex(0xe0e4ea), 215 * s, hex(0x7a828c)));
  c.fill(roundRect(bw - 10 * s, 196 * s, 36 * s, 40 * s, 8 * s), vgradient(196 * s, hex(0x8a6a1a), 236 * s, hex(0x4a3608)));
  c.fill(circle(lx, top, 17 * s), radial({lx - 5 * s, top - 6 * s}, 22 * s, hex(0xff8a80), hex(0xb71c1c)));
  c.fill(outline(circle(lx, top, 17 * s), 1.5f * s), solid(hex(0x5a0a0a)));

  // The body: purple with a gold rim and a darker plinth.
  const Sdf body = roundRect(0, 0, bw, bh, 34 * s);
  c.fill(body, vgradient(0, hex(0x7b2cbf), bh, hex(0x3c096c)));
  c.fill(intersect(body, roundRect(0, bh - 26 * s, bw, 26 * s, 0)), solid(hex(0x240046, 0.9f)));
  c.fill(outline(roundRect(3 * s, 3 * s, bw - 6 * s, bh - 6 * s, 31 * s), 3 * s), vgradient(0, hex(0xffe082), bh, hex(0xc98a00)));

  // The marquee.
  const Sdf marquee = roundRect(X(kMarquee.x), Y(kMarquee.y), kMarquee.w * s, kMarquee.h * s, 14 * s);
  c.fill(marquee, vgradient(Y(kMarquee.y), hex(0x1a0633), Y(kMarquee.y + kMarquee.h), hex(0x0b0218)));
  c.fill(outline(marquee, 1.5f * s), solid(kGold));
  drawTextFit(c, f, "SPIN TO WIN", X(kMarquee.x) + 12 * s, Y(kMarquee.y) + 6 * s, (kMarquee.w - 24) * s,
              (kMarquee.h - 12) * s, 40 * s, titleStyle(Y(kMarquee.y), Y(kMarquee.y + kMarquee.h)));

  // The window: a dark screen with a soft glow and a bevelled rim.
  const Sdf window = roundRect(X(kWindow.x), Y(kWindow.y), kWindow.w * s, kWindow.h * s, 18 * s);
  c.fill(outline(window, 5 * s), solid(hex(0x12002a)));
  c.fill(window, radial({X(kCentreX), Y(kWindow.y + kWindow.h / 2)}, kWindow.w * s * 0.6f, hex(0x24406e), hex(0x070d1c)));
  c.fill(outline(window, 1.5f * s), solid(hex(0x9fc4ff, 0.7f)));

  // The plate of the spins-left number, with its caption at the top.
  const Sdf plate = roundRect(X(kCounter.x), Y(kCounter.y), kCounter.w * s, kCounter.h * s, 14 * s);
  c.fill(plate, vgradient(Y(kCounter.y), hex(0x0b0218), Y(kCounter.y + kCounter.h), hex(0x1a0633)));
  c.fill(outline(plate, 1.5f * s), solid(kGold));
  drawTextFit(c, f, "SPINS LEFT", X(kCounter.x) + 8 * s, Y(kCounter.y) + 4 * s, (kCounter.w - 16) * s, 16 * s, 14 * s,
              goldCaption(16 * s));

  // Rivets either side of the plate.
  for (float x : {kCabinet.x + 40, kCabinet.x + kBodyWidth - 40})
    for (float y : {kCounter.y + 20, kCounter.y + kCounter.h - 20}) c.fill(circle(X(x), Y(y), 5 * s), solid(hex(0xffd54a)));
}

// Behind the machine: a night-purple glow with soft rays, filling the view.
void paintGachaBackdrop(Canvas& c, const Picture& p) {
  constexpr float kPi = 3.14159265f;
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const Pt centre{w / 2, h * 0.45f};
  c.fillRect(0, 0, w, h, radial(centre, w * 0.7f, hex(0x4a1f7a), hex(0x0a0618)));
  for (int i = 0; i < 16; i += 2) {
    const float a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8, r = w * 1.5f;
    c.fill(polygon({centre, {centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)},
                    {centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)}}),
           solid(hex(0xffffff, 0.05f)));
  }
  // Sparkles, placed by the name's hash so the picture never changes.
  uint32_t seed = hashName(p.name.c_str());
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 40; ++i) {
    const float x = next() * w, y = next() * h;
    c.fill(circle(x, y, 1.0f + (i % 3) * 0.6f), solid(hex(0xfff3c4, 0.35f + (i % 4) * 0.1f)));
  }
}

// The end popup's plate (drawn at (200, 177, 580, 288)): its word at the top;
// with runs won, the captions of the runs and coins lines the popup writes
// at (470, 364) and (470, 398); with none, a line that says so.
void paintGachaEnd(Canvas& c, const Picture& p) {
  const bool noRuns = p.shows.rfind("@gachaend0", 0) == 0;
  const std::string word = p.shows.substr(p.shows.find(' ') + 1);
  const float w = static_cast<float>(p.width);
  const TextFace& f = *p.fonts.bold;
  paintPanel(c, "");
  Canvas title(static_cast<int>(w) - 60, 110);
  paintTitle(title, word, p.fonts, false);
  c.draw(title, 30, 22);
  c.fillRect(w * 0.12f, 160, w * 0.76f, 2, solid(withAlpha(kGold, 0.6f)));
  if (noRuns) {
    drawTextFit(c, f, "NO RUNS THIS TIME", 40, 190, w - 80, 40, 30, captionStyle(40));
    return;
  }
  // The popup's labels start at x 270 of the plate; the captions end left of them.
  TextStyle gold = goldCaption(24);
  drawTextFit(c, f, "RUNS", 60, 188, 196, 26, 22, gold, 2);
  drawTextFit(c, f, "COINS WON", 60, 222, 196, 26, 22, gold, 2);
}

}  // namespace assetgen
